#include "effects/ui/ColoredChromeDlg.h"

namespace {

const CEffectDlgRegistrar<CModulateDlg> gDlgRegistrar;

constexpr int kEditChars = 10;

}  // namespace

CModulateDlg::CModulateDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls({
        ctl::IntPair(IDC_RIPPLE_EDIT, IDC_RIPPLE_SLIDER, "Ripple Frequency", &m_Work.m_iRippleFreq,
                     CColoredChrome::kMinRippleFreq, CColoredChrome::kMaxRippleFreq).Limit(kEditChars),
        ctl::RealPair(IDC_SAT_BOOST_EDIT, IDC_SAT_BOOST_SLIDER, "Color Boost", &m_Work.m_SatBoost, 0.0,
                      CColoredChrome::kMaxSatBoost).Limit(kEditChars),
        ctl::RealPair(IDC_VAL_BOOST_EDIT, IDC_VAL_BOOST_SLIDER, "Bightness Boost", &m_Work.m_ValBoost, 0.0,
                      CColoredChrome::kMaxValBoost).Format("%6.4f").Limit(kEditChars),
        ctl::Group("Chrome Effect"),
            ctl::RealPair(IDC_CHROME_EDIT, IDC_CHROME_SLIDER, "", &m_Work.m_ChromeEffect, 0.0,
                          CColoredChrome::kMaxChromeEffect).Limit(kEditChars),
            ctl::ColorButton(IDC_CHROME_COLOR, IDC_CHROME_SWATCH, "&Select Chrome Color", &m_Work.m_colChrome),
        ctl::End(),
    });
}
