/*
 * Builds the Klee dialog from two rows plus a help line: the stroke count with a 10-character
 * integer edit, and colour freedom with an 8-character real edit.
 */
#include "effects/ui/KleeDlg.h"

namespace {

const CEffectDlgRegistrar<CKleeDlg> gDlgRegistrar;

constexpr int kIntEditChars = 10;
constexpr int kRealEditChars = 8;

}  // namespace

CKleeDlg::CKleeDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls({
        SettingRow(IDC_STROKES_EDIT, IDC_STROKES_SLIDER, &CKlee::m_iNumStrokes).Limit(kIntEditChars),
        SettingRow(IDC_FREEDOM_EDIT, IDC_FREEDOM_SLIDER, &CKlee::m_ColFreedom).Limit(kRealEditChars),
        ctl::Text(0, "F1 for help on this dialog"),
    });
}
