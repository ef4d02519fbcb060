/*
 * Builds the Glow settings dialog from two edit-and-slider rows; only the threshold edit gets a
 * character limit, while the radius row keeps SettingRow's default.
 */
#include "effects/ui/GlowDlg.h"

namespace {

const CEffectDlgRegistrar<CGlowDlg> gDlgRegistrar;

constexpr int kEditChars = 10;

}  // namespace

CGlowDlg::CGlowDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls({
        SettingRow(IDC_RADIUS_EDIT, IDC_RADIUS_SLIDER, &CGlow::m_RadiusPcent),
        SettingRow(IDC_THRESHOLD_EDIT, IDC_THRESHOLD_SLIDER, &CGlow::m_iThreshold).Limit(kEditChars),
    });
}
