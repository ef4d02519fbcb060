/*
 * Builds the Mach Speed dialog with a single speed row inside a Speed group, and moves the
 * effect's centre to a preview click.
 */
#include "effects/ui/MachSpeedDlg.h"

namespace {

const CEffectDlgRegistrar<CMachSpeedDlg> gDlgRegistrar;

constexpr int kEditChars = 10;

}  // namespace

CMachSpeedDlg::CMachSpeedDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls({
        ctl::Group("Speed"),
            SettingRow(IDC_SPEED_EDIT, IDC_SPEED_SLIDER, &CMachSpeed::m_Speed).Limit(kEditChars),
        ctl::End(),
    });
}

// The centre's y counts downwards, the click's upwards.
void CMachSpeedDlg::OnPreviewClick(double x, double y) { m_Work.m_Center = CVec(x, -y, 0.0); }
