/*
 * Lays out five rows, each alone in a named group; the blue shift, fade and blur edits hold ten
 * characters, and border and dirt hold twelve.
 */
#include "effects/ui/EightiesDlg.h"

namespace {

const CEffectDlgRegistrar<CEightiesDlg> gDlgRegistrar;

constexpr int kEditChars = 10;
constexpr int kWideEditChars = 12;

}  // namespace

CEightiesDlg::CEightiesDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    // Each ctl::Group is closed by its ctl::End right after its one row, so the five groups sit
    // side by side rather than nested.
    BuildControls({
        ctl::Group("Blue Shift"),
            SettingRow(IDC_BLUE_EDIT, IDC_BLUE_SLIDER, &CEighties::m_BlueShiftPcent).Limit(kEditChars),
        ctl::End(),
        ctl::Group("Fading"),
            SettingRow(IDC_FADE_EDIT, IDC_FADE_SLIDER, &CEighties::m_FadePcent).Limit(kEditChars),
        ctl::End(),
        ctl::Group("Blur"),
            SettingRow(IDC_BLUR_EDIT, IDC_BLUR_SLIDER, &CEighties::m_BlurPcent).Limit(kEditChars),
        ctl::End(),
        ctl::Group("Border"),
            SettingRow(IDC_BORDER_EDIT, IDC_BORDER_SLIDER, &CEighties::m_BorderPcent).Limit(kWideEditChars),
        ctl::End(),
        ctl::Group("Dirt"),
            SettingRow(IDC_DIRT_EDIT, IDC_DIRT_SLIDER, &CEighties::m_DirtPcent).Limit(kWideEditChars),
        ctl::End(),
    });
}
