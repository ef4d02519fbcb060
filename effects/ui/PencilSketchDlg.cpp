/*
 * Builds the Pencil Sketch dialog from four setting rows, each pairing an edit and a slider with a
 * CPencilSketch member and sharing the kEditChars limit.
 */
#include "effects/ui/PencilSketchDlg.h"

namespace {

const CEffectDlgRegistrar<CPencilSketchDlg> gDlgRegistrar;

constexpr int kEditChars = 10;

}  // namespace

CPencilSketchDlg::CPencilSketchDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls({
        SettingRow(IDC_THRESH_EDIT, IDC_THRESH_SLIDER, &CPencilSketch::m_iThresh).Limit(kEditChars),
        SettingRow(IDC_LIMIT_EDIT, IDC_LIMIT_SLIDER, &CPencilSketch::m_iLimit).Limit(kEditChars),
        SettingRow(IDC_SIZE_EDIT, IDC_SIZE_SLIDER, &CPencilSketch::m_iSize).Limit(kEditChars),
        SettingRow(IDC_FILL_EDIT, IDC_FILL_SLIDER, &CPencilSketch::m_FillPcent).Limit(kEditChars),
    });
}
