// A mesh of points over a picture, a regular grid whose inner points are
// moved at random: the quadrilateral cells of the paving, cubist and
// futurist effects.
#pragma once

#include <vector>

#include "imaging/Progress.h"
#include "platform/sys/WinTypes.h"

class CJitteredMesh {
public:
    // Lays (cellsAcross + 1) x (cellsDown + 1) points over width x height:
    // point (i, j) starts at (i * width / (columns - 1), j * height /
    // (rows - 1)); the first and last column and row sit on 0 and width - 1
    // (height - 1) and stay there, every inner coordinate moves by
    // RandomInt(-jitter, jitter). Draws column by column, x before y, one
    // draw per inner coordinate. After each column the progress goes to
    // lo..hi with the text; bAbort ends the mesh. False when stopped, or
    // when the mesh's memory cannot be had (logged, bAbort raised). Cells
    // below one are taken as one.
    bool Build(int width, int height, int cellsAcross, int cellsDown, int jitter, ProgressValue* progress, int lo,
               int hi, const char* text);

    int CellsAcross() const { return m_Columns - 1; }
    int CellsDown() const { return m_Rows - 1; }
    int PointCount() const { return m_Columns * m_Rows; }
    // Point of column i, row j (in the picture's pixels).
    POINT At(int i, int j) const { return m_Points[static_cast<size_t>(i) * m_Rows + j]; }
    // The cell's corners: (i, j), (i + 1, j), (i + 1, j + 1), (i, j + 1).
    void Cell(int i, int j, POINT corners[4]) const;
    // Mesh points on the canvas of a render at the scale: each coordinate
    // times the scale, but one on the far edge (width - 1, height - 1) at
    // the canvas's far edge (width or height times the scale). Fills leave
    // out their right and bottom edges, so only then do the last cells
    // cover the canvas's last column and row.
    void ToCanvas(POINT* out, const POINT* in, int count, int scale) const;

private:
    int m_Width = 0;
    int m_Height = 0;
    int m_Columns = 0;
    int m_Rows = 0;
    std::vector<POINT> m_Points;
};
