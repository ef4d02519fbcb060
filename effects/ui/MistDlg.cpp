/*
 * Builds the Mist dialog: a Colors group of two buttons that write m_Work's foreground and
 * background colours, followed by a help text with id 0.
 */
#include "effects/ui/MistDlg.h"

namespace {

const CEffectDlgRegistrar<CMistDlg> gDlgRegistrar;

}  // namespace

CMistDlg::CMistDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls({
        ctl::Group("Colors"),
            ctl::ColorButton(IDC_COLOR_A, IDC_COLOR_A_SWATCH, "Color A", &m_Work.m_colFore),
            ctl::ColorButton(IDC_COLOR_B, IDC_COLOR_B_SWATCH, "Color B", &m_Work.m_colBack),
        ctl::End(),
        ctl::Text(0, "F1 for help with pea soup"),
    });
}
