// Vurazud: a background covered with thousands of dripped paint strokes,
// each a short random Bezier curve about a random point of the picture,
// stroked in the picture's colour at that point.
#pragma once

#include "engine/Filter.h"
#include "imaging/Bkg.h"

class CVurazud : public CFilterImpl<CVurazud> {
public:
    static constexpr int kType = 88;
    static constexpr const char* kName = "Vurazud";
    static constexpr bool kVectorOutput = false;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    double m_DripWidth = (0.01 + 1.0) / 2.0;  // pen width, percent of the input's diagonal
    double m_DripLength = 10.0;               // control points within half this of the drip's point
    int m_iNumBezPerDrip = 1;                 // Bezier segments per drip
    int m_NumDrips = 2600;
    int m_iMargin = 7;                        // percent of the diagonal kept free along each edge
    CBkg m_Bkg;

    static constexpr SettingDecl<CVurazud> kSettings[] = {
        setting::Record<&CVurazud::m_Bkg, CVurazud>(),
        setting::Real("m_DripLength", &CVurazud::m_DripLength, 5.0, 15.0, "Drip length (% of diagonal)"),
        setting::Real("m_DripWidth", &CVurazud::m_DripWidth, 0.01, 1.0, "Drip width (% of diagonal)"),
        setting::Int("m_iMargin", &CVurazud::m_iMargin, 0, 15, "External margin"),
        setting::Int("m_iNumBezPerDrip", &CVurazud::m_iNumBezPerDrip, 1, 3),
        setting::Int("m_NumDrips", &CVurazud::m_NumDrips, 200, 5000, "Number of Drips"),
    };
};
