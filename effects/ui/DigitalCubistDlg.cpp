/*
 * Builds the Digital Cubist dialog's three rows, all with limited edits, for rectangle count, size
 * and size variation.
 */
#include "effects/ui/DigitalCubistDlg.h"

namespace {

const CEffectDlgRegistrar<CDigiCubDlg> gDlgRegistrar;

constexpr int kEditChars = 10;
// Shared by the two real rows, so 12.5 reads " 12.50".
constexpr const char* kRealFormat = "%6.2f";

}  // namespace

CDigiCubDlg::CDigiCubDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    using E = CDigitalCubist;
    BuildControls({
        SettingRow(IDC_NUM_RECTANGLES_EDIT, IDC_NUM_RECTANGLES_SLIDER, &E::m_iNumRectangles).Limit(kEditChars),
        SettingRow(IDC_RECT_SIZE_EDIT, IDC_RECT_SIZE_SLIDER, &E::m_RectSizePcent).Format(kRealFormat).Limit(kEditChars),
        SettingRow(IDC_SIZE_VAR_EDIT, IDC_SIZE_VAR_SLIDER, &E::m_RectSizeVar).Format(kRealFormat).Limit(kEditChars),
    });
}
