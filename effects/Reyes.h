// Reyes: ray stars scattered over a background. At each of many random
// points a small star of straight branches is drawn in the picture's colour
// there, so the picture is rebuilt from coloured star strokes; every branch
// is mirrored into the vector output.
#pragma once

#include "engine/Filter.h"
#include "imaging/Bkg.h"

class CDC;
class CPsOp;

class CReyes : public CFilterImpl<CReyes> {
public:
    static constexpr int kType = 96;
    static constexpr const char* kName = "Reyes";
    static constexpr bool kVectorOutput = true;

    static constexpr int kMinReyes = 20;
    static constexpr int kMaxReyes = 600;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // One star at (x, y): branches of length R from the top clockwise, a
    // pen trunc(W) wide in the colour; the vector lines keep the exact ends.
    void DrawRey(CDC* dc, CPsOp* ps, int x, int y, double R, double W, COLORREF colour) const;

    // Settings; the member names are the keys of the settings lines.
    int m_iNumReyes = 140;
    int m_iNumBranches = 7;
    CBkg m_Bkg;                 // the design, or (image type 1) the picture
    double m_RadiusPcent = 7.0; // branch length, percent of the filter canvas's diagonal
    double m_WidthPcent = 0.4;  // branch width, likewise

    static constexpr SettingDecl<CReyes> kSettings[] = {
        setting::Record<&CReyes::m_Bkg, CReyes>(),
        setting::Int("m_iNumReyes", &CReyes::m_iNumReyes, kMinReyes, kMaxReyes, "Number of Reye Sources"),
        setting::Int("m_iNumBranches", &CReyes::m_iNumBranches, 1, 16, "Number of Reye Branches"),
        setting::Real("m_RadiusPcent", &CReyes::m_RadiusPcent, 0.5, 25.0, "Radius"),
        setting::Real("m_WidthPcent", &CReyes::m_WidthPcent, 0.01, 2.5, "Branch Width"),
    };
};
