// Motion Blur: the picture smeared along one of eight directions, as if the
// camera had moved: every pixel is the mean of the input pixels taken every
// fourth pixel along a trail from it, the trail a percentage of the
// diagonal long.
#pragma once

#include "engine/Filter.h"

class CMotionBlur : public CFilterImpl<CMotionBlur> {
public:
    static constexpr int kType = 71;
    static constexpr const char* kName = "Motion Blur";
    static constexpr bool kVectorOutput = false;
    static constexpr bool kPixelEffect = true;
    static constexpr int kRandomDraws = 2;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // The step along the trail of a direction 1..8 (clockwise from up-left,
    // y downwards); (0, 0) for any other value.
    static POINT GetDirection(int dir);

    // Settings; the member names are the keys of the settings lines.
    double m_Speed = 10.0;  // trail length, percent of the input's diagonal
    int m_eDir = 1;

    static constexpr SettingDecl<CMotionBlur> kSettings[] = {
        setting::Real("m_Speed", &CMotionBlur::m_Speed, 0.5, 30.0, "Speed"),
        setting::Int("m_eDir", &CMotionBlur::m_eDir, 1, 8),
    };
};
