// Composite Image: the picture rebuilt as a collage of photographic prints.
// The image is cut into a grid of tiles and each tile is laid down as a
// print with a coloured border and a soft drop shadow, shifted a little at
// random over a background, so that the prints overlap like snapshots on a
// table.
#pragma once

#include "engine/Filter.h"
#include "imaging/Bkg.h"

class CDADC;

class CCompositeImage : public CFilterImpl<CCompositeImage> {
public:
    static constexpr int kType = 19;
    static constexpr const char* kName = "Composite Image";
    static constexpr bool kVectorOutput = false;

    static constexpr int kMinDivs = 2;
    static constexpr int kMaxDivs = 12;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    int m_ixDivs = 4;                   // prints across
    int m_iyDivs = 4;                   // prints down
    double m_PosVar = 0.0;              // largest shift of a print, fraction of the image size
    double m_BorderWidthPcent = 0.0;    // percent of the filter canvas's diagonal
    double m_ShadowWidthPcent = 0.0;    // percent of the filter canvas's diagonal
    COLORREF m_colBorder = RGB(255, 255, 255);
    COLORREF m_colShadow = RGB(0, 0, 0);
    CBkg m_Bkg;                         // the table under the prints

    static constexpr SettingDecl<CCompositeImage> kSettings[] = {
        setting::Record<&CCompositeImage::m_Bkg, CCompositeImage>(),
        setting::Int("m_ixDivs", &CCompositeImage::m_ixDivs, kMinDivs, kMaxDivs, "Horizontal Photos"),
        setting::Int("m_iyDivs", &CCompositeImage::m_iyDivs, kMinDivs, kMaxDivs, "Vertical Photos"),
        setting::Real("m_PosVar", &CCompositeImage::m_PosVar, 0.0, 0.1, "Position Variation"),
        setting::Real("m_BorderWidthPcent", &CCompositeImage::m_BorderWidthPcent, 0.0, 2.0, "Border Width"),
        setting::Real("m_ShadowWidthPcent", &CCompositeImage::m_ShadowWidthPcent, 0.0, 5.0, "Shadow Width"),
        setting::Color("m_colBorder", &CCompositeImage::m_colBorder),
        setting::Color("m_colShadow", &CCompositeImage::m_colShadow),
    };

private:
    // One print of the input's tile x0..x1, y0..y1 (inclusive) with border
    // b and shadow g (filter pixels); a print the pool cannot give canvases
    // for, or one with no size, is left out.
    void LayPrint(CDADC* filter, const CDADC* input, int s, int x0, int x1, int y0, int y1, int b, int g) const;
};
