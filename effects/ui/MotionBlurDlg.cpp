#include "effects/ui/MotionBlurDlg.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace {

const CEffectDlgRegistrar<CMotionDlg> gDlgRegistrar;

constexpr int kEditChars = 10;

}  // namespace

CMotionDlg::CMotionDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    int* dir = &m_Work.m_eDir;
    auto radio = [dir](int value) { return ctl::Radio(IDC_DIR_FIRST + value, "", dir, value); };
    BuildControls({
        SettingRow(IDC_SPEED_EDIT, IDC_SPEED_SLIDER, &CMotionBlur::m_Speed).Format("%6.2f").Limit(kEditChars),
        // The radios stand in a square, as the directions lie.
        ctl::Column(),
            ctl::Row(), radio(1), radio(2), radio(3), ctl::End(),
            ctl::Row(), radio(8), ctl::Text(0, "Direction"), radio(4), ctl::End(),
            ctl::Row(), radio(7), radio(6), radio(5), ctl::End(),
        ctl::End(),
        ctl::Text(0, "Hit F1 for motion blur help"),
    });
    // The square's rows are containers of their own: one group makes the
    // eight radios exclusive.
    auto* directions = new QButtonGroup(this);
    for (int value = 1; value <= 8; ++value)
        if (auto* button = qobject_cast<QRadioButton*>(Item(IDC_DIR_FIRST + value)))
            directions->addButton(button);
}
