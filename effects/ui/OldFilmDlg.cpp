#include "effects/ui/OldFilmDlg.h"

namespace {

const CEffectDlgRegistrar<COldFilmDlg> gDlgRegistrar;

constexpr int kEditChars = 10;

}  // namespace

COldFilmDlg::COldFilmDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls({
        ctl::IntPair(IDC_DIRT_EDIT, IDC_DIRT_SLIDER, "Dirtiness of film", &m_Work.m_iDirt, 0, COldFilm::kMaxDirt)
            .Limit(kEditChars),
        ctl::IntPair(IDC_SCRATCHES_EDIT, IDC_SCRATCHES_SLIDER, "Vertical scratches", &m_Work.m_iVertScratches, 0,
                     COldFilm::kMaxVertScratches)
            .Limit(kEditChars),
        ctl::RealPair(IDC_DARK_BRIGHT_EDIT, IDC_DARK_BRIGHT_SLIDER, "Darken - Brighten", &m_Work.m_DarkBright,
                      COldFilm::kMinDarkBright, COldFilm::kMaxDarkBright)
            .Format("%6.2f")
            .Limit(kEditChars),
        ctl::Check(IDC_SPROCKETS, "Sprockets", &m_Work.m_bSprockets),
        ctl::Check(IDC_PROC_ERRS, "Film processiong errors", &m_Work.m_bProcErrs),
        ctl::ColorButton(IDC_TINT, IDC_TINT_SWATCH, "&Tint...", &m_Work.m_colTint),
    });
}
