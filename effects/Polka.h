// Polka dots: stripes and dots over a background. The picture is divided
// into square cells; in every cell a stripe segment joins those of its
// neighbours, and every other cell, in a checkerboard, gets a dot; each
// segment and dot is coloured between two colours by the picture's
// intensity at the cell's centre. Everything is mirrored into the vector
// output.
#pragma once

#include "engine/Filter.h"
#include "imaging/Bkg.h"

class CPolka : public CFilterImpl<CPolka> {
public:
    static constexpr int kType = 87;
    static constexpr const char* kName = "Polka dots";
    static constexpr bool kVectorOutput = true;

    // The dialog's ranges.
    static constexpr double kMaxDotDiam = 10.0;
    static constexpr double kMaxStripeWidth = 5.0;
    static constexpr int kMinDots = 8;
    static constexpr int kMaxDots = 100;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    double m_DotDiamPcent = 1.0;       // percent of the filter canvas's diagonal; 0: no dots
    double m_StripeWidthPcent = 2.0;   // percent of the filter canvas's diagonal; 0: no stripes
    int m_iNumXDots = 30;              // dots per row; the grid has twice as many cells across
    CBkg m_Bkg;
    COLORREF m_colDot1 = RGB(0, 128, 255);     // where the picture is brightest
    COLORREF m_colDot2 = RGB(255, 128, 0);     // where it is darkest
    COLORREF m_colStripe1 = RGB(0, 0, 255);
    COLORREF m_colStripe2 = RGB(255, 0, 0);
    int m_eStripeDir = 0;  // the stripe direction table's value; any other draws horizontal stripes

    static constexpr SettingDecl<CPolka> kSettings[] = {
        setting::Record<&CPolka::m_Bkg, CPolka>(),
        setting::Color("m_colDot1", &CPolka::m_colDot1),
        setting::Color("m_colDot2", &CPolka::m_colDot2),
        setting::Color("m_colStripe1", &CPolka::m_colStripe1),
        setting::Color("m_colStripe2", &CPolka::m_colStripe2),
        setting::Real("m_DotDiamPcent", &CPolka::m_DotDiamPcent, 0.0, kMaxDotDiam, "Dot Diameter"),
        setting::Int("m_eStripeDir", &CPolka::m_eStripeDir, 0, 3),
        setting::Real("m_StripeWidthPcent", &CPolka::m_StripeWidthPcent, 0.0, kMaxStripeWidth, "Stripe width"),
        // Kept in presets after the usual lines, so a preset gives the picture it was saved with.
        setting::Int("m_iNumXDots", &CPolka::m_iNumXDots, kMinDots, kMaxDots, "Dots").Optional(),
    };
};
