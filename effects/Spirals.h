// Spirals: small line spirals scattered over a background design or the
// stretched picture. Each spiral's diameter, start angle, length and colour
// is fixed, random, or taken from the picture under it.
#pragma once

#include "engine/Filter.h"
#include "imaging/Bkg.h"

class CSpirals : public CFilterImpl<CSpirals> {
public:
    static constexpr int kType = 107;
    static constexpr const char* kName = "Spirals";
    static constexpr bool kVectorOutput = false;

    // The dialog's ranges.
    static constexpr double kMinLineWidth = 0.05;
    static constexpr double kMaxLineWidth = 2.0;
    static constexpr double kMinDiam = 2.0;
    static constexpr double kMaxDiam = 20.0;
    static constexpr int kMaxSpirals = 500;
    static constexpr double kMaxDegs = 360.0;
    static constexpr double kMinLen = 0.1;
    static constexpr double kMaxLen = 10.0;
    // The image-reaction table's values.
    static constexpr int kFixed = 0;
    static constexpr int kRandom = 1;
    static constexpr int kImage = 2;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines. Sizes
    // are percent of the input's diagonal.
    CBkg m_Bkg;
    double m_LineWidthPcen = 1.025;
    double m_MaxDiamPcent = 11.0;
    int m_iNumSpirals = 250;
    double m_DegsStartAngle = 0.0;
    double m_Len = 5.05;  // a fixed spiral has trunc(15 x m_Len) segments
    COLORREF m_Color = RGB(128, 155, 128);
    int m_eDiamReact = kImage;
    int m_eAngleReact = kImage;
    int m_eLenReact = kImage;
    int m_eColorsReact = kImage;

    static constexpr SettingDecl<CSpirals> kSettings[] = {
        setting::Record<&CSpirals::m_Bkg, CSpirals>(),
        setting::Color("m_Color", &CSpirals::m_Color),
        setting::Real("m_DegsStartAngle", &CSpirals::m_DegsStartAngle, 0.0, kMaxDegs, "Angle"),
        setting::Int("m_eAngleReact", &CSpirals::m_eAngleReact, kFixed, kImage),
        setting::Int("m_eColorsReact", &CSpirals::m_eColorsReact, kFixed, kImage),
        setting::Int("m_eDiamReact", &CSpirals::m_eDiamReact, kFixed, kImage),
        setting::Int("m_eLenReact", &CSpirals::m_eLenReact, kFixed, kImage),
        setting::Int("m_iNumSpirals", &CSpirals::m_iNumSpirals, 1, kMaxSpirals, "Number of spirals"),
        setting::Real("m_Len", &CSpirals::m_Len, kMinLen, kMaxLen, "Length"),
        setting::Real("m_LineWidthPcen", &CSpirals::m_LineWidthPcen, kMinLineWidth, kMaxLineWidth,
                      "Line Width (%diag)"),
        // Kept after the usual lines so a preset keeps its diameter; older
        // presets without it give 11.
        setting::Real("m_MaxDiamPcent", &CSpirals::m_MaxDiamPcent, kMinDiam, kMaxDiam, "Diameter").Optional(),
    };
};
