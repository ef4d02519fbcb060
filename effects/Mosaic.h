// Mosaic: the picture laid out as a floor of small stone tiles, each a
// four-sided polygon in the colour of the picture at its place with every
// corner pulled inwards at random, so the floor (a background design or the
// picture) shows in the joints. Tiles lie in a grid, in rings around the
// centre with an eight-sided stone in the middle, or in a grid with a circle
// of rings set into it; the edges facing a light may be highlighted. Every
// tile and highlight is mirrored into the vector output.
#pragma once

#include "engine/Filter.h"
#include "imaging/Bkg.h"
#include "imaging/Progress.h"

class CDADC;
class CDC;
class CFilterArgs;
class CPenAndBrush;
class CPsOp;

// The geometries.
enum eMosaicGeom { MOSAIC_RECTANGULAR = 0, MOSAIC_CIRCULAR = 1, MOSAIC_RECT_AND_CIRCLE = 2 };

// The edge threshold and the light's direction on the screen: the edges
// running along V (corners clockwise) face the light.
struct CMosaicLight {
    int A = 1;
    POINT V;
};

class CMosaic : public CFilterImpl<CMosaic> {
public:
    static constexpr int kType = 70;
    static constexpr const char* kName = "Mosaic";
    static constexpr bool kVectorOutput = true;

    // The dialog's ranges.
    static constexpr double kMinTileSide = 1.0;
    static constexpr double kMaxTileSide = 8.0;
    static constexpr double kMinBordWide = 5.0;
    static constexpr double kMaxBordWide = 40.0;
    static constexpr int kMaxDir = 8;  // light directions 1..8 clockwise from top left; 0 off

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    CBkg m_Bkg;                 // the floor
    double m_TileSide = 4.5;    // percent of the input's width
    double m_BordWide = 22.5;   // greatest corner pull, percent of the tile side
    int m_eGeom = MOSAIC_CIRCULAR;
    COLORREF m_colHilite = RGB(255, 255, 255);
    int m_eDir = 1;

    static constexpr SettingDecl<CMosaic> kSettings[] = {
        setting::Record<&CMosaic::m_Bkg, CMosaic>(),
        setting::Real("m_TileSide", &CMosaic::m_TileSide, kMinTileSide, kMaxTileSide, "Tile size (% of x dimension)"),
        setting::Real("m_BordWide", &CMosaic::m_BordWide, kMinBordWide, kMaxBordWide, "Spacing (% of tile size)"),
        setting::Int("m_eGeom", &CMosaic::m_eGeom, MOSAIC_RECTANGULAR, MOSAIC_RECT_AND_CIRCLE),
        setting::Color("m_colHilite", &CMosaic::m_colHilite),
        setting::Int("m_eDir", &CMosaic::m_eDir, 0, kMaxDir),
    };

private:
    // What every tile of one render is drawn with.
    struct TileKit {
        CDC* dc;
        CPsOp* ps;
        const CDADC* input;
        CPenAndBrush* tools;
        CMosaicLight light;
        int s;
    };
    bool DrawRectMosaic(CFilterArgs* args);
    bool DrawCircMosaic(CFilterArgs* args);
    // The grid's tiles; with a circle (R2 > 0 and centre) the tiles inside
    // it are left out or cut back. Progress within lo..hi.
    void DrawTileGrid(const TileKit& kit, int t, int J, SIZE canvas, const POINT* centre, long long R2, int lo,
                      int hi, ProgressValue* progress);
    // The tile in the colour of the input at the sample point, outlined in
    // it too, its lit edges highlighted.
    void DrawTile(const TileKit& kit, POINT sample, const POINT* corners, int n) const;
};

// Each corner pull: RandomInt(least, J), least when J is no more; one
// number is drawn either way. The least pull is one input pixel (the scale
// in filter pixels), so the joints are as wide at every quality.
int PullCorner(int J, int least = 1);
CMosaicLight GetLightSetup(int t, int dir);
// The edge vector's component along the light.
int EdgeDotLight(POINT edge, POINT V);
// The edges of the polygon that face the light, as lines of the highlight
// colour scaled by how squarely they face it (canvas and vector output).
void DrawLitEdges(CDC* dc, CPsOp* ps, const CMosaicLight& light, const POINT* corners, int n, COLORREF hilite, int s);
bool IsPointInCircle(POINT p, POINT centre, long long R2);
void PushCornerOutward(POINT* corner, POINT centre, int d);
// True when the tile must be left out; pushes one or two corners that lie
// inside the circle outwards by half a tile.
bool ClipTileToCircle(POINT* corners, POINT centre, long long R2, int t);
// The centre stone's eight corners, clockwise from the one below the
// centre, each pulled in by PullCorner(J, least).
void MakeCentreOctagon(POINT* corners, int r0, int J, POINT centre, int least = 1);
