/*
 * Builds the Sparkle settings dialog with three edit-slider rows for count, size and variability.
 * Inner and outer colour swatches sit side by side in one row. A button steps the preview through
 * m_Seeds over kPreviewSeeds values. The variability edit is capped at 8 characters, the other two
 * at 10.
 */
#include "effects/ui/SparkleDlg.h"

namespace {

const CEffectDlgRegistrar<CSparkleDlg> gDlgRegistrar;

constexpr int kEditChars = 10;
constexpr int kVarEditChars = 8;

}  // namespace

CSparkleDlg::CSparkleDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls({
        SettingRow(IDC_COUNT_EDIT, IDC_COUNT_SLIDER, &CSparkle::m_iNumSparkles).Limit(kEditChars),
        SettingRow(IDC_SIZE_EDIT, IDC_SIZE_SLIDER, &CSparkle::m_DiamPcent).Limit(kEditChars),
        SettingRow(IDC_VAR_EDIT, IDC_VAR_SLIDER, &CSparkle::m_Var).Limit(kVarEditChars),
        ctl::Group("Colors"),
            ctl::Row(),
                ctl::ColorSwatch(IDC_INNER_COLOR, "Inner", &m_Work.m_colInner),
                ctl::ColorSwatch(IDC_OUTER_COLOR, "Outer", &m_Work.m_colOuter),
            ctl::End(),
        ctl::End(),
        PreviewSeedButton(IDC_RANDOM, "Randomize Positions", &m_Seeds, &Preview(), kPreviewSeeds),
    });
}
