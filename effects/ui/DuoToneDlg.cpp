/*
 * Lays out brightness and shading rows, each capped at eight characters, and a Colors group whose
 * two swatches bind straight to the working copy's two colours.
 */
#include "effects/ui/DuoToneDlg.h"

namespace {

const CEffectDlgRegistrar<CDuoToneDlg> gDlgRegistrar;

constexpr int kEditChars = 8;

}  // namespace

CDuoToneDlg::CDuoToneDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    using E = CDuoTone;
    // Plain BuildControls without JoinRows, since no shared background rows are mixed in.
    BuildControls({
        SettingRow(IDC_BRIGHTNESS_EDIT, IDC_BRIGHTNESS_SLIDER, &E::m_iBrightness).Limit(kEditChars),
        SettingRow(IDC_SHADING_EDIT, IDC_SHADING_SLIDER, &E::m_iShading).Limit(kEditChars),
        ctl::Group("Colors"),
            ctl::ColorSwatch(IDC_COLOR_A, "Color 1", &m_Work.m_colA),
            ctl::ColorSwatch(IDC_COLOR_B, "Color 2", &m_Work.m_colB),
        ctl::End(),
    });
}
