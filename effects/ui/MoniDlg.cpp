/*
 * Builds the Monitor dialog: line-count and line-height rows in their own groups, the line colour,
 * and a background group bound to m_Work.m_Bkg. That group holds two image-type radios, a design
 * button and a sample preview. On OK, any image type other than kImage becomes kDesign before the
 * base accept runs.
 */
#include "effects/ui/MoniDlg.h"

#include "engine/ui/BkgDesDlg.h"

namespace {

const CEffectDlgRegistrar<CMoniDlg> gDlgRegistrar;

constexpr int kLinesEditChars = 10;
constexpr int kHeightEditChars = 12;
constexpr int kSampleWidth = 96;
constexpr int kSampleHeight = 48;

}  // namespace

CMoniDlg::CMoniDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    CBkg* design = &m_Work.m_Bkg;
    BuildControls({
        ctl::Group("Number of lines"),
            SettingRow(IDC_LINES_EDIT, IDC_LINES_SLIDER, &CMonitor::m_iNumLines).Limit(kLinesEditChars),
        ctl::End(),
        ctl::Group("Line height"),
            SettingRow(IDC_HEIGHT_EDIT, IDC_HEIGHT_SLIDER, &CMonitor::m_LineHeight)
                .Format("%6.2f")
                .Limit(kHeightEditChars),
        ctl::End(),
        ctl::ColorButton(IDC_LINE_COLOR, IDC_LINE_SWATCH, "Line color...", &m_Work.m_colLine),
        ctl::Group("Background"),
            ctl::Radio(IDC_BKG_COLORS, "&Colors", &design->m_eImageType, CBkg::kDesign),
            ctl::Radio(IDC_BKG_IMAGE, "&Image", &design->m_eImageType, CBkg::kImage),
            ctl::Button(IDC_BKG_SELECT, "&Select Colors...", [this, design] { CBkgDesDlg::EditDesign(design, this); }),
            ctl::Preview(IDC_BKG_SAMPLE, kSampleWidth, kSampleHeight),
        ctl::End(),
        ctl::Text(0, "F1 for help in adjusting your monitor"),
    });
    AttachBkgGroup(this, design, kBkgIds);
}

void CMoniDlg::OnInitDialog() { ShowBkgImageType(this, m_Work.m_Bkg, kBkgIds); }

void CMoniDlg::accept()
{
    // kImage survives unchanged; every other value, including kDesign itself, leaves as kDesign.
    if (m_Work.m_Bkg.m_eImageType != CBkg::kImage)
        m_Work.m_Bkg.m_eImageType = CBkg::kDesign;
    CEffectDlgOf::accept();
}
