// Double Gradient: the picture as two background designs. Pixels whose
// intensity lies inside a band show the second design, all others the
// first, so the picture's tonal band is cut out of one gradient laid over
// another.
#pragma once

#include <utility>

#include "engine/Filter.h"
#include "imaging/Bkg.h"

class CDropShadow : public CFilterImpl<CDropShadow> {
public:
    static constexpr int kType = 30;
    static constexpr const char* kName = "Double Gradient";
    static constexpr bool kVectorOutput = false;

    static constexpr double kMinWidthPcent = 1.0;
    static constexpr double kMaxWidthPcent = 50.0;
    static constexpr double kMaxRandomWidthPcent = 90.0;  // random widths reach beyond the dialog's
    static constexpr double kMinCenterPcent = 0.0;
    static constexpr double kMaxCenterPcent = 100.0;

    // Two opposite shadings, so that the band shows at the defaults.
    CDropShadow()
    {
        m_Bkg1.m_Geom = CBkg::kTopBottom;
        m_Bkg2.m_Geom = CBkg::kTopBottom;
        std::swap(m_Bkg2.m_Col1, m_Bkg2.m_Col2);
    }

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // The intensity band 0..255 that shows the second design.
    void GetBand(int* low, int* high) const;

    // Settings; the member names are the keys of the settings lines.
    CBkg m_Bkg1;                  // outside the band
    CBkg m_Bkg2;                  // inside the band
    double m_CenterPcent = 50.0;  // the band's centre, percent of full scale
    double m_WidthPcent = 25.5;   // the band's width, percent of full scale

    static constexpr SettingDecl<CDropShadow> kSettings[] = {
        setting::Real("m_WidthPcent", &CDropShadow::m_WidthPcent, kMinWidthPcent, kMaxWidthPcent, "Width")
            .Accept(kMinWidthPcent, kMaxRandomWidthPcent),
        setting::Real("m_CenterPcent", &CDropShadow::m_CenterPcent, kMinCenterPcent, kMaxCenterPcent, "Level"),
        setting::Block<CDropShadow>(
            nullptr, [](const SettingInfo&, CDropShadow& e, FILE* file, int write) { e.m_Bkg1.ParamIO(file, write, "1"); },
            [](const CDropShadow& a, const CDropShadow& b) { return a.m_Bkg1 == b.m_Bkg1; }),
        setting::Block<CDropShadow>(
            nullptr, [](const SettingInfo&, CDropShadow& e, FILE* file, int write) { e.m_Bkg2.ParamIO(file, write, "2"); },
            [](const CDropShadow& a, const CDropShadow& b) { return a.m_Bkg2 == b.m_Bkg2; }),
    };
};
