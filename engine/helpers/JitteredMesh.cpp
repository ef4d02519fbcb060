/*
 * Builds a grid of mesh points stored column by column (index i * rows + j), keeps edge
 * coordinates fixed and jitters the inner ones, then serves cells and canvas coordinates from that
 * one vector. Build has to fill the points before At, Cell or ToCanvas reads them.
 */
#include "engine/helpers/JitteredMesh.h"

#include <algorithm>
#include <new>

#include "imaging/Logger.h"
#include "imaging/Random.h"

namespace {

// A coordinate of a mesh line: the picture's edges stay put.
int MeshCoordinate(int index, int lines, int extent, int jitter)
{
    if (index == 0)
        return 0;
    if (index == lines - 1)
        return extent - 1;
    const int jitterDraw = RandomInt(-jitter, jitter);
    // The even spacing is worked out in 64 bits so that index * extent cannot overflow. Example:
    // index 1 of 5 lines over an extent of 400 gives 100, plus a draw in [-jitter, jitter].
    return static_cast<int>(static_cast<long long>(index) * extent / (lines - 1)) + jitterDraw;
}

}  // namespace

bool CJitteredMesh::Build(int width, int height, int cellsAcross, int cellsDown, int jitter, ProgressValue* progress,
                          int lo, int hi, const char* text)
{
    m_Width = width;
    m_Height = height;
    m_Columns = std::max(1, cellsAcross) + 1;
    m_Rows = std::max(1, cellsDown) + 1;
    try {
        m_Points.assign(static_cast<size_t>(m_Columns) * static_cast<size_t>(m_Rows), POINT(0, 0));
    } catch (const std::bad_alloc&) {
        gLogger.Log(1, "Not enough memory for a mesh of %d by %d points", m_Columns, m_Rows);
        // With zero columns and rows, PointCount gives 0, matching the emptied vector.
        m_Columns = m_Rows = 0;
        m_Points.clear();
        bAbort = true;
        return false;
    }
    const long long total = static_cast<long long>(m_Columns) * m_Rows;
    long long stored = 0;
    for (int i = 0; i < m_Columns; ++i) {
        for (int j = 0; j < m_Rows && !bAbort; ++j) {
            POINT& p = m_Points[static_cast<size_t>(i) * m_Rows + j];
            p.x = MeshCoordinate(i, m_Columns, width, jitter);
            p.y = MeshCoordinate(j, m_Rows, height, jitter);
            ++stored;
        }
        if (bAbort)
            return false;
        // Both counts are at least 2, so total is at least 4 and the division never divides by
        // zero.
        SetPercent(progress, lo, hi, static_cast<int>(stored * 100 / total), text);
    }
    return true;
}

void CJitteredMesh::Cell(int i, int j, POINT corners[4]) const
{
    corners[0] = At(i, j);
    corners[1] = At(i + 1, j);
    corners[2] = At(i + 1, j + 1);
    corners[3] = At(i, j + 1);
}

void CJitteredMesh::ToCanvas(POINT* out, const POINT* in, int count, int scale) const
{
    for (int k = 0; k < count; ++k) {
        // Example: with scale 3 and width 100, the edge point 99 goes to 300, not 297.
        out[k].x = in[k].x >= m_Width - 1 ? m_Width * scale : in[k].x * scale;
        out[k].y = in[k].y >= m_Height - 1 ? m_Height * scale : in[k].y * scale;
    }
}
