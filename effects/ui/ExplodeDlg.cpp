/*
 * Lays out start and end colour controls, the shared background rows, then tracer number, length,
 * width and gravity rows. A colour button is disabled while its from-image box is ticked, and a
 * preview click sets the centre.
 */
#include "effects/ui/ExplodeDlg.h"

namespace {

const CEffectDlgRegistrar<CExpDlg> gDlgRegistrar;

constexpr int kLengthChars = 12;
constexpr int kWidthChars = 6;

}  // namespace

CExpDlg::CExpDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    // The background rows sit between the colour controls and the tracer rows. kBkgIds here is
    // 1021 to 1024, because 1017, the sample id in the other dialogs, is IDC_GRAV_EDIT in this
    // one.
    BuildControls(JoinRows({
        {
            ctl::Check(IDC_START_FROM_IMAGE, "Start from Image", &m_Work.m_bStartIsImage),
            ctl::ColorButton(IDC_START_COLOR, IDC_START_SWATCH, "Start Color", &m_Work.m_colStart),
            ctl::Check(IDC_END_FROM_IMAGE, "End from Image", &m_Work.m_bEndIsImage),
            ctl::ColorButton(IDC_END_COLOR, IDC_END_SWATCH, "End Color", &m_Work.m_colEnd),
        },
        BkgGroupRows(this, &m_Work.m_Bkg, kBkgIds),
        {
            SettingRow(IDC_NUM_EDIT, IDC_NUM_SLIDER, &CExplode::m_iNumTracers),
            SettingRow(IDC_LENGTH_EDIT, IDC_LENGTH_SLIDER, &CExplode::m_TracerSize)
                .Format("%6.2f")
                .Limit(kLengthChars),
            SettingRow(IDC_WIDTH_EDIT, IDC_WIDTH_SLIDER, &CExplode::m_TracerWide).Format("%6.2f").Limit(kWidthChars),
            SettingRow(IDC_GRAV_EDIT, IDC_GRAV_SLIDER, &CExplode::m_iGrav),
        },
    }));
    AttachBkgGroup(this, &m_Work.m_Bkg, kBkgIds);
    // Each predicate reads the tick box's bool in m_Work, so ticking "Start from Image" greys out
    // the start colour button.
    EnableWhen({IDC_START_COLOR}, [this] { return !m_Work.m_bStartIsImage; });
    EnableWhen({IDC_END_COLOR}, [this] { return !m_Work.m_bEndIsImage; });
}

void CExpDlg::OnInitDialog() { ShowBkgImageType(this, m_Work.m_Bkg, kBkgIds); }

// x and y go straight into the centre vector with z set to 0.0; their range is whatever the
// preview passes in.
void CExpDlg::OnPreviewClick(double x, double y) { m_Work.m_colCenter = CVec(x, y, 0.0); }
