// Op Art: the picture redrawn as a regular grid of geometric shapes in one
// colour over a background, in the manner of optical art: in every cell a
// square or rectangle is turned, sized or stretched by the brightness under
// it. Every shape is mirrored into the vector output.
#pragma once

#include "engine/Filter.h"
#include "imaging/Bkg.h"

// The shape rules.
enum eOpArtGeom { OPART_ROTATION = 0, OPART_SIZE = 1, OPART_ROTATION_AND_SIZE = 2, OPART_STRETCH = 3 };

class COpArt : public CFilterImpl<COpArt> {
public:
    static constexpr int kType = 77;
    static constexpr const char* kName = "Op Art";
    static constexpr bool kVectorOutput = true;

    // The dialog's range of cells across.
    static constexpr int kMinSquares = 5;
    static constexpr int kMaxSquares = 200;

    COpArt();

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    bool m_bOutline = false;  // outlines only
    int m_iNxsqrs = 33;       // cells across
    int m_eGeom = OPART_ROTATION;
    COLORREF m_colFore = RGB(255, 255, 255);
    CBkg m_Bkg;

    static constexpr SettingDecl<COpArt> kSettings[] = {
        setting::Record<&COpArt::m_Bkg, COpArt>(),
        setting::Flag("m_bOutline", &COpArt::m_bOutline),
        setting::Color("m_colFore", &COpArt::m_colFore),
        setting::Int("m_eGeom", &COpArt::m_eGeom, OPART_ROTATION, OPART_STRETCH),
        // A preset's count below 5 would leave cells of no size.
        setting::Int("m_iNxsqrs", &COpArt::m_iNxsqrs, kMinSquares, kMaxSquares, "Num. Squares"),
    };
};

// The shapes of one cell of side c about the centre for the intensity v.
void MakeRotatedSquare(POINT* corners, int c, POINT centre, int v);
RECT MakeSizedSquare(int c, POINT centre, int v);
void MakeRotatedSizedSquare(POINT* corners, int c, POINT centre, int v);
RECT MakeStretchRect(int c, POINT centre, int v);
