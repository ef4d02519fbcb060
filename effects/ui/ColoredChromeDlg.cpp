/*
 * Builds the Colored Chrome dialog: three edit-and-slider rows for the ripple and the two boosts,
 * then a group holding the chrome row and its colour button.
 */
#include "effects/ui/ColoredChromeDlg.h"

namespace {

const CEffectDlgRegistrar<CModulateDlg> gDlgRegistrar;

// Every edit box here gets this limit; only the value boost sets a format, "%6.4f", which shows
// 1.2 as "1.2000".
constexpr int kEditChars = 10;

}  // namespace

CModulateDlg::CModulateDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls({
        SettingRow(IDC_RIPPLE_EDIT, IDC_RIPPLE_SLIDER, &CColoredChrome::m_iRippleFreq).Limit(kEditChars),
        SettingRow(IDC_SAT_BOOST_EDIT, IDC_SAT_BOOST_SLIDER, &CColoredChrome::m_SatBoost).Limit(kEditChars),
        SettingRow(IDC_VAL_BOOST_EDIT, IDC_VAL_BOOST_SLIDER, &CColoredChrome::m_ValBoost).Format("%6.4f").Limit(kEditChars),
        ctl::Group("Chrome Effect"),
            SettingRow(IDC_CHROME_EDIT, IDC_CHROME_SLIDER, &CColoredChrome::m_ChromeEffect).Limit(kEditChars),
            ctl::ColorButton(IDC_CHROME_COLOR, IDC_CHROME_SWATCH, "&Select Chrome Color", &m_Work.m_colChrome),
        ctl::End(),
    });
}
