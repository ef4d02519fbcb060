/*
 * Lays out the dot size row, the palette frame and the shared background group over m_Work. It
 * then attaches the palette grid control and the background handlers to the built controls. Accept
 * turns any background type other than an image into a design.
 */
#include "effects/ui/PsycheDlg.h"

#include "engine/ui/PaletteGridControl.h"

namespace {

const CEffectDlgRegistrar<CPsyDlg> gDlgRegistrar;

constexpr int kEditChars = 10;

}  // namespace

CPsyDlg::CPsyDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls(JoinRows({
        {
            SettingRow(IDC_DOT_EDIT, IDC_DOT_SLIDER, &CPsyche::m_DotDiamPcent).Limit(kEditChars),
            ctl::Group("Click on color to change it"),
                PaletteGridRow(IDC_COLORFRM, CPsyche::kPaletteSize),
            ctl::End(),
        },
        BkgGroupRows(this, &m_Work.m_Bkg, kBkgIds),
        {ctl::Text(IDC_HELP_HINT, "Hit F1 for help with Psychedelic Art")},
    }));
    AttachBkgGroup(this, &m_Work.m_Bkg, kBkgIds);
    // A colour chosen in the grid is reported through OnControl, the same path as any other
    // control's change.
    new CPaletteGridControl(this, IDC_COLORFRM, m_Work.m_Palette, CPsyche::kPaletteSize,
                            [this] { OnControl(IDC_COLORFRM, CtlEvent::ColorChosen); });
}

void CPsyDlg::OnInitDialog() { ShowBkgImageType(this, m_Work.m_Bkg, kBkgIds); }

void CPsyDlg::accept()
{
    // Every type other than kImage is stored as kDesign before the base accept runs.
    if (m_Work.m_Bkg.m_eImageType != CBkg::kImage)
        m_Work.m_Bkg.m_eImageType = CBkg::kDesign;
    CEffectDlgOf::accept();
}
