#include "effects/ui/BevelDlg.h"

namespace {

const CEffectDlgRegistrar<CBevelDlg> gDlgRegistrar;

constexpr int kEditChars = 10;
constexpr int kDistanceEditChars = 8;

}  // namespace

CBevelDlg::CBevelDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls({
        ctl::RealPair(IDC_WIDTH_EDIT, IDC_WIDTH_SLIDER, "Bevel Width", &m_Work.m_BevelPcent, CBevel::kMinBevelPcent,
                      CBevel::kMaxBevelPcent).Format("%6.2f").Limit(kEditChars),
        ctl::RealPair(IDC_ANGLE_EDIT, IDC_ANGLE_SLIDER, "Light Angle", &m_Work.m_DegsAngle, CBevel::kMinDegsAngle,
                      CBevel::kMaxDegsAngle).Limit(kEditChars),
        ctl::RealPair(IDC_INTENSITY_EDIT, IDC_INTENSITY_SLIDER, "Light Intensity", &m_Work.m_Intensity,
                      CBevel::kMinIntensity, CBevel::kMaxIntensity).Limit(kEditChars),
        ctl::RealPair(IDC_DISTANCE_EDIT, IDC_DISTANCE_SLIDER, "Light Distance", &m_Work.m_Distance,
                      CBevel::kMinDistance, CBevel::kMaxDistance).Limit(kDistanceEditChars),
        ctl::ColorButton(IDC_COLOR_BUTTON, IDC_COLOR_SWATCH, "Light Color...", &m_Work.m_colBevel),
    });
}
