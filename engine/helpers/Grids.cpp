/*
 * Builds two layout grids over an image. CSquareGrid picks its tile counts once in the
 * constructor, and every centre, bound and rectangle query then derives from GetCellCenter, which
 * replaces a bad index with the middle tile. CCircGrid fixes its ring count and nodes per ring in
 * the constructor. Node positions come from evenly spaced ring radii out to half the diagonal. Bad
 * inputs are logged and replaced, never rejected.
 */
#include "engine/helpers/Grids.h"

#include <algorithm>
#include <cmath>

#include "imaging/Logger.h"
#include "imaging/Utils.h"

// For example, on a picture 3 x 10, a request for 8 tiles across gives 3.
int BoundedTilesAcross(int tilesAcross, const SIZE& picture)
{
    if (picture.cy < picture.cx)
        return tilesAcross;
    return std::min(tilesAcross, std::max(1, static_cast<int>(picture.cx)));
}

CSquareGrid::CSquareGrid(const SIZE& size, int tilesAcross, int scale)
{
    m_iWidth = size.cx;
    m_iHeight = size.cy;
    if (m_iWidth <= 0) {
        gLogger.Log(1, "Bad x size in square grid constructor (%d)\n", m_iWidth);
        m_iWidth = 10;
    }
    if (m_iHeight <= 0) {
        gLogger.Log(1, "Bad y size in square grid constructor (%d)\n", m_iHeight);
        m_iHeight = 10;
    }
    if (tilesAcross <= 3) {
        gLogger.Log(1, "Too few tiles in square grid constructor (%d)\n", tilesAcross);
        tilesAcross = 4;
    } else if (tilesAcross > 2000) {
        gLogger.Log(1, "Too many tiles in square grid constructor (%d)\n", tilesAcross);
        tilesAcross = 2000;
    }
    const int perPixel = std::max(1, scale);
    // The bound uses picture pixels. For example, a canvas of 400 x 600 at scale 2 is bounded as
    // 200 x 300.
    const SIZE picture(std::max(1, m_iWidth / perPixel), std::max(1, m_iHeight / perPixel));
    m_iNumX = static_cast<unsigned>(BoundedTilesAcross(tilesAcross, picture));
    // The product is taken in 64 bits so it cannot overflow, and it is truncated. For example, at
    // 400 x 600 with 10 tiles across there are 15 rows, each tile 40 x 40.
    m_iNumY = std::max(1u, static_cast<unsigned>(static_cast<unsigned long long>(m_iNumX) * m_iHeight / m_iWidth));
    m_dTileWidth = static_cast<double>(m_iWidth) / m_iNumX;
    m_dTileHeight = static_cast<double>(m_iHeight) / m_iNumY;
    // The integer sizes are truncated and are at least 1. The cell size is the mean of the exact
    // width and height.
    m_iTileWidth = std::max(1, TruncToInt(m_dTileWidth));
    m_iTileHeight = std::max(1, TruncToInt(m_dTileHeight));
    m_dCellSize = (m_dTileWidth + m_dTileHeight) / 2.0;
    m_iNumCells = static_cast<int>(m_iNumX * m_iNumY);
}

int* CSquareGrid::GetTileSizeInts(int* out) const
{
    out[0] = m_iTileWidth;
    out[1] = m_iTileHeight;
    return out;
}

CVec CSquareGrid::GetTileSize() const
{
    return CVec(m_dTileWidth > 0 ? m_dTileWidth : 0.1, m_dTileHeight > 0 ? m_dTileHeight : 0.1, 0);
}

CVec CSquareGrid::GetCellCenter(int i, int j) const
{
    // An out-of-range index is logged at level 2 and replaced by the middle tile, so callers
    // always get a centre inside the grid.
    if (i < 0 || static_cast<unsigned>(i) >= m_iNumX) {
        gLogger.Log(2, "CSquareGrid::GCC x index out of range (%d)\n", i);
        i = static_cast<int>(m_iNumX / 2);
    }
    if (j < 0 || static_cast<unsigned>(j) >= m_iNumY) {
        gLogger.Log(2, "CSquareGrid::GCC y index out of range (%d)\n", j);
        j = static_cast<int>(m_iNumY / 2);
    }
    // Uses the exact size over the count, not the rounded tile size. For example, with width 400
    // and 10 tiles, i = 0 gives x = 20.
    return CVec((i + 0.5) * m_iWidth / m_iNumX, (j + 0.5) * m_iHeight / m_iNumY, 0);
}

POINT CSquareGrid::GetCellCenterPoint(int i, int j) const
{
    const CVec centre = GetCellCenter(i, j);
    return POINT(TruncToInt(centre.x), TruncToInt(centre.y));
}

