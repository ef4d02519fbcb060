// Miss Registration: the picture's horizontal edges in one shading colour
// over a background, as if a printing plate had shifted sideways. Each
// pixel compares the intensity a set distance to its left with that the
// same distance to its right; where the difference, stretched over the
// image, passes a threshold, the shading colour is painted darkened in
// proportion to it.
#pragma once

#include "engine/Filter.h"
#include "imaging/Bkg.h"

class CMissReg : public CFilterImpl<CMissReg> {
public:
    static constexpr int kType = 66;
    static constexpr const char* kName = "Miss Registration";
    static constexpr bool kVectorOutput = false;

    // The dialog's ranges.
    static constexpr int kMinThresholdPcent = 1;
    static constexpr int kMaxThresholdPcent = 99;
    static constexpr double kMinWidthPcent = 0.5;
    static constexpr double kMaxWidthPcent = 25.0;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // The edge value above which a pixel is painted: the threshold's share
    // of 255, within -1..255 whatever the setting.
    int GetEdgeThreshold() const;

    // Settings; the member names are the keys of the settings lines.
    int m_iThresholdPcent = 50;       // edge values at or below this share of 255 are not painted
    double m_WidthPcent = 12.75;      // distance to each compared pixel, percent of the input's diagonal
    CBkg m_Bkg;                       // the design, or (image type 1) the input image
    COLORREF m_Color = RGB(100, 255, 0);  // shading colour

    // The dialog's two radios (no grey image), and the designer's geometries.
    static void KeepBkgInRange(CMissReg& e);

    static constexpr SettingDecl<CMissReg> kSettings[] = {
        setting::Record<&CMissReg::m_Bkg, CMissReg>(&CMissReg::KeepBkgInRange),
        setting::Color("m_Color", &CMissReg::m_Color),
        setting::Int("m_iThresholdPcent", &CMissReg::m_iThresholdPcent, kMinThresholdPcent, kMaxThresholdPcent,
                     "Threshold"),
        setting::Real("m_WidthPcent", &CMissReg::m_WidthPcent, kMinWidthPcent, kMaxWidthPcent, "Width"),
    };

private:
    // Paints the shading over the filter canvas where the edge map passes
    // the threshold; false when stopped.
    bool PaintEdges(const BYTE* edges, const SIZE& size, CFilterArgs* args) const;
};
