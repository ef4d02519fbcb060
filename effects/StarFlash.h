// Star Flash: one glowing star over the picture: a many-spiked star, a soft
// polygonal glow around its centre and a bright ring, all fading towards
// their edges, in a colour running from an inner colour at the centre to an
// outer colour at the rim.
#pragma once

#include "engine/Filter.h"

class CDADC;

class CStarFlash : public CFilterImpl<CStarFlash> {
public:
    static constexpr int kType = 113;
    static constexpr const char* kName = "Star Flash";
    static constexpr bool kVectorOutput = false;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines. Radii
    // and widths are percent of the filter canvas's diagonal.
    CVec m_Pos;                          // x -1 left .. 1 right, y -1 top .. 1 bottom
    COLORREF m_colInner = RGB(255, 255, 255);
    COLORREF m_colOuter = RGB(255, 255, 255);
    int m_iNumSpikes = 7;
    double m_DegsAngle = 0.0;
    double m_OuterRadiusPcent = 40.0;    // spike tips
    double m_InnerRadiusPcent = 20.0;    // notches between the spikes
    double m_DiskRadiusPcent = 10.0;     // the glow
    double m_RingRadiusPcent = 35.0;
    double m_RingWidthPcent = 9.0;       // 0 leaves the ring out

    static constexpr SettingDecl<CStarFlash> kSettings[] = {
        setting::Vec("m_Pos", &CStarFlash::m_Pos, -1.0, 1.0),
        setting::Real("m_OuterRadiusPcent", &CStarFlash::m_OuterRadiusPcent, 0.5, 50.0, "Outer Radius"),
        setting::Real("m_InnerRadiusPcent", &CStarFlash::m_InnerRadiusPcent, 0.5, 50.0, "Inner Radius"),
        setting::Real("m_DiskRadiusPcent", &CStarFlash::m_DiskRadiusPcent, 0.5, 50.0, "Surrounding Glow"),
        setting::Real("m_RingRadiusPcent", &CStarFlash::m_RingRadiusPcent, 0.5, 50.0, "Ring Radius"),
        setting::Real("m_RingWidthPcent", &CStarFlash::m_RingWidthPcent, 0.0, 5.0, "Ring Width").Accept(0.0, 9.0),
        setting::Int("m_iNumSpikes", &CStarFlash::m_iNumSpikes, 3, 24, "Number of Spikes"),
        setting::Color("m_colInner", &CStarFlash::m_colInner),
        setting::Color("m_colOuter", &CStarFlash::m_colOuter),
        setting::Real("m_DegsAngle", &CStarFlash::m_DegsAngle, -90.0, 90.0, "Angle"),
    };

    // The parts of the mask, each fading from white inside to black at its
    // edge, on black canvases of the filter's size about centre C.
    void DrawStarMask(CDADC* mask, double cx, double cy) const;
    void DrawGlowMask(CDADC* glow, int cx, int cy) const;
    void DrawRingMask(CDADC* ring, int cx, int cy) const;
    // Concentric discs from the inner colour at the centre to the outer one.
    void DrawColorDisks(CDADC* canvas, int cx, int cy) const;
};
