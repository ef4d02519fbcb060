// Braque: the picture painted in a cubist manner. Over a background toned
// towards a brown base colour and given more contrast, up to 64 wobbly
// quadrilaterals are placed, each a patch of the picture cut out, turned by
// up to 40 degrees either way, given an inner glow of a shade colour along
// its edges and optionally outlined.
#pragma once

#include "engine/Filter.h"
#include "imaging/Bkg.h"

class CBraque : public CFilterImpl<CBraque> {
public:
    static constexpr int kType = 8;
    static constexpr const char* kName = "Braque";
    static constexpr bool kVectorOutput = false;

    // The dialog's bounds, which the random choice shares.
    static constexpr double kMinQuadSize = 5.0;
    static constexpr double kMaxQuadSize = 25.0;
    static constexpr double kMaxLineWidth = 1.0;
    static constexpr double kMaxQuadWobble = 5.0;
    static constexpr double kMaxColorWobble = 50.0;
    static constexpr double kMaxShade = 15.0;
    static constexpr double kMaxShadeStrength = 1.0;
    static constexpr int kMaxQuads = 64;
    static constexpr int kTriesPerQuad = 15;
    static constexpr COLORREF kBaseColor = RGB(121, 79, 47);

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    double m_QuadSizePcent = 15.0;     // percent of the input's diagonal
    double m_LineWidthPcent = 0.5;     // outline, percent of the filter canvas's diagonal; 0: none
    double m_QuadWobblePcent = 2.5;    // largest corner shift, percent of the input's diagonal
    double m_ColorWobblePcent = 25.0;  // variation of the shade and fill colours
    double m_ShadePcent = 7.5;         // depth of the inner glow, percent of the filter canvas's diagonal
    double m_ShadeStrength = 0.5;      // how far the glow tints towards the shade colour
    CBkg m_Bkg;
    COLORREF m_BaseColor = kBaseColor;

    static constexpr SettingDecl<CBraque> kSettings[] = {
        setting::Real("m_QuadSizePcent", &CBraque::m_QuadSizePcent, kMinQuadSize, kMaxQuadSize, "Quad Size"),
        setting::Real("m_LineWidthPcent", &CBraque::m_LineWidthPcent, 0.0, kMaxLineWidth, "Line Width"),
        setting::Real("m_QuadWobblePcent", &CBraque::m_QuadWobblePcent, 0.0, kMaxQuadWobble, "Variation"),
        setting::Real("m_ColorWobblePcent", &CBraque::m_ColorWobblePcent, 0.0, kMaxColorWobble,
                      "Shade Color Variation"),
        setting::Real("m_ShadePcent", &CBraque::m_ShadePcent, 0.0, kMaxShade, "Shade Depth"),
        setting::Real("m_ShadeStrength", &CBraque::m_ShadeStrength, 0.0, kMaxShadeStrength, "Shade Strength"),
        setting::Color("m_BaseColor", &CBraque::m_BaseColor),
        setting::Record<&CBraque::m_Bkg, CBraque>(),
    };
};
