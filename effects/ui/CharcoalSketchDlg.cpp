/*
 * Builds the Charcoal Sketch dialog's controls in one list: three edit-and-slider rows, each bound
 * by member pointer to one of the effect's percentage fields, and a texture combo that writes into
 * the working copy's fixed-size texture buffer, whose size it is given.
 */
#include "effects/ui/CharcoalSketchDlg.h"

#include "engine/ui/TextureCombo.h"

namespace {

const CEffectDlgRegistrar<CCharcoalSketchDlg> gDlgRegistrar;

// Passed to Limit on each of the three edit boxes, so they all share one limit.
constexpr int kEditChars = 10;

}  // namespace

CCharcoalSketchDlg::CCharcoalSketchDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls({
        SettingRow(IDC_WHITE_EDIT, IDC_WHITE_SLIDER, &CCharcoalSketch::m_iWhiteThreshPcent).Limit(kEditChars),
        SettingRow(IDC_BLACK_EDIT, IDC_BLACK_SLIDER, &CCharcoalSketch::m_iBlackThreshPcent).Limit(kEditChars),
        SettingRow(IDC_FORCE_EDIT, IDC_FORCE_SLIDER, &CCharcoalSketch::m_iBkgForcePcent).Limit(kEditChars),
        TextureComboRow(IDC_TEXTURE, "Charcoal", m_Work.m_szTexture, sizeof m_Work.m_szTexture),
    });
}
