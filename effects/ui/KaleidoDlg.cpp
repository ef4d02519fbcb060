/*
 * Builds the Kaleidoscope dialog from three edit-and-slider rows for radius, pairs and angle. Two
 * unlabelled value combos, filled and read by the ValueTableCombos helpers, write m_eKaleidoFlip
 * and m_eKaleidoBord.
 */
#include "effects/ui/KaleidoDlg.h"

#include "engine/ui/ValueTableCombos.h"

namespace {

const CEffectDlgRegistrar<CKaleidoDlg> gDlgRegistrar;

// All three edits share one 12-character limit.
constexpr int kEditChars = 12;

}  // namespace

CKaleidoDlg::CKaleidoDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls({
        SettingRow(IDC_RADIUS_EDIT, IDC_RADIUS_SLIDER, &CKaleido::m_RadiusPcent).Limit(kEditChars),
        SettingRow(IDC_SIDES_EDIT, IDC_SIDES_SLIDER, &CKaleido::m_iNumPairs).Limit(kEditChars),
        SettingRow(IDC_ANGLE_EDIT, IDC_ANGLE_SLIDER, &CKaleido::m_DegsAngle).Limit(kEditChars),
        ctl::ValueCombo(IDC_FLIP_COMBO, nullptr, &m_Work.m_eKaleidoFlip, FillKaleidoFlipCombo,
                        OnChangeKaleidoFlipCombo),
        ctl::ValueCombo(IDC_BORD_COMBO, nullptr, &m_Work.m_eKaleidoBord, FillKaleidoBordCombo,
                        OnChangeKaleidoBordCombo),
    });
}