void CSquareGrid::GetCellCenterInts(int i, int j, int* out) const
{
    const POINT centre = GetCellCenterPoint(i, j);
    out[0] = centre.x;
    out[1] = centre.y;
}

void CSquareGrid::GetCellBounds(double* left, double* top, double* right, double* bottom, int i, int j,
                                unsigned scale) const
{
    const CVec centre = GetCellCenter(i, j);
    *left = centre.x - m_dTileWidth / 2;
    *right = centre.x + m_dTileWidth / 2;
    *top = centre.y - m_dTileHeight / 2;
    *bottom = centre.y + m_dTileHeight / 2;
    // A scale of 0 or 1 leaves the bounds unscaled.
    if (scale >= 2) {
        *left *= scale;
        *right *= scale;
        *top *= scale;
        *bottom *= scale;
    }
}

RECT CSquareGrid::GetCellRect(int i, int j, int scale) const
{
    const POINT c = GetCellCenterPoint(i, j);
    // The half sizes are truncated, so an odd tile width of 41 gives a rectangle 40 wide. Scaling
    // happens after this rounding.
    RECT r(c.x - m_iTileWidth / 2, c.y - m_iTileHeight / 2, c.x + m_iTileWidth / 2, c.y + m_iTileHeight / 2);
    if (scale > 1) {
        r.left *= scale;
        r.top *= scale;
        r.right *= scale;
        r.bottom *= scale;
    }
    return r;
}

CCircGrid::CCircGrid(const SIZE& size, int nodeTarget)
{
    m_iWidth = size.cx;
    m_iHeight = size.cy;
    nodeTarget = std::clamp(nodeTarget, 8, kNodeLimit);
    // For example, 400 x 300 with a target of 100 gives spacing 40 and diagonal 500, so 12.5
    // rounds to 13 rings. The count is kept within 1..kMaxRings.
    const double spacing = m_iWidth / std::sqrt(static_cast<double>(nodeTarget));
    const double diagonal = DiagonalLength(size);
    const double rings = spacing > 0 ? diagonal / spacing : 0;
    m_iNumRings = rings < 1 ? 1 : static_cast<unsigned>(std::min(TruncToInt(rings + 0.5), static_cast<int>(kMaxRings)));
    m_iNodesInRing[0] = 1;
    m_iNumCells = 0;
    for (unsigned i = 1; i < m_iNumRings; ++i) {
        unsigned m = static_cast<unsigned>(TruncToInt(kFullTurn * (i - 0.5)));
        // A computed count of 0 or 1 is raised by one, so no ring past the centre is empty. The
        // centre node is not counted in m_iNumCells.
        m_iNodesInRing[i] = m <= 1 ? m + 1 : m;
        m_iNumCells += static_cast<int>(m_iNodesInRing[i]);
    }
    m_dOuterRadius = diagonal / 2;
    m_dCellSize = spacing;
}

// A ring past the last is read as the last.
unsigned CCircGrid::GetNodesInRing(unsigned ring) const { return m_iNodesInRing[std::min(ring, m_iNumRings - 1)]; }

double CCircGrid::GetRingRadius(unsigned ring) const
{
    // A grid of one ring has only its centre node.
    if (m_iNumRings <= 1)
        return 0.0;
    // The radii are evenly spaced. For example, with 11 rings and an outer radius of 100, ring 5
    // has radius 50.
    return ring * m_dOuterRadius / (m_iNumRings - 1);
}

double CCircGrid::GetRingCircumference(unsigned ring) const { return GetRingRadius(ring) * kFullTurn; }

POINT CCircGrid::GetNodeCenter(unsigned ring, unsigned node) const
{
    if (ring >= m_iNumRings) {
        gLogger.Log(1, "CCircGrid::GetNodeCenter %d, too big\n", static_cast<int>(ring));
        ring = m_iNumRings - 1;
    }
    const unsigned nodes = m_iNodesInRing[ring];
    if (node >= nodes) {
        gLogger.Log(1, "CCircGrid::GetNodeCenter %d, iNode error\n", static_cast<int>(ring));
        node = nodes / 2;
    }
    if (ring == 0 || nodes == 0)
        return POINT(m_iWidth / 2, m_iHeight / 2);
    // Node 0 lies straight along +y from the centre, because sin gives x and cos gives y.
    const double angle = node * kFullTurn / nodes;
    const double radius = GetRingRadius(ring);
    return POINT(TruncToInt(std::sin(angle) * radius + m_iWidth / 2.0),
                 TruncToInt(std::cos(angle) * radius + m_iHeight / 2.0));
}
