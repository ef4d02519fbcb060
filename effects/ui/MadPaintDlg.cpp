/*
 * Builds the Mad Painter dialog from four stroke rows joined with the shared background rows, then
 * passes the same m_Bkg and kBkgIds to AttachBkgGroup. OnInitDialog shows the stored image type,
 * and a preview click sets m_Posx and m_Posy as given.
 */
#include "effects/ui/MadPaintDlg.h"

namespace {

const CEffectDlgRegistrar<CMadDlg> gDlgRegistrar;

}  // namespace

CMadDlg::CMadDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls(JoinRows({
        {
            SettingRow(IDC_NUM_STROKES_EDIT, IDC_NUM_STROKES_SLIDER, &CMadPaint::m_iNumStrokes).Limit(10),
            SettingRow(IDC_WIDTH_EDIT, IDC_WIDTH_SLIDER, &CMadPaint::m_AvgWidth).Limit(12),
            SettingRow(IDC_LENGTH_EDIT, IDC_LENGTH_SLIDER, &CMadPaint::m_StrokeLength).Limit(12),
            SettingRow(IDC_MADNESS_EDIT, IDC_MADNESS_SLIDER, &CMadPaint::m_Madness).Limit(10),
        },
        BkgGroupRows(this, &m_Work.m_Bkg, kBkgIds),
    }));
    AttachBkgGroup(this, &m_Work.m_Bkg, kBkgIds);
}

void CMadDlg::OnInitDialog() { ShowBkgImageType(this, m_Work.m_Bkg, kBkgIds); }

void CMadDlg::OnPreviewClick(double x, double y)
{
    m_Work.m_Posx = x;
    m_Work.m_Posy = y;
}
