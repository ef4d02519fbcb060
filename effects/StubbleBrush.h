// Stubble Brush: thousands of sparse, speckled dabs over a background, each
// in the colour of a random input pixel (or a random colour, or the nearest
// palette colour), slightly varied, setting only a random share of the
// pixels under a round or square tip.
#pragma once

#include "engine/Filter.h"
#include "imaging/Bkg.h"

class CDADC;

class CStubbleBrush : public CFilterImpl<CStubbleBrush> {
public:
    static constexpr int kType = 114;
    static constexpr const char* kName = "Stubble Brush";
    static constexpr bool kVectorOutput = false;

    static constexpr int kPaletteSize = 36;
    static constexpr int kRoundTip = 0;  // brush types
    static constexpr int kSquareTip = 1;
    static constexpr int kFromImage = 0;  // colour sources
    static constexpr int kRandom = 1;
    static constexpr int kFromPalette = 2;

    CStubbleBrush();

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Entry i the grey i * 255 / 35.
    void SetGreyPalette();
    // Every entry a random colour.
    void SetColorfulPalette();

    CBkg m_Bkg;                       // what lies under the dabs
    COLORREF m_Colors[kPaletteSize];  // the "From Palette" colours
    double m_WidthPcent = 2.6;        // brush diameter, percent of the input's diagonal
    int m_iSolidity = 47;             // percent chance a pixel under the tip is painted
    int m_iNumStrokes = 10050;
    int m_eBrushType = kRoundTip;
    int m_eColSrc = kFromImage;

    static constexpr SettingDecl<CStubbleBrush> kSettings[] = {
        setting::Record<&CStubbleBrush::m_Bkg, CStubbleBrush>(),
        setting::Colors<&CStubbleBrush::m_Colors, CStubbleBrush>("m_Colors"),
        setting::Int("m_eBrushType", &CStubbleBrush::m_eBrushType, kRoundTip, kSquareTip),
        setting::Int("m_eColSrc", &CStubbleBrush::m_eColSrc, kFromImage, kFromPalette),
        setting::Int("m_iNumStrokes", &CStubbleBrush::m_iNumStrokes, 100, 20000, "Strokes"),
        setting::Int("m_iSolidity", &CStubbleBrush::m_iSolidity, 5, 90, "Solidity"),
        setting::Real("m_WidthPcent", &CStubbleBrush::m_WidthPcent, 0.2, 5.0, "Width"),
    };

    // One dab of nominal diameter D at input pixel (x, y) in colour c.
    void Dab(CDADC& filter, int scale, int x, int y, int D, COLORREF c) const;
};
