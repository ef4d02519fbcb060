/*
 * Builds the Psychedelic Watercolor dialog from three edit-and-slider rows bound to the effect's
 * saturation boost and its two value limits, plus a help line.
 */
#include "effects/ui/WatercolorDlg.h"

namespace {

const CEffectDlgRegistrar<CWatColDlg> gDlgRegistrar;

// The most characters each of the three edit boxes accepts.
constexpr int kEditChars = 10;

}  // namespace

CWatColDlg::CWatColDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls({
        SettingRow(IDC_SAT_EDIT, IDC_SAT_SLIDER, &CWatercolor::m_SatBoost).Limit(kEditChars),
        SettingRow(IDC_VALBOOST_EDIT, IDC_VALBOOST_SLIDER, &CWatercolor::m_ValBoostLimit).Limit(kEditChars),
        SettingRow(IDC_VALLIMIT_EDIT, IDC_VALLIMIT_SLIDER, &CWatercolor::m_ValLimit).Limit(kEditChars),
        ctl::Text(0, "Hit F1 for help watercoloring"),
    });
}
