// Grids that effects lay their work out on: square tiles over an image, or
// nodes on concentric rings about its centre. Plain value objects.
#pragma once

#include "imaging/Geometry.h"
#include "platform/sys/WinTypes.h"

// Tiles across a grid of square tiles over the picture gets: on a picture
// at least as tall as wide no more than its pixels across, so the rows never
// outnumber its pixels down and a narrow strip gets no more cells than
// pixels. (A picture wider than tall already has fewer rows than tiles
// across.)
int BoundedTilesAcross(int tilesAcross, const SIZE& picture);

// What both grids share.
class CGrid {
public:
    int GetWidth() const { return m_iWidth; }
    int GetHeight() const { return m_iHeight; }
    double GetCellSize() const { return m_dCellSize; }
    int GetNumCells() const { return m_iNumCells; }

protected:
    int m_iWidth = 0;
    int m_iHeight = 0;
    double m_dCellSize = 0.0;
    int m_iNumCells = 0;
};

class CSquareGrid : public CGrid {
public:
    // tilesAcross is brought into 4..2000, then bounded (BoundedTilesAcross);
    // rows follow so tiles stay square. `scale` is how many canvas pixels
    // make one picture pixel (2 for a grid over the filter canvas at 2x), so
    // grids over the picture and over the canvas have the same cells.
    CSquareGrid(const SIZE& size, int tilesAcross, int scale = 1);

    unsigned GetNumXTiles() const { return m_iNumX; }
    unsigned GetNumYTiles() const { return m_iNumY; }
    // out[0] = integer tile width, out[1] = integer tile height.
    int* GetTileSizeInts(int* out) const;
    CVec GetTileSize() const;
    CVec GetCellCenter(int i, int j) const;
    POINT GetCellCenterPoint(int i, int j) const;
    void GetCellCenterInts(int i, int j, int* out) const;
    void GetCellBounds(double* left, double* top, double* right, double* bottom, int i, int j, unsigned scale) const;
    RECT GetCellRect(int i, int j, int scale) const;

private:
    unsigned m_iNumX = 0;
    unsigned m_iNumY = 0;
    int m_iTileWidth = 1;
    int m_iTileHeight = 1;
    double m_dTileWidth = 1.0;
    double m_dTileHeight = 1.0;
};

class CCircGrid : public CGrid {
public:
    static constexpr unsigned kMaxRings = 50;
    static constexpr int kNodeLimit = 750;

    // nodeTarget is brought into 8..750.
    CCircGrid(const SIZE& size, int nodeTarget);

    unsigned GetNumRings() const { return m_iNumRings; }
    unsigned GetNodesInRing(unsigned ring) const;
    POINT GetNodeCenter(unsigned ring, unsigned node) const;
    double GetRingRadius(unsigned ring) const;
    double GetRingCircumference(unsigned ring) const;

private:
    unsigned m_iNumRings = 1;
    unsigned m_iNodesInRing[kMaxRings] = {};
    double m_dOuterRadius = 0.0;
};
