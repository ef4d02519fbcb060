/*
 * Builds the Tinted Negative dialog: three unbound real pairs for the selection's hue, saturation
 * and value, a swatch painted from m_Work.m_HsvColor, the tint button and a colorise button.
 * OnInitDialog loads the pairs from m_HsvColor. Slider moves and OK write all three values back
 * through TakeSelection, and the swatch repaints after each slider move.
 */
#include "effects/ui/NegativeDlg.h"

#include <QPainter>

#include "imaging/Logger.h"

namespace {

const CEffectDlgRegistrar<CNegDlg> gDlgRegistrar;

constexpr int kHueEditChars = 33;
constexpr int kEditChars = 22;
constexpr int kSwatchSide = 40;

}  // namespace

CNegDlg::CNegDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls({
        ctl::Group("Select color to get tint"),
            ctl::RealPair(IDC_HUE_EDIT, IDC_HUE_SLIDER, "Hue Selection", 0.0, 359.9999).Format("%6.1f").Limit(kHueEditChars),
            ctl::RealPair(IDC_SAT_EDIT, IDC_SAT_SLIDER, "Saturation Selection", 0.0, 1.0).Format("%6.3f").Limit(kEditChars),
            ctl::RealPair(IDC_VAL_EDIT, IDC_VAL_SLIDER, "Value Selection", 0.0, 1.0).Format("%6.3f").Limit(kEditChars),
            ctl::Preview(IDC_SELECTION_SWATCH, kSwatchSide, kSwatchSide),
        ctl::End(),
        ctl::ColorButton(IDC_TINT_BUTTON, IDC_TINT_SWATCH, "Select Tint...", &m_Work.m_colTint),
        ctl::Button(IDC_COLORISE, "Set to colorise", [this] {
            // The sliders stay: a later move or OK takes them again.
            m_Work.m_HsvColor.Reset();
            // After the reset the tint is pure red, and LoadControls refreshes the bound controls
            // before the prompt appears.
            m_Work.m_colTint = RGB(255, 0, 0);
            LoadControls();
            update();
            MsgBox("Now choose the tint you want");
        }),
        ctl::Text(0, "F1 for help with tinted negative settings"),
    });
    static_cast<CPaintArea*>(Item(IDC_SELECTION_SWATCH))->SetPainter([this](QPainter& painter, const QRect& rect) {
        // The colour is read at paint time, so it always shows the last TakeSelection or reset.
        const COLORREF c = m_Work.m_HsvColor.GetColorRef();
        painter.fillRect(rect, QColor(GetRValue(c), GetGValue(c), GetBValue(c)));
    });
}

void CNegDlg::OnInitDialog()
{
    // Hue is built with a range of 0 to 359.9999, and saturation and value with 0 to 1.
    RealPairOf(IDC_HUE_EDIT)->SetVal(m_Work.m_HsvColor.GetHue());
    RealPairOf(IDC_SAT_EDIT)->SetVal(m_Work.m_HsvColor.GetSat());
    RealPairOf(IDC_VAL_EDIT)->SetVal(m_Work.m_HsvColor.GetVal());
}

void CNegDlg::TakeSelection()
{
    m_Work.m_HsvColor.SetHsv(RealPairOf(IDC_HUE_EDIT)->GetVal(), RealPairOf(IDC_SAT_EDIT)->GetVal(),
                             RealPairOf(IDC_VAL_EDIT)->GetVal());
}

void CNegDlg::OnControl(int id, CtlEvent event)
{
    // A slider move takes all three; typing changes only its own pair.
    if (event == CtlEvent::Scrolled && (id == IDC_HUE_EDIT || id == IDC_SAT_EDIT || id == IDC_VAL_EDIT)) {
        // The swatch repaints only for Scrolled events on one of the three pair ids; the base
        // OnControl still runs for every event.
        TakeSelection();
        Item(IDC_SELECTION_SWATCH)->update();
    }
    CEffectDlgOf::OnControl(id, event);
}

void CNegDlg::accept()
{
    // Typed values that no slider moved are taken here, before the base accept.
    TakeSelection();
    CEffectDlgOf::accept();
}
