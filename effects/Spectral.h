// Spectral Transform: every hue moved along a map of the colour circle.
// Nine anchor hues 40 degrees apart each get a transformed hue, hues between
// anchors are blended linearly; saturation and brightness may be inverted.
#pragma once

#include "engine/Filter.h"

class CSpectral : public CFilterImpl<CSpectral> {
public:
    static constexpr int kType = 104;
    static constexpr const char* kName = "Spectral Transform";
    static constexpr bool kVectorOutput = false;
    static constexpr bool kPixelEffect = true;
    static constexpr int kRandomDraws = 11;

    static constexpr int kNumAnchors = 9;

    CSpectral();

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Entry i (0..8); another index is logged and reads 0.
    double GetTransHue(int i) const;
    double GetHueCentral(int i) const;
    // Entry i (0..8) set; a value outside 0 <= v < 360 becomes 0.
    void SetTransHue(double value, int i);
    // The hue's place on the map, blended between its two anchors.
    double TransformHue(double hue) const;
    // The colour with its hue transformed and the inversions applied.
    COLORREF TransformColor(COLORREF colour) const;

    // Settings; the member names are the keys of the settings lines.
    bool m_bInvertBrightness = false;
    bool m_bInvertSaturation = false;
    double m_HueCentral[kNumAnchors + 1];  // the anchors, 40 degrees apart
    // The anchors' new hues. Entry 9 ends the last interval: 360 at first,
    // entry 0 after random settings; kept under a line of its own so a
    // preset renders as the effect it was saved from.
    double m_TransHue[kNumAnchors + 1];

    static void TransHueLines(const SettingInfo& info, CSpectral& e, FILE* file, int write);
    static bool SameTransHues(const CSpectral& a, const CSpectral& b);
    static void KeepTransHues(CSpectral& e);
    static void LastHueLine(const SettingInfo& info, CSpectral& e, FILE* file, int write);
    static bool SameLastHue(const CSpectral& a, const CSpectral& b);
    static void KeepLastHue(CSpectral& e);

    static constexpr SettingDecl<CSpectral> kSettings[] = {
        setting::Flag("m_bInvertBrightness", &CSpectral::m_bInvertBrightness),
        setting::Flag("m_bInvertSaturation", &CSpectral::m_bInvertSaturation),
        setting::Block<CSpectral>("m_TransHue", TransHueLines, SameTransHues, KeepTransHues),
        setting::Block<CSpectral>("m_TransHue9", LastHueLine, SameLastHue, KeepLastHue).Optional(),
    };
};
