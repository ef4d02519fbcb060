// Pop Art: the picture split into four intensity bands (dark, darkish,
// lightish, light), each filled with a flat printed pattern of its own:
// checkerboard dots, stripes leaning one way or the other, or a solid
// colour, in a foreground colour on a background colour. The borders
// between bands may be traced with black dots.
#pragma once

#include "engine/Filter.h"

class CDC;

// The pattern of one intensity band.
struct CPopPanel {
    enum { kDots = 0, kLeftStripes = 1, kRightStripes = 2, kSolid = 3 };
    static constexpr double kMinFeatureSize = 0.5;
    static constexpr double kMaxFeatureSize = 2.5;

    int m_eGeom = kDots;
    COLORREF m_colFore = RGB(0, 0, 0);  // the dots or stripes, and the fill of Solid
    COLORREF m_colBack = RGB(0, 0, 0);  // the ground behind them
    double m_FeatureSize = 1.0;         // percent of the canvas diagonal

    // Random settings, both colours brightened by the factor.
    void Randomize(double factor);
    // The pattern over the whole canvas of the size.
    void Draw(CDC* dc, const SIZE& size) const;
};

// Filled circles in every other cell of a grid of cells about n pixels wide
// (width / n + 1 columns, height / n + 1 rows), the even cells i + j.
void DrawCheckerDots(CDC* dc, const SIZE& size, int n, COLORREF colour);

class CPopArt : public CFilterImpl<CPopArt> {
public:
    static constexpr int kType = 89;
    static constexpr const char* kName = "Pop Art";
    static constexpr bool kVectorOutput = false;

    static constexpr int kNumPanels = 4;
    static constexpr double kMinOutlinePcent = 0.0;
    static constexpr double kMaxOutlinePcent = 1.0;
    static constexpr double kMinCenterLevel = 0.2;
    static constexpr double kMaxCenterLevel = 0.8;

    CPopArt();

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // The intensity range low[i]..high[i] of every band; a level on two
    // bands is painted by the later one.
    void GetBands(int* low, int* high) const;

    // Settings; the member names are the keys of the settings lines.
    CPopPanel m_Panel[kNumPanels];   // darkest (0) to lightest (3)
    double m_OutlinePcent = 0.25;    // radius of the outline dots, percent of the diagonal; 0: none
    double m_CenterLevel = 0.5;      // centre of the band levels, fraction of full intensity

    // The four lines of panel I, their equality and their ranges.
    template <int I>
    static void PanelIO(const SettingInfo&, CPopArt& e, FILE* file, int write);
    template <int I>
    static bool PanelEqual(const CPopArt& a, const CPopArt& b);
    template <int I>
    static void PanelKeepInRange(CPopArt& e);
    static void KeepPanelInRange(CPopPanel* panel);

    static constexpr SettingDecl<CPopArt> kSettings[] = {
        setting::Block<CPopArt>(nullptr, &PanelIO<0>, &PanelEqual<0>, &PanelKeepInRange<0>),
        setting::Block<CPopArt>(nullptr, &PanelIO<1>, &PanelEqual<1>, &PanelKeepInRange<1>),
        setting::Block<CPopArt>(nullptr, &PanelIO<2>, &PanelEqual<2>, &PanelKeepInRange<2>),
        setting::Block<CPopArt>(nullptr, &PanelIO<3>, &PanelEqual<3>, &PanelKeepInRange<3>),
        setting::Real("m_OutlinePcent", &CPopArt::m_OutlinePcent, kMinOutlinePcent, kMaxOutlinePcent),
        setting::Real("m_CenterLevel", &CPopArt::m_CenterLevel, kMinCenterLevel, kMaxCenterLevel),
    };
};

template <int I>
void CPopArt::PanelIO(const SettingInfo&, CPopArt& e, FILE* file, int write)
{
    CPopPanel& p = e.m_Panel[I];
    ParamIOColor(file, "m_colBack", &p.m_colBack, write);
    ParamIOColor(file, "m_colFore", &p.m_colFore, write);
    ParamIODouble(file, "m_FeatureSize", &p.m_FeatureSize, write);
    ParamIOEnum(file, "m_eGeom", &p.m_eGeom, write);
}

template <int I>
bool CPopArt::PanelEqual(const CPopArt& a, const CPopArt& b)
{
    const CPopPanel& p = a.m_Panel[I];
    const CPopPanel& q = b.m_Panel[I];
    return p.m_eGeom == q.m_eGeom && p.m_colFore == q.m_colFore && p.m_colBack == q.m_colBack &&
           IsEqualParam(p.m_FeatureSize, q.m_FeatureSize);
}

template <int I>
void CPopArt::PanelKeepInRange(CPopArt& e)
{
    KeepPanelInRange(&e.m_Panel[I]);
}
