// Sliced: the picture cut into vertical strips of equal width, each shifted
// up or down by random amounts, along a straight slope or along a cosine
// wave, over a background design or the picture itself.
#pragma once

#include "engine/Filter.h"
#include "imaging/Bkg.h"

// m_eWaveType: the shape of the shifts (the wave-type table's values).
enum eSliceWave { SLICE_RANDOM = 0, SLICE_LINEAR = 1, SLICE_CURVED = 2 };

class CSliced : public CFilterImpl<CSliced> {
public:
    static constexpr int kType = 103;
    static constexpr const char* kName = "Sliced";
    static constexpr bool kVectorOutput = false;

    static constexpr int kMaxSlices = 400;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // The shift of strip i of n in whole pixels for a picture h high; the
    // random wave draws one number.
    int GetShift(int i, int n, int h) const;

    // Settings; the member names are the keys of the settings lines.
    CBkg m_Bkg;
    int m_iNumSlices = 201;
    double m_Amplitude = 0.25;  // fraction of the height; the sign sets the direction
    double m_Freq = 2.525;      // cosine periods across the picture
    int m_eWaveType = SLICE_CURVED;

    static constexpr SettingDecl<CSliced> kSettings[] = {
        setting::Record<&CSliced::m_Bkg, CSliced>(),
        setting::Real("m_Amplitude", &CSliced::m_Amplitude, -0.5, 0.5, "Size"),
        setting::Int("m_eWaveType", &CSliced::m_eWaveType, SLICE_RANDOM, SLICE_CURVED),
        setting::Real("m_Freq", &CSliced::m_Freq, 0.05, 5.0, "Frequency"),
        setting::Int("m_iNumSlices", &CSliced::m_iNumSlices, 2, kMaxSlices, "Number of slices"),
    };
};
