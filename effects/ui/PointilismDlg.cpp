/*
 * Builds the Pointillism dialog: five setting rows, a palette grid of CPointism::kPaletteSize
 * colours, the background rows and help text. The palette grid control is created after
 * BuildControls on the IDC_COLORFRM cell and edits m_Work.m_Palette. accept refuses an empty
 * drawing and adjusts the background type.
 */
#include "effects/ui/PointilismDlg.h"

#include "engine/ui/PaletteGridControl.h"
#include "imaging/Logger.h"

namespace {

const CEffectDlgRegistrar<CPntDlg> gDlgRegistrar;

constexpr int kEditChars = 10;

}  // namespace

CPntDlg::CPntDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls(JoinRows({
        {
            SettingRow(IDC_LINE_DEN_EDIT, IDC_LINE_DEN_SLIDER, &CPointism::m_iLineDotDen).Limit(kEditChars),
            SettingRow(IDC_LINE_RAD_EDIT, IDC_LINE_RAD_SLIDER, &CPointism::m_LineDotRad).Limit(333),
            SettingRow(IDC_FILL_DEN_EDIT, IDC_FILL_DEN_SLIDER, &CPointism::m_iFillDotDen).Limit(kEditChars),
            SettingRow(IDC_FILL_RAD_EDIT, IDC_FILL_RAD_SLIDER, &CPointism::m_FillDotRad).Limit(56),
            SettingRow(IDC_COLVAR_EDIT, IDC_COLVAR_SLIDER, &CPointism::m_ColorVar).Limit(kEditChars),
            PaletteGridRow(IDC_COLORFRM, CPointism::kPaletteSize),
            ctl::Text(0, "Click on color to change it"),
        },
        BkgGroupRows(this, &m_Work.m_Bkg, kBkgIds),
        {ctl::Text(IDC_HELP_HINT, "F1 for help with Pointillism")},
    }));
    AttachBkgGroup(this, &m_Work.m_Bkg, kBkgIds);
    // The grid's callback reports each chosen colour to OnControl as CtlEvent::ColorChosen on
    // IDC_COLORFRM.
    new CPaletteGridControl(this, IDC_COLORFRM, m_Work.m_Palette, CPointism::kPaletteSize,
                            [this] { OnControl(IDC_COLORFRM, CtlEvent::ColorChosen); });
}

void CPntDlg::OnInitDialog() { ShowBkgImageType(this, m_Work.m_Bkg, kBkgIds); }

void CPntDlg::accept()
{
    if (m_Work.m_iLineDotDen == 0 && m_Work.m_iFillDotDen == 0) {
        MsgBox("Please select a line density or\nfill density greater than zero, else\nthere is not going to be much "
               "to draw");
        return;
    }
    // kImage and kDesign are kept, and any other type becomes kDesign before the base accept.
    if (m_Work.m_Bkg.m_eImageType != CBkg::kImage)
        m_Work.m_Bkg.m_eImageType = CBkg::kDesign;
    CEffectDlgOf::accept();
}
