/*
 * Builds the Haaisi dialog: a titled group of three colour buttons, a detail row bound to
 * m_iNumDonuts, and a help hint. The background button writes m_colBkgInner, and the hint text
 * carries IDC_HELP_HINT as its ID rather than 0.
 */
#include "effects/ui/HaaisiDlg.h"

namespace {

const CEffectDlgRegistrar<CHaaisiDlg> gDlgRegistrar;

constexpr int kEditChars = 10;

}  // namespace

CHaaisiDlg::CHaaisiDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls({
        ctl::Group("Colors"),
            ctl::ColorButton(IDC_FORE1_COLOR, IDC_FORE1_SWATCH, "Fore 1...", &m_Work.m_colFore1),
            ctl::ColorButton(IDC_FORE2_COLOR, IDC_FORE2_SWATCH, "Fore 2...", &m_Work.m_colFore2),
            ctl::ColorButton(IDC_BKG_COLOR, IDC_BKG_SWATCH, "Background...", &m_Work.m_colBkgInner),
        ctl::End(),
        SettingRow(IDC_DETAIL_EDIT, IDC_DETAIL_SLIDER, &CHaaisi::m_iNumDonuts).Limit(kEditChars),
        ctl::Text(IDC_HELP_HINT, "F1 for help on this dialog"),
    });
}
