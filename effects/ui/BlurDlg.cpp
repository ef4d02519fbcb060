/*
 * Builds the Blur settings dialog from a single radius row shown to two decimals.
 */
#include "effects/ui/BlurDlg.h"

namespace {

const CEffectDlgRegistrar<CBlurDlg> gDlgRegistrar;

constexpr int kRadiusEditChars = 10;

}  // namespace

CBlurDlg::CBlurDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls({
        SettingRow(IDC_RADIUS_EDIT, IDC_RADIUS_SLIDER, &CBlur::m_RadiusPcent).Format("%6.2f").Limit(kRadiusEditChars),
    });
}
