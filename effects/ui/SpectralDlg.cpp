/*
 * Builds the Spectral Transform dialog and keeps its sliders in step with the hues in m_Work; the
 * sliders hold whole degrees in m_Pos. TakePositions copies the hues into m_Pos before
 * LoadControls shows them, both when the dialog opens and after a reset. OnControl copies every
 * position back whenever a slider moves. Two paint areas draw one band per anchor: the anchor hues
 * on the left, their new hues on the right.
 */
#include "effects/ui/SpectralDlg.h"

#include <QPainter>

#include "imaging/HsvColor.h"
#include "imaging/Utils.h"

namespace {

const CEffectDlgRegistrar<CSpecDlg> gDlgRegistrar;

constexpr int kMaxSliderHue = 359;
constexpr int kBandWidth = 40;
// With nine anchors, PaintBands gives each band 216 / 9 = 24 pixels.
constexpr int kBandsHeight = 9 * 24;

}  // namespace

CSpecDlg::CSpecDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    // Column and End bracket the slider column. The outer Row stays open until the End that
    // follows the two preview columns.
    std::vector<CtlRow> sliders{ctl::Column()};
    for (int i = 0; i < CSpectral::kNumAnchors; ++i)
        sliders.push_back(ctl::Slider(IDC_FIRST_SLIDER + i, 0, kMaxSliderHue, &m_Pos[i]));
    sliders.push_back(ctl::End());
    std::vector<CtlRow> rows{ctl::Row()};
    rows.insert(rows.end(), sliders.begin(), sliders.end());
    rows.insert(rows.end(), {
        ctl::Column(),
            ctl::Preview(IDC_ORIGINAL, kBandWidth, kBandsHeight),
            ctl::Text(0, "Original"),
        ctl::End(),
        ctl::Column(),
            ctl::Preview(IDC_TRANSFORMED, kBandWidth, kBandsHeight),
            ctl::Text(0, "Transformed"),
        ctl::End(),
        ctl::End(),
        ctl::Check(IDC_INVERT_BRIGHTNESS, "Invert brightness", &m_Work.m_bInvertBrightness),
        ctl::Check(IDC_INVERT_SATURATION, "Invert saturation", &m_Work.m_bInvertSaturation),
        ctl::Button(IDC_RESET, "Reset colors", [this] {
            // The whole working copy is replaced, both inversion flags included. m_Pos must be
            // refreshed before LoadControls, or the sliders would show the old hues.
            m_Work = CSpectral();
            TakePositions();
            LoadControls();
        }),
    });
    BuildControls(rows);
    // Item can find the paint areas only after BuildControls has created them, so the painters are
    // attached here.
    static_cast<CPaintArea*>(Item(IDC_ORIGINAL))->SetPainter([this](QPainter& painter, const QRect& rect) {
        PaintBands(painter, rect, false);
    });
    static_cast<CPaintArea*>(Item(IDC_TRANSFORMED))->SetPainter([this](QPainter& painter, const QRect& rect) {
        PaintBands(painter, rect, true);
    });
}

void CSpecDlg::TakePositions()
{
    for (int i = 0; i < CSpectral::kNumAnchors; ++i)
        m_Pos[i] = TruncToInt(m_Work.GetTransHue(i));
}

void CSpecDlg::OnInitDialog()
{
    TakePositions();
    LoadControls();
}

void CSpecDlg::OnControl(int id, CtlEvent event)
{
    // Any slider move reads all nine, so every new hue becomes whole degrees.
    if (id >= IDC_FIRST_SLIDER && id < IDC_FIRST_SLIDER + CSpectral::kNumAnchors)
        for (int i = 0; i < CSpectral::kNumAnchors; ++i)
            m_Work.SetTransHue(m_Pos[i], i);
    CEffectDlgOf::OnControl(id, event);
}

void CSpecDlg::PaintBands(QPainter& painter, const QRect& rect, bool transformed)
{
    // This is integer division, so any rows left over below the last band are not painted.
    const int band = rect.height() / CSpectral::kNumAnchors;
    for (int i = 0; i < CSpectral::kNumAnchors; ++i) {
        const double hue = transformed ? m_Work.GetTransHue(i) : m_Work.GetHueCentral(i);
        double r, g, b;
        // Full saturation and value give the pure hue. Each channel is scaled from 0..1 to 0..255
        // and truncated, so 0.5 becomes 127.
        HsvToRgb(hue, 1.0, 1.0, r, g, b);
        painter.fillRect(QRect(rect.left(), rect.top() + i * band, rect.width(), band),
                         QColor(TruncToInt(r * 255), TruncToInt(g * 255), TruncToInt(b * 255)));
    }
}
