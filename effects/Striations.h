// Striations: a background design over the picture, which shows through
// many thin straight scratches of random place whose common direction and
// length vary at random from scratch to scratch.
#pragma once

#include "engine/Filter.h"
#include "imaging/Bkg.h"

class CDC;

class CStriations : public CFilterImpl<CStriations> {
public:
    static constexpr int kType = 112;
    static constexpr const char* kName = "Striations";
    static constexpr bool kVectorOutput = false;

    // The dialog's ranges.
    static constexpr double kMinLength = 0.5;
    static constexpr double kMaxLength = 50.0;
    static constexpr double kMaxDegs = 90.0;
    static constexpr int kMinLines = 100;
    static constexpr int kMaxLines = 2000;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    CBkg m_Bkg;                    // the design over the picture (its image type is not used)
    double m_LengthPcent = 25.25;  // half-length, percent of the filter canvas's diagonal
    double m_DegsAngle = 0.0;      // the common direction
    double m_AngleVar = 0.5;       // spread of the direction, a fraction of half a turn
    double m_LengthVar = 0.5;      // spread of the length, a fraction of the half-length
    int m_iNumLines = 1050;

    static constexpr SettingDecl<CStriations> kSettings[] = {
        setting::Record<&CStriations::m_Bkg, CStriations>(),
        setting::Real("m_LengthPcent", &CStriations::m_LengthPcent, kMinLength, kMaxLength, "Length"),
        setting::Real("m_DegsAngle", &CStriations::m_DegsAngle, -kMaxDegs, kMaxDegs, "Angle"),
        setting::Real("m_AngleVar", &CStriations::m_AngleVar, 0.0, 1.0, "Angle Variation"),
        setting::Real("m_LengthVar", &CStriations::m_LengthVar, 0.0, 1.0, "Length Variation"),
        setting::Int("m_iNumLines", &CStriations::m_iNumLines, kMinLines, kMaxLines, "Number of Striations"),
    };

    // The scratches in white on the black W x H mask, s pixels wide, each of
    // half-length about L.
    void DrawStriations(CDC* mask, SIZE canvas, double L, int s) const;
};
