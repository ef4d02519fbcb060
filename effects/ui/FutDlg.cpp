/*
 * Builds the Futurist settings dialog from three edit-and-slider rows bound to CFuturist fields,
 * each edit limited to 11 characters, and registers it at static initialization.
 */
#include "effects/ui/FutDlg.h"

namespace {

const CEffectDlgRegistrar<CFutDlg> gDlgRegistrar;

constexpr int kEditChars = 11;

}  // namespace

CFutDlg::CFutDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls({
        SettingRow(IDC_FEATURE_EDIT, IDC_FEATURE_SLIDER, &CFuturist::m_FeatureSize).Limit(kEditChars),
        SettingRow(IDC_FREEDOM_EDIT, IDC_FREEDOM_SLIDER, &CFuturist::m_ColFreedom).Limit(kEditChars),
        SettingRow(IDC_TRIANGLES_EDIT, IDC_TRIANGLES_SLIDER, &CFuturist::m_Triangles).Limit(kEditChars),
    });
}
