// Web Fader: fades the picture into one colour. The effect only paints the
// whole filter canvas in that colour; the final mix blends the picture into
// it through its geometry, typically a vignette. The program never chooses
// its colour.
#pragma once

#include "engine/Filter.h"

class CWebFade : public CFilterImpl<CWebFade> {
public:
    static constexpr int kType = 127;
    static constexpr const char* kName = "Web Fader";
    static constexpr bool kVectorOutput = false;

    static constexpr bool kAutoParams = false;
    static constexpr const char* kPlainAtDefaults = "the final mix, off by default, is what fades the picture in";

    // Nothing: the fade colour is never chosen at random.
    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member name is the key of the settings line.
    COLORREF m_colFade = RGB(255, 255, 255);  // the colour the picture fades into

    static constexpr SettingDecl<CWebFade> kSettings[] = {
        setting::Color("m_colFade", &CWebFade::m_colFade),
    };
};
