/*
 * Builds the dialog for CRorsch: an inked area row, two radio buttons choosing the kept side, a
 * foreground colour button, and a background button beside a painted sample. The sample paints
 * m_Work.m_Bkg on each repaint, and OnBackground invalidates it after the design is edited.
 */
#include "effects/ui/RorschDlg.h"

#include "engine/ui/BkgDesDlg.h"

namespace {

const CEffectDlgRegistrar<CRorDlg> gDlgRegistrar;

constexpr int kEditChars = 10;
constexpr int kSampleWidth = 120;
constexpr int kSampleHeight = 60;

}  // namespace

CRorDlg::CRorDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    int* side = &m_Work.m_iSide;
    BuildControls({
        ctl::Group("Black Area"),
            SettingRow(IDC_AREA_EDIT, IDC_AREA_SLIDER, &CRorsch::m_iAreaPcent).Limit(kEditChars),
        ctl::End(),
        ctl::Group("Keep which side of the image?"),
            ctl::Radio(IDC_LEFT, "Left", side, CRorsch::kLeft),
            ctl::Radio(IDC_RIGHT, "Right", side, CRorsch::kRight),
        ctl::End(),
        ctl::ColorButton(IDC_FORE_BUTTON, IDC_FORE_SWATCH, "&Foreground...", &m_Work.m_colFore),
        ctl::Group("Background"),
            ctl::Row(),
                ctl::Button(IDC_BKG_BUTTON, "&Background...", [this] { OnBackground(); }),
                ctl::Preview(IDC_BKG_SAMPLE, kSampleWidth, kSampleHeight),
            ctl::End(),
        ctl::End(),
        ctl::Text(0, "F1 for help with Didevov Duzevirad"),
    });
    static_cast<CPaintArea*>(Item(IDC_BKG_SAMPLE))->SetPainter([this](QPainter& painter, const QRect& rect) {
        PaintBkgSample(painter, rect, m_Work.m_Bkg);
    });
}

void CRorDlg::OnBackground()
{
    // The sample is invalidated only when EditDesign returns true.
    if (CBkgDesDlg::EditDesign(&m_Work.m_Bkg, this))
        InvalidateDlgItem(this, IDC_BKG_SAMPLE);
}
