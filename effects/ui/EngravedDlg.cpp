/*
 * Lays out six setting rows on CEngraved members, each edit capped at ten characters, then paper
 * and pen colour swatches bound to the working copy.
 */
#include "effects/ui/EngravedDlg.h"

namespace {

const CEffectDlgRegistrar<CEngravedDlg> gDlgRegistrar;

constexpr int kEditChars = 10;

}  // namespace

CEngravedDlg::CEngravedDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    // No Format call on these rows, so each edit keeps SettingRow's default format for its member,
    // unlike the dialogs that ask for two decimals.
    BuildControls({
        SettingRow(IDC_SPACING_EDIT, IDC_SPACING_SLIDER, &CEngraved::m_SpacingPcent).Limit(kEditChars),
        SettingRow(IDC_WIDTH_EDIT, IDC_WIDTH_SLIDER, &CEngraved::m_WidthPcent).Limit(kEditChars),
        SettingRow(IDC_FREQ_EDIT, IDC_FREQ_SLIDER, &CEngraved::m_Freq).Limit(kEditChars),
        SettingRow(IDC_AMP_EDIT, IDC_AMP_SLIDER, &CEngraved::m_AmpPcent).Limit(kEditChars),
        SettingRow(IDC_EXTRA_EDIT, IDC_EXTRA_SLIDER, &CEngraved::m_ExtraPcent).Limit(kEditChars),
        SettingRow(IDC_THRESH_EDIT, IDC_THRESH_SLIDER, &CEngraved::m_ThreshPcent).Limit(kEditChars),
        ctl::ColorSwatch(IDC_PAPER_SWATCH, "Paper Color", &m_Work.m_colPaper),
        ctl::ColorSwatch(IDC_PEN_SWATCH, "Pen Color", &m_Work.m_colPen),
    });
}
