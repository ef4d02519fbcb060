// Graded Dots: dots of one colour scattered over a background, each as
// large as the brightness under it allows, and, when asked, the picture's
// light and dark regions outlined with a chain of dots of a second colour.
#pragma once

#include "engine/Filter.h"
#include "imaging/Bkg.h"

class CGraddots : public CFilterImpl<CGraddots> {
public:
    static constexpr int kType = 49;
    static constexpr const char* kName = "Graded Dots";
    static constexpr bool kVectorOutput = false;

    static constexpr int kNumDots = 5001;
    static constexpr int kMinEdge = 0;
    static constexpr int kMaxEdge = 255;
    static constexpr double kMinEdgeWidth = 0.0;
    static constexpr double kMaxEdgeWidth = 1.0;
    static constexpr double kMinDotDiam = 0.05;
    static constexpr double kMaxDotDiam = 5.0;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    CBkg m_Bkg;
    int m_iEdge = (kMinEdge + kMaxEdge) / 2;                      // level splitting dark from light for the outline
    double m_EdgeWidthPcen = (kMinEdgeWidth + kMaxEdgeWidth) / 2; // outline dot diameter, percent of the diagonal; 0: none
    double m_DotDiamPcen = (kMinDotDiam + kMaxDotDiam) / 2;       // largest dot diameter, percent of the diagonal
    COLORREF m_colDot = RGB(255, 0, 0);
    COLORREF m_colEdge = RGB(0, 255, 0);

    static constexpr SettingDecl<CGraddots> kSettings[] = {
        setting::Record<&CGraddots::m_Bkg, CGraddots>(),
        setting::Color("m_colEdge", &CGraddots::m_colEdge),
        setting::Color("m_colDot", &CGraddots::m_colDot),
        setting::Real("m_DotDiamPcen", &CGraddots::m_DotDiamPcen, kMinDotDiam, kMaxDotDiam, "Dot size (% of diagonal)"),
        setting::Real("m_EdgeWidthPcen", &CGraddots::m_EdgeWidthPcen, kMinEdgeWidth, kMaxEdgeWidth,
                      "Edge Width (% of diagonal)"),
        setting::Int("m_iEdge", &CGraddots::m_iEdge, kMinEdge, kMaxEdge, "Edge Level"),
    };
};
