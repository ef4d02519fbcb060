/*
 * Builds the HSV Blur dialog, class CAZEffectDlg, from four edit-and-slider rows. Only the radius
 * edit is given a format (%6.2f, two decimals); the hue, saturation and value rows keep the
 * default.
 */
#include "effects/ui/HSVBlurDlg.h"

namespace {

const CEffectDlgRegistrar<CAZEffectDlg> gDlgRegistrar;

}  // namespace

CAZEffectDlg::CAZEffectDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls({
        SettingRow(IDC_RADIUS_EDIT, IDC_RADIUS_SLIDER, &CHSVBlur::m_RadiusPcent).Format("%6.2f"),
        SettingRow(IDC_HUE_EDIT, IDC_HUE_SLIDER, &CHSVBlur::m_HuePcent),
        SettingRow(IDC_SAT_EDIT, IDC_SAT_SLIDER, &CHSVBlur::m_SatPcent),
        SettingRow(IDC_VAL_EDIT, IDC_VAL_SLIDER, &CHSVBlur::m_ValPcent),
    });
}
