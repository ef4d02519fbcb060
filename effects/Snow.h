// Snow: six-armed line snowflakes over a background (the picture stretched
// or a background design), falling anywhere, or only on the bright (or the
// dark) parts of the picture; size, colour and turn vary by one
// variability setting.
#pragma once

#include "engine/Filter.h"
#include "imaging/Bkg.h"

class CDC;

class CSnow : public CFilterImpl<CSnow> {
public:
    static constexpr int kType = 108;
    static constexpr const char* kName = "Snow";
    static constexpr bool kVectorOutput = false;
    static constexpr int kRandomDraws = 6;

    // Where flakes may fall (the distribution table's values).
    enum eDisti { DISTI_IMAGE = 0, DISTI_OPPOSITE = 1, DISTI_RANDOM = 2 };

    CSnow() { m_Bkg.m_eImageType = CBkg::kImage; }

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // One flake of six arms of length L about (x, y), turned by a draw.
    void DrawSnowflake(CDC* dc, int x, int y, double L) const;

    // Settings; the member names are the keys of the settings lines.
    CBkg m_Bkg;
    int m_iNumSnowdrops = 500;
    int m_iAreaPcent = 52;        // coverage: the share of pixels the threshold lets through
    double m_DiamPcent = 1.75;    // arm length, percent of the filter canvas's diagonal
    double m_Variability = 0.25;  // of size, turn and colour
    double m_LineWidth = 0.01;    // pen width, percent of the filter canvas's diagonal
    COLORREF m_colSnow = RGB(255, 255, 255);
    int m_eDisti = DISTI_RANDOM;

    static constexpr SettingDecl<CSnow> kSettings[] = {
        setting::Record<&CSnow::m_Bkg, CSnow>(),
        setting::Int("m_iNumSnowdrops", &CSnow::m_iNumSnowdrops, 10, 1000, "Number of Snow Flakes"),
        setting::Int("m_iAreaPcent", &CSnow::m_iAreaPcent, 5, 100, "Distribution Coverage"),
        setting::Real("m_DiamPcent", &CSnow::m_DiamPcent, 0.5, 5.0, "Flake Diameter"),
        setting::Real("m_Variability", &CSnow::m_Variability, 0.0, 0.5, "Variability"),
        // Presets have always carried the variability under this key.
        setting::Real("m_LineWidth", &CSnow::m_Variability, 0.0, 0.5, "Variability"),
        setting::Int("m_eDisti", &CSnow::m_eDisti, DISTI_IMAGE, DISTI_RANDOM),
        setting::Color("m_colSnow", &CSnow::m_colSnow),
        // The line width itself, after the usual lines; older presets keep
        // the default.
        setting::Real("m_LineWidthPcent", &CSnow::m_LineWidth, 0.001, 0.5, "Line Width").Optional(),
    };
};
