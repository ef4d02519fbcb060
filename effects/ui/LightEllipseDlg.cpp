/*
 * Builds the Ellipse of Light dialog: three edit-and-slider rows, then a row holding a lighting
 * button and a sample preview of m_Work.m_Bkg. The button opens the design editor and repaints the
 * sample when that returns true. A click on the main preview sets the ellipse centre in
 * m_Work.m_Center.
 */
#include "effects/ui/LightEllipseDlg.h"

#include "engine/ui/BkgDesDlg.h"

namespace {

const CEffectDlgRegistrar<CLightEllipseDlg> gDlgRegistrar;

constexpr int kEditChars = 10;
constexpr int kSampleWidth = 120;
constexpr int kSampleHeight = 60;

}  // namespace

CLightEllipseDlg::CLightEllipseDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls({
        SettingRow(IDC_HRADIUS_EDIT, IDC_HRADIUS_SLIDER, &CLightEllipse::m_HRadiusPcent).Limit(kEditChars),
        SettingRow(IDC_VRADIUS_EDIT, IDC_VRADIUS_SLIDER, &CLightEllipse::m_VRadiusPcent).Limit(kEditChars),
        SettingRow(IDC_WIDTH_EDIT, IDC_WIDTH_SLIDER, &CLightEllipse::m_WidthPcent).Limit(kEditChars),
        ctl::Row(),
            ctl::Button(IDC_LIGHTING, "Colored Lighting...", [this] { OnLighting(); }),
            ctl::Preview(IDC_LIGHTING_SAMPLE, kSampleWidth, kSampleHeight),
        ctl::End(),
    });
    // The cast takes the control made by ctl::Preview above as a CPaintArea. Its painter reads
    // m_Work.m_Bkg at paint time, so the sample follows later edits.
    static_cast<CPaintArea*>(Item(IDC_LIGHTING_SAMPLE))->SetPainter([this](QPainter& painter, const QRect& rect) {
        PaintBkgSample(painter, rect, m_Work.m_Bkg);
    });
}

// The centre's y counts downwards, the click's upwards.
void CLightEllipseDlg::OnPreviewClick(double x, double y) { m_Work.m_Center = CVec(x, -y, 0.0); }

void CLightEllipseDlg::OnLighting()
{
    // The sample is invalidated only when EditDesign returns true; otherwise it is left as drawn.
    if (CBkgDesDlg::EditDesign(&m_Work.m_Bkg, this))
        InvalidateDlgItem(this, IDC_LIGHTING_SAMPLE);
}
