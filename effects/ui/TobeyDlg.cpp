/*
 * Builds the Tobey dialog from two slider rows and three colour buttons bound to m_Work. There are
 * no overrides, so the base dialog handles every event.
 */
#include "effects/ui/TobeyDlg.h"

namespace {

const CEffectDlgRegistrar<CTobeyDlg> gDlgRegistrar;

constexpr int kEditChars = 10;

}  // namespace

CTobeyDlg::CTobeyDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    // In the labels, "&" marks the keyboard mnemonic letter, as usual in Qt.
    BuildControls({
        SettingRow(IDC_MARKS_EDIT, IDC_MARKS_SLIDER, &CTobey::m_iNumMarks).Limit(kEditChars),
        SettingRow(IDC_AREA_EDIT, IDC_AREA_SLIDER, &CTobey::m_iAreaPcent).Limit(kEditChars),
        ctl::ColorButton(IDC_MARK_COLOR, IDC_MARK_SWATCH, "&Mark", &m_Work.m_colMarks),
        ctl::ColorButton(IDC_BKG1_COLOR, IDC_BKG1_SWATCH, "Background &1", &m_Work.m_colBkg1),
        ctl::ColorButton(IDC_BKG2_COLOR, IDC_BKG2_SWATCH, "Background &2", &m_Work.m_colBkg2),
    });
}
