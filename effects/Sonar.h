// Sonar: the picture as an echo-sounder screen in two colours. Every pixel
// bright enough shows how sharply the intensity changes from the pixel
// above it, from the second colour (no change) to the first (the largest
// change), with noise on the blend and a gamma lift; darker pixels take the
// second colour.
#pragma once

#include "engine/Filter.h"

class CSonar : public CFilterImpl<CSonar> {
public:
    static constexpr int kType = 110;
    static constexpr const char* kName = "Sonar";
    static constexpr bool kVectorOutput = false;
    static constexpr int kRandomDraws = 5;

    static constexpr int kMinAreaPcent = 0;
    static constexpr int kMaxAreaPcent = 100;
    static constexpr double kMinNoise = 0.0;
    static constexpr double kMaxNoise = 1.0;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    COLORREF m_Col1 = RGB(124, 236, 255);  // the strongest change
    COLORREF m_Col2 = RGB(17, 8, 73);      // no change, and the pixels below the threshold
    int m_iAreaPcent = (kMinAreaPcent + kMaxAreaPcent) / 2;
    double m_Noise = (kMinNoise + kMaxNoise) / 2;  // fraction of full intensity

    static constexpr SettingDecl<CSonar> kSettings[] = {
        setting::Color("m_Col1", &CSonar::m_Col1),
        setting::Color("m_Col2", &CSonar::m_Col2),
        setting::Int("m_iAreaPcent", &CSonar::m_iAreaPcent, kMinAreaPcent, kMaxAreaPcent),
        setting::Real("m_Noise", &CSonar::m_Noise, kMinNoise, kMaxNoise),
    };
};
