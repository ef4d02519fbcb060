// Ribbons: coloured ribbons laid along the contour lines of the picture's
// intensity over a background design or the picture itself; each line is a
// band of a set width in a random mix of two colours, outlined in a third.
#pragma once

#include "engine/Filter.h"
#include "imaging/Bkg.h"

class CRibbons : public CFilterImpl<CRibbons> {
public:
    static constexpr int kType = 97;
    static constexpr const char* kName = "Ribbons";
    static constexpr bool kVectorOutput = false;

    static constexpr int kMinLevels = 1;
    static constexpr int kMaxLevels = 10;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    double m_StrokeWidthPcent = 2.75;  // ribbon width, percent of the canvas diagonal
    int m_iNumLevels = 5;              // contour levels ("Density")
    CBkg m_Bkg;                        // the design, or the picture (image type 1)
    COLORREF m_colOutline = RGB(0, 0, 0);
    COLORREF m_colRibbon1 = RGB(255, 0, 0);
    COLORREF m_colRibbon2 = RGB(0, 255, 127);

    static constexpr SettingDecl<CRibbons> kSettings[] = {
        setting::Record<&CRibbons::m_Bkg, CRibbons>(),
        setting::Color("m_colOutline", &CRibbons::m_colOutline),
        setting::Color("m_colRibbon1", &CRibbons::m_colRibbon1),
        setting::Color("m_colRibbon2", &CRibbons::m_colRibbon2),
        // Below 1 the step divides by zero; above 10 it shrinks towards 0
        // and the tracer would never advance.
        setting::Int("m_iNumLevels", &CRibbons::m_iNumLevels, kMinLevels, kMaxLevels, "Density"),
        setting::Real("m_StrokeWidthPcent", &CRibbons::m_StrokeWidthPcent, 0.5, 5.0, "Width"),
    };
};
