// Newsprint: the picture as a printed halftone. On a paper background, dots
// of one ink colour sit on a diagonal (checkerboard) screen, each as large as
// the picture is dark at its place; every dot is mirrored into the vector
// output as a filled circle.
#pragma once

#include "engine/Filter.h"
#include "imaging/Bkg.h"

class CNewsPrint : public CFilterImpl<CNewsPrint> {
public:
    static constexpr int kType = 73;
    static constexpr const char* kName = "Newsprint";
    static constexpr bool kVectorOutput = true;

    // The dialog's ranges.
    static constexpr int kMinDots = 10;
    static constexpr int kMaxDots = 700;
    static constexpr double kMinDotSize = 20.0;
    static constexpr double kMaxDotSize = 200.0;

    CNewsPrint();

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    COLORREF m_colPrint = RGB(0, 0, 0);  // ink
    int m_iHorizDots = 60;               // dots across one row of the screen
    double m_DotSizePcent = 80.0;        // 100: the dots of black areas just touch
    CBkg m_Bkg;                          // the paper, or the picture

    static constexpr SettingDecl<CNewsPrint> kSettings[] = {
        setting::Record<&CNewsPrint::m_Bkg, CNewsPrint>(),
        setting::Color("m_colPrint", &CNewsPrint::m_colPrint),
        setting::Int("m_iHorizDots", &CNewsPrint::m_iHorizDots, kMinDots, kMaxDots, "Number of dots horizontally"),
        setting::Real("m_DotSizePcent", &CNewsPrint::m_DotSizePcent, kMinDotSize, kMaxDotSize, "Dot Size %"),
    };
};
