// Duo Tone: prints the picture in two inks. Each pixel's grey level is
// stretched through a luminance window and then mixed between the first ink
// (darkest tones) and the second (lightest).
#pragma once

#include "engine/Filter.h"

struct LevelColorTable;

class CDuoTone : public CFilterImpl<CDuoTone> {
public:
    static constexpr int kType = 46;
    static constexpr const char* kName = "Duo Tone";
    static constexpr bool kVectorOutput = false;

    // The dialog's range of both integers.
    static constexpr int kMinLevel = 1;
    static constexpr int kMaxLevel = 255;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // The ink mix of every grey level 0..255.
    void MakeInkTable(LevelColorTable& table) const;

    // Settings; the member names are the keys of the settings lines.
    int m_iBrightness = 128;  // centre of the luminance window
    int m_iShading = 128;     // half its width
    COLORREF m_colA = RGB(255, 255, 255);  // ink of the darkest tones
    COLORREF m_colB = RGB(200, 200, 255);  // ink of the lightest tones

    // A shading below 1 would leave the luminance window empty.
    static constexpr SettingDecl<CDuoTone> kSettings[] = {
        setting::Int("m_iBrightness", &CDuoTone::m_iBrightness, kMinLevel, kMaxLevel, "Luminance Center"),
        setting::Int("m_iShading", &CDuoTone::m_iShading, kMinLevel, kMaxLevel, "Luminance Range"),
        setting::Color("m_colA", &CDuoTone::m_colA),
        setting::Color("m_colB", &CDuoTone::m_colB),
    };
};
