// Cross-stitch: the picture as embroidery. Each cell of a square grid gets
// an X of two threads, each in the palette colour nearest to a pixel
// sampled near one of its ends, slightly varied, over a background cloth.
// Every thread is also written as a vector line.
#pragma once

#include "engine/Filter.h"
#include "engine/helpers/DefaultPalette.h"
#include "imaging/Bkg.h"

class CCrossStitch : public CFilterImpl<CCrossStitch> {
public:
    static constexpr int kType = 21;
    static constexpr const char* kName = "Cross-stitch";
    static constexpr bool kVectorOutput = true;

    static constexpr int kPaletteSize = kDefaultPaletteSize;

    CCrossStitch() { SetDefaultPalette(m_Palette, kPaletteSize); }

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    int m_iNumXTiles = 85;           // cross stitches across the picture
    double m_kThreadWidth = 0.01;    // percent of the filter canvas's diagonal
    CBkg m_Bkg;                      // the cloth
    COLORREF m_Palette[kPaletteSize];

    static constexpr SettingDecl<CCrossStitch> kSettings[] = {
        setting::Record<&CCrossStitch::m_Bkg, CCrossStitch>(),
        setting::Int("m_iNumXTiles", &CCrossStitch::m_iNumXTiles, 20, 150, "Horizontal Cross Stitches "),
        setting::Real("m_kThreadWidth", &CCrossStitch::m_kThreadWidth, 0.01, 1.0, "Thread Width"),
        setting::Colors<&CCrossStitch::m_Palette, CCrossStitch>("m_Palette"),
    };
};
