// Bathroom Glass: the picture as seen through ribbed glass. Every pixel takes
// the colour of a point shifted by a sine wave that repeats every rib width,
// across rows, columns or both.
#pragma once

#include "engine/Filter.h"

// The glass types, in the order of the glass table (GetGlassTypeDesc).
enum eGlassType { GLASS_HORIZONTAL = 0, GLASS_VERTICAL, GLASS_SQUARE };

class CBathGlass : public CFilterImpl<CBathGlass> {
public:
    static constexpr int kType = 3;
    static constexpr const char* kName = "Bathroom Glass";
    static constexpr bool kVectorOutput = false;

    // The dialog's range of the rib width.
    static constexpr double kMinFeatureSizePcent = 1.0;
    static constexpr double kMaxFeatureSizePcent = 20.0;

    static constexpr bool kPixelEffect = true;
    static constexpr int kRandomDraws = 2;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // The shift of the pixel at position v (a column or a row) under ribs of
    // width ribWidth: one sine period over each rib. No shift for ribs
    // narrower than 2 pixels, where the wave has no period.
    static int RibShift(int v, int ribWidth);

    // Settings; the member names are the keys of the settings lines.
    double m_FeatureSizePcent = 10.5;    // rib width in percent of the input's diagonal
    int m_eGlassType = GLASS_SQUARE;     // horizontal ribs shift rows, vertical ones columns

    static constexpr SettingDecl<CBathGlass> kSettings[] = {
        setting::Real("m_FeatureSizePcent", &CBathGlass::m_FeatureSizePcent, kMinFeatureSizePcent,
                      kMaxFeatureSizePcent, "Feature Size"),
        setting::Int("m_eGlassType", &CBathGlass::m_eGlassType, GLASS_HORIZONTAL, GLASS_SQUARE),
    };
};
