/*
 * Builds the Stardust settings dialog as one flat list: four edit-slider rows, the halo check, and
 * three colour buttons with swatches, each bound to a field of m_Work. Count, percentage and
 * energy edits are capped at kIntEditChars (10). The spike size edit is capped at kRealEditChars
 * (12).
 */
#include "effects/ui/StarDustDlg.h"

namespace {

const CEffectDlgRegistrar<CSDDlg> gDlgRegistrar;

constexpr int kIntEditChars = 10;
constexpr int kRealEditChars = 12;

}  // namespace

CSDDlg::CSDDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls({
        SettingRow(IDC_STARS_EDIT, IDC_STARS_SLIDER, &CStarDust::m_iNumStars).Limit(kIntEditChars),
        SettingRow(IDC_SPIKED_EDIT, IDC_SPIKED_SLIDER, &CStarDust::m_iSpikedPcent).Limit(kIntEditChars),
        SettingRow(IDC_SPIKE_EDIT, IDC_SPIKE_SLIDER, &CStarDust::m_SpikeDiam).Limit(kRealEditChars),
        SettingRow(IDC_ENERGY_EDIT, IDC_ENERGY_SLIDER, &CStarDust::m_iBkgEner).Limit(kIntEditChars),
        ctl::Check(IDC_HALOS, "Spiked stars have &Halos", &m_Work.m_bHalos),
        ctl::ColorButton(IDC_STAR_COLOR, IDC_STAR_SWATCH, "Star color...", &m_Work.m_colStar),
        ctl::ColorButton(IDC_HALO_COLOR, IDC_HALO_SWATCH, "Halo color...", &m_Work.m_colHalo),
        ctl::ColorButton(IDC_BKG_COLOR, IDC_BKG_SWATCH, "Background", &m_Work.m_colBkg),
    });
}
