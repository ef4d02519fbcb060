/*
 * Builds the Old Film dialog from three setting rows, two checks and a tint button, all bound to
 * m_Work.
 */
#include "effects/ui/OldFilmDlg.h"

namespace {

const CEffectDlgRegistrar<COldFilmDlg> gDlgRegistrar;

constexpr int kEditChars = 10;

}  // namespace

COldFilmDlg::COldFilmDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    // Dirt and scratches are integer rows, while darken or brighten shows two decimals. All three
    // edits use the same kEditChars limit.
    BuildControls({
        SettingRow(IDC_DIRT_EDIT, IDC_DIRT_SLIDER, &COldFilm::m_iDirt).Limit(kEditChars),
        SettingRow(IDC_SCRATCHES_EDIT, IDC_SCRATCHES_SLIDER, &COldFilm::m_iVertScratches).Limit(kEditChars),
        SettingRow(IDC_DARK_BRIGHT_EDIT, IDC_DARK_BRIGHT_SLIDER, &COldFilm::m_DarkBright)
            .Format("%6.2f")
            .Limit(kEditChars),
        ctl::Check(IDC_SPROCKETS, "Sprockets", &m_Work.m_bSprockets),
        ctl::Check(IDC_PROC_ERRS, "Film processiong errors", &m_Work.m_bProcErrs),
        ctl::ColorButton(IDC_TINT, IDC_TINT_SWATCH, "&Tint...", &m_Work.m_colTint),
    });
}
