// Color Reduction: every pixel takes the nearest of the first N colours of
// a 36-colour palette, and the borders between areas of different colour
// can be outlined in a contour colour.
#pragma once

#include "engine/Filter.h"
#include "imaging/Progress.h"

class CDADC;

class CColReduct : public CFilterImpl<CColReduct> {
public:
    static constexpr int kType = 17;
    static constexpr const char* kName = "Color Reduction";
    static constexpr bool kVectorOutput = false;
    static constexpr int kSmoothLevel = 2;

    static constexpr int kPaletteSize = 36;

    CColReduct();

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    double m_EdgeWidthPcent = 0.125;  // contour width, percent of the filter canvas's diagonal; 0: none
    int m_iNumColors = 36;            // the first ones of the palette are used
    COLORREF m_Colors[kPaletteSize];
    COLORREF m_colEdge = RGB(0, 0, 0);

    static constexpr SettingDecl<CColReduct> kSettings[] = {
        setting::Colors<&CColReduct::m_Colors, CColReduct>("m_Colors"),
        setting::Int("m_iNumColors", &CColReduct::m_iNumColors, 2, kPaletteSize, "Number of colors"),
        setting::Real("m_EdgeWidthPcent", &CColReduct::m_EdgeWidthPcent, 0.0, 0.25, "Contour Width"),
        setting::Color("m_colEdge", &CColReduct::m_colEdge),
    };

private:
    // A disc of the contour colour (a pixel when small) on every marked
    // pixel of the input-sized field, at scale s.
    void DrawOutlines(CDADC* filter, const BYTE* edges, SIZE size, int s, ProgressValue* progress) const;
};
