/*
 * Binds the three Radiate settings (arc length, number of arcs and inner radius) to slider and
 * edit pairs, each edit limited to kEditChars characters.
 */
#include "effects/ui/RadiateDlg.h"

namespace {

const CEffectDlgRegistrar<CRadiateDlg> gDlgRegistrar;

constexpr int kEditChars = 10;

}  // namespace

CRadiateDlg::CRadiateDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls({
        SettingRow(IDC_ARC_LENGTH_EDIT, IDC_ARC_LENGTH_SLIDER, &CRadiate::m_ArcLength).Limit(kEditChars),
        SettingRow(IDC_NUM_ARCS_EDIT, IDC_NUM_ARCS_SLIDER, &CRadiate::m_iNumArcs).Limit(kEditChars),
        SettingRow(IDC_RADIUS_EDIT, IDC_RADIUS_SLIDER, &CRadiate::m_InnerRadiusPcent).Limit(kEditChars),
    });
}
