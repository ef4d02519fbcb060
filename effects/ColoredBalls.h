// Colored Balls: the picture covered with balls, each in the colour of the
// picture at a random point and of a random size about an average, and
// optionally lit by a highlight shading from the ball's colour towards a
// highlight colour on one side.
#pragma once

#include "engine/Filter.h"
#include "imaging/Bkg.h"

class CColoredBalls : public CFilterImpl<CColoredBalls> {
public:
    static constexpr int kType = 13;
    static constexpr const char* kName = "Colored Balls";
    static constexpr bool kVectorOutput = false;

    // The dialog's ranges.
    static constexpr int kMinBalls = 10;
    static constexpr int kMaxBalls = 2000;
    static constexpr double kMinDiam = 0.5;
    static constexpr double kMaxDiam = 5.0;

    CColoredBalls();

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    int m_iNumBalls = 1005;
    int m_eHiliteDir = 1;    // a direction of the direction table; 0 draws no highlight
    double m_DiamBall = 2.75;  // average radius, percent of the input's diagonal
    double m_DiamVar = 0.5;    // each radius is the average times 1 + up to +-m_DiamVar / 2
    COLORREF m_colHilite = RGB(255, 255, 255);
    CBkg m_Bkg;              // under the balls

    static constexpr SettingDecl<CColoredBalls> kSettings[] = {
        setting::Record<&CColoredBalls::m_Bkg, CColoredBalls>(),
        setting::Color("m_colHilite", &CColoredBalls::m_colHilite),
        setting::Real("m_DiamBall", &CColoredBalls::m_DiamBall, kMinDiam, kMaxDiam,
                      "Average colored ball size (% of diagonal)"),
        setting::Real("m_DiamVar", &CColoredBalls::m_DiamVar, 0.0, 1.0, "Ball size variation"),
        setting::Int("m_eHiliteDir", &CColoredBalls::m_eHiliteDir, 0, 8),
        setting::Int("m_iNumBalls", &CColoredBalls::m_iNumBalls, kMinBalls, kMaxBalls, "Number of colored balls"),
    };
};
