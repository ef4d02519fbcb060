/*
 * Lays out detail, coverage and age sliders, a border check, and a Colors group. That group holds
 * the thread colour and a background button with its preview, which paints m_Work.m_Bkg.
 */
#include "effects/ui/EmbroidDlg.h"

#include "engine/ui/BkgDesDlg.h"

namespace {

const CEffectDlgRegistrar<CEmbDlg> gDlgRegistrar;

constexpr int kSampleWidth = 60;
constexpr int kSampleHeight = 20;

}  // namespace

CEmbDlg::CEmbDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    // Age runs from 0 to CEmbroid::kMaxAge; detail and coverage take their bounds from CEmbroid's
    // own minimum and maximum.
    BuildControls({
        ctl::Text(0, "(coarse) -- detail -- (fine)"),
        ctl::Slider(IDC_DETAIL, CEmbroid::kMinTiles, CEmbroid::kMaxTiles, &m_Work.m_iNumXTiles),
        ctl::Text(0, "(min) -- Coverage -- (max)"),
        ctl::Slider(IDC_COVERAGE, CEmbroid::kMinArea, CEmbroid::kMaxArea, &m_Work.m_iAreaPcent),
        ctl::Text(0, "(new) -- Age -- (old)"),
        ctl::Slider(IDC_AGE, 0, CEmbroid::kMaxAge, &m_Work.m_iAge),
        ctl::Check(IDC_BORDERED, "Bordered", &m_Work.m_bBordered),
        ctl::Group("Colors"),
            ctl::ColorButton(IDC_THREAD_COLOR, IDC_THREAD_SWATCH, "&Thread", &m_Work.m_colFore),
            ctl::Row(),
                ctl::Button(IDC_BKG_BUTTON, "&Backgnd", [this] { OnBackground(); }),
                ctl::Preview(IDC_BKG_SAMPLE, kSampleWidth, kSampleHeight),
            ctl::End(),
        ctl::End(),
    });
    // The static_cast relies on ctl::Preview having made a CPaintArea. The painter reads
    // m_Work.m_Bkg at paint time, so it draws the current design.
    static_cast<CPaintArea*>(Item(IDC_BKG_SAMPLE))->SetPainter([this](QPainter& painter, const QRect& rect) {
        PaintBkgSample(painter, rect, m_Work.m_Bkg);
    });
}

void CEmbDlg::OnBackground()
{
    // Repaints the sample only when EditDesign returns true.
    if (CBkgDesDlg::EditDesign(&m_Work.m_Bkg, this))
        InvalidateDlgItem(this, IDC_BKG_SAMPLE);
}
