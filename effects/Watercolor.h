// Psychedelic Watercolor: the picture softened by a 3 x 3 blur, its dark
// and middle tones given a fixed vivid saturation, its dark parts
// brightened, and the whole lightened by a gamma curve: flat, bright
// watercolour tones over the picture's shapes.
#pragma once

#include "engine/Filter.h"

class CWatercolor : public CFilterImpl<CWatercolor> {
public:
    static constexpr int kType = 126;
    static constexpr const char* kName = "Psychedelic Watercolor";
    static constexpr bool kVectorOutput = false;
    static constexpr bool kPixelEffect = true;
    static constexpr int kRandomDraws = 3;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // The colour of a pixel whose 3 x 3 mean is the colour.
    COLORREF PaintColor(COLORREF mean) const;

    // Settings; the member names are the keys of the settings lines.
    double m_SatBoost = 0.95;       // saturation of pixels below m_ValLimit
    double m_ValBoostLimit = 0.5;   // a value below it is doubled
    double m_ValLimit = 0.8;

    static constexpr SettingDecl<CWatercolor> kSettings[] = {
        setting::Real("m_SatBoost", &CWatercolor::m_SatBoost, 0.5, 1.0, "Kaydelia"),
        setting::Real("m_ValBoostLimit", &CWatercolor::m_ValBoostLimit, 0.5, 1.0, "Erasmusdelia"),
        setting::Real("m_ValLimit", &CWatercolor::m_ValLimit, 0.5, 1.0, "Psychedelia"),
    };
};
