/*
 * Builds the Vorticist dialog: wedge count and mix sliders and two colour buttons bound to m_Work.
 * A preview click moves the centre, with y flipped.
 */
#include "effects/ui/VortDlg.h"

namespace {

const CEffectDlgRegistrar<CVortDlg> gDlgRegistrar;

// Edit length for the wedge count.
constexpr int kCountChars = 10;
// The mix edit allows one character more than the count edit.
constexpr int kMixChars = 11;

}  // namespace

CVortDlg::CVortDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls({
        SettingRow(IDC_TRIGS_EDIT, IDC_TRIGS_SLIDER, &CVorticist::m_iNumTrigs).Limit(kCountChars),
        SettingRow(IDC_MIX_EDIT, IDC_MIX_SLIDER, &CVorticist::m_Mix).Limit(kMixChars),
        ctl::ColorButton(IDC_DARK_BUTTON, IDC_DARK_SWATCH, "Other Color &1", &m_Work.m_colDark),
        ctl::ColorButton(IDC_LIGHT_BUTTON, IDC_LIGHT_SWATCH, "Other Color &2", &m_Work.m_colLight),
        ctl::Text(0, "F1 for help on this dialog"),
    });
}

// The centre is kept with y downwards.
void CVortDlg::OnPreviewClick(double x, double y) { m_Work.m_Center = CVec(x, -y, 0.0); }
