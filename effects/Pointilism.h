// Pointilism: the picture in circular dots of paint over a background:
// randomly placed fill dots in the nearest of 25 palette colours, slightly
// varied, then rows of smaller dots along the picture's contour lines in
// its own colours.
#pragma once

#include "engine/Filter.h"
#include "imaging/Bkg.h"
#include "imaging/Progress.h"

class CDADC;

class CPointism : public CFilterImpl<CPointism> {
public:
    static constexpr int kType = 86;
    static constexpr const char* kName = "Pointilism";
    static constexpr bool kVectorOutput = false;

    static constexpr int kPaletteSize = 25;
    static constexpr int kMaxFillDots = 200000;

    // The palette is 25 random colours: every construction draws 75 numbers.
    CPointism();

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    CBkg m_Bkg;
    int m_iLineDotDen = 12;      // dots along the contour lines; 0: none
    int m_iFillDotDen = 50;      // fill dots, percent of six coverings of the canvas; 0: none
    double m_LineDotRad = 0.8;   // percent of the filter canvas's diagonal
    double m_FillDotRad = 0.8;   // percent of the filter canvas's diagonal
    double m_ColorVar = 0.2;     // variation of the fill dots' colours
    COLORREF m_Palette[kPaletteSize];

    static constexpr SettingDecl<CPointism> kSettings[] = {
        setting::Record<&CPointism::m_Bkg, CPointism>(),
        setting::Int("m_iFillDotDen", &CPointism::m_iFillDotDen, 0, 100, "Fill Dot Density"),
        setting::Int("m_iLineDotDen", &CPointism::m_iLineDotDen, 0, 25, "Line Dot Density"),
        setting::Real("m_ColorVar", &CPointism::m_ColorVar, 0.0, 0.4, "Color Variation"),
        setting::Real("m_LineDotRad", &CPointism::m_LineDotRad, 0.1, 1.5, "Line Dot Size (% of diagonal)"),
        setting::Colors<&CPointism::m_Palette, CPointism>("m_Palette"),
        // Kept in presets too: older ones without the line keep the default.
        setting::Real("m_FillDotRad", &CPointism::m_FillDotRad, 0.1, 1.5, "Fill Dot Size (% of diagonal)").Optional(),
    };

    // The number of fill dots on a canvas of the size.
    unsigned FillDotCount(const SIZE& canvas) const;

private:
    void PaintFillDots(CDADC* filter, const CDADC* input, int scale, ProgressValue* progress) const;
    void PaintLineDots(CDADC* filter, const CDADC* input, const BYTE* field, int scale, ProgressValue* progress) const;
};
