// Parnassum: the picture as a mosaic of small square tiles with thin gaps,
// laid over a few large random polygons ("spaces"). Each tile blends between
// two colours of the space its centre falls in by the picture's intensity
// there, and the polygons' outlines are drawn as lines the tiles leave free.
#pragma once

#include "engine/Filter.h"
#include "imaging/Bkg.h"
#include "imaging/Geometry.h"

class CDADC;
class CDC;

// A random polygon of an Apply run, in normalised picture coordinates (x and
// y in 0..1, y downwards).
class CParnasPoly {
public:
    static constexpr int kMaxVertices = 10;

    // RandomIntBetween(3, 4) vertices, each x then y RandomReal(0, 1).
    void MakeRandom();
    // The closed outline with a solid pen of the width (0: the thinnest).
    void Draw(CDC* dc, COLORREF colour, int penWidth, int width, int height) const;
    bool IsPointInside(double x, double y) const;
    double GetDistToEdge(double x, double y) const;
    // colours[0] outline, colours[1] and [2] the ends of the tiles' blend,
    // read from the input at the vertices and the centroid.
    void GetColors(COLORREF colours[3], const CDADC* input) const;

private:
    int m_iNumVertices = 0;
    CVec m_Vertices[kMaxVertices];
};

class CParnas : public CFilterImpl<CParnas> {
public:
    static constexpr int kType = 78;
    static constexpr const char* kName = "Parnassum";
    static constexpr bool kVectorOutput = false;
    static constexpr int kMaxSpaces = 12;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    int m_iNumXTiles = 40;
    int m_iNumPolys = 6;  // spaces: the rest of the picture and m_iNumPolys - 1 polygons
    CBkg m_Bkg;
    double m_LineWidthPcent = 1.05;  // outline width: half this percent of the filter canvas's diagonal

    static constexpr SettingDecl<CParnas> kSettings[] = {
        setting::Record<&CParnas::m_Bkg, CParnas>(),
        // More spaces than the tables hold are cut to 12.
        setting::Int("m_iNumPolys", &CParnas::m_iNumPolys, 1, kMaxSpaces, "Number of \"spaces\""),
        setting::Real("m_LineWidthPcent", &CParnas::m_LineWidthPcent, 0.1, 2.0, "Polygon line width (% of diagonal)"),
        // Random choices on narrow pictures fall below the dialog's 30.
        setting::Int("m_iNumXTiles", &CParnas::m_iNumXTiles, 30, 100, "Number of tiles horizontally").Accept(1, 100),
    };
};
