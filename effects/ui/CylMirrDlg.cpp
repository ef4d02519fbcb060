/*
 * Builds the Cylindrical Mirror dialog's radius, border and colour controls, and writes a click on
 * the preview into the working copy's centre.
 */
#include "effects/ui/CylMirrDlg.h"

namespace {

const CEffectDlgRegistrar<CCylMirrDlg> gDlgRegistrar;

constexpr int kBorderEditChars = 9;

}  // namespace

CCylMirrDlg::CCylMirrDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls({
        SettingRow(IDC_RADIUS_EDIT, IDC_RADIUS_SLIDER, &CCylMirr::m_RadiusPcent).Format("%6.2f"),
        SettingRow(IDC_BORDER_EDIT, IDC_BORDER_SLIDER, &CCylMirr::m_BorderPcent)
            .Format("%6.2f")
            .Limit(kBorderEditChars),
        ctl::ColorButton(IDC_COLOR_BUTTON, IDC_COLOR_SWATCH, "&Border Color", &m_Work.m_colBorder),
    });
}

// The click's x and y become the centre, with z set to zero.
void CCylMirrDlg::OnPreviewClick(double x, double y) { m_Work.m_Center = CVec(x, y, 0.0); }
