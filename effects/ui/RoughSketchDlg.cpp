/*
 * Builds the Rough Sketch dialog from two groups of four setting rows, one for dark areas and one
 * for light, plus two colour buttons and the shared background group, all over m_Work. Accept
 * refuses to close when there are no strokes at all.
 */
#include "effects/ui/RoughSketchDlg.h"

#include "imaging/Logger.h"

namespace {

const CEffectDlgRegistrar<CCharDlg> gDlgRegistrar;

}  // namespace

CCharDlg::CCharDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls(JoinRows({
        {
            ctl::Group("Dark Areas"),
                SettingRow(IDC_STROKES0_EDIT, IDC_STROKES0_SLIDER, &CRoughSketch::m_iStrokes0),
                SettingRow(IDC_DIR0_EDIT, IDC_DIR0_SLIDER, &CRoughSketch::m_iDir0),
                SettingRow(IDC_AREA0_EDIT, IDC_AREA0_SLIDER, &CRoughSketch::m_AreaPcent0).Format("%6.1f"),
                SettingRow(IDC_LENGTH0_EDIT, IDC_LENGTH0_SLIDER, &CRoughSketch::m_LengthPcent0).Format("%6.1f"),
            ctl::End(),
            ctl::Group("Light Areas"),
                SettingRow(IDC_STROKES1_EDIT, IDC_STROKES1_SLIDER, &CRoughSketch::m_iStrokes1),
                SettingRow(IDC_DIR1_EDIT, IDC_DIR1_SLIDER, &CRoughSketch::m_iDir1),
                SettingRow(IDC_AREA1_EDIT, IDC_AREA1_SLIDER, &CRoughSketch::m_AreaPcent1).Format("%6.1f"),
                SettingRow(IDC_LENGTH1_EDIT, IDC_LENGTH1_SLIDER, &CRoughSketch::m_LengthPcent1).Format("%6.1f"),
            ctl::End(),
            ctl::ColorButton(IDC_DARK_COLOR, IDC_DARK_SWATCH, "Dark...", &m_Work.m_col0),
            ctl::ColorButton(IDC_BRIGHT_COLOR, IDC_BRIGHT_SWATCH, "Bright...", &m_Work.m_col1),
        },
        BkgGroupRows(this, &m_Work.m_Bkg, kBkgIds),
    }));
    // Attaches the background group's handlers to the controls that BuildControls has just
    // created.
    AttachBkgGroup(this, &m_Work.m_Bkg, kBkgIds);
}

void CCharDlg::OnInitDialog() { ShowBkgImageType(this, m_Work.m_Bkg, kBkgIds); }

void CCharDlg::accept()
{
    // Either count alone may be 0; only when both are 0 does the dialog stay open with the
    // message.
    if (m_Work.m_iStrokes0 == 0 && m_Work.m_iStrokes1 == 0) {
        MsgBox("You need at least some strokes!");
        return;
    }
    CEffectDlgOf::accept();
}
