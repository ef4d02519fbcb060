// Drips: long thin kite-shaped drops rained over a background. Each drop
// hangs from a random point, runs straight down and ends in a diamond; its
// outline takes the picture's colour at its top, its fill the colour at its
// bottom.
#pragma once

#include "engine/Filter.h"
#include "imaging/Bkg.h"

class CDC;

class CDrips : public CFilterImpl<CDrips> {
public:
    static constexpr int kType = 29;
    static constexpr const char* kName = "Drips";
    static constexpr bool kVectorOutput = false;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    double m_DripWidthPcent = (0.05 + 15.0) / 2.0;  // the diamond's width, percent of the diagonal
    double m_LineWidthPcent = 1.0;                  // outline width; 0 draws none
    double m_DripLengthPcent = (1.0 + 30.0) / 2.0;  // a drop's length
    int m_iNumDrips = 1250;
    CBkg m_Bkg;

    static constexpr SettingDecl<CDrips> kSettings[] = {
        setting::Record<&CDrips::m_Bkg, CDrips>(),
        setting::Int("m_iNumDrips", &CDrips::m_iNumDrips, 1, 2500, "Number of Drops"),
        setting::Real("m_LineWidthPcent", &CDrips::m_LineWidthPcent, 0.0, 2.0, "Outline width"),
        setting::Real("m_DripWidthPcent", &CDrips::m_DripWidthPcent, 0.05, 15.0, "Drop width"),
        setting::Real("m_DripLengthPcent", &CDrips::m_DripLengthPcent, 1.0, 30.0, "Drop Length"),
    };
};
