/*
 * Lets the user set the Web Fader's fade colour in three ways: as hex text, with the colour
 * button, or by dragging from the pick area to any pixel on screen. The hex box, swatch and
 * preview are kept in step. Each way writes m_Work.m_colFade and then refreshes the other views. A
 * hex edit goes through ReadHexText and ShowFadeColor, the button through ShowHexText, and a drag
 * through both Show methods. A drag starts with a left press inside the pick area and grabs the
 * mouse. It ends on the left release or when the screen cannot be read.
 */
#include "effects/ui/WebFadeDlg.h"

#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>

#include "imaging/ColorMath.h"
#include "imaging/Logger.h"

namespace {

const CEffectDlgRegistrar<CFadeDlg> gDlgRegistrar;

constexpr COLORREF kWhite = RGB(255, 255, 255);

// What a filter spec that does not mix is shown with.
CMixSpec FadingVignette()
{
    // With margin 40 and sharpness 70, MakeMixMask makes an ellipse 40% of each side of the canvas
    // with softness 30, e.g. 320 x 240 on an 800 x 600 canvas.
    CMixSpec mix;
    mix.m_eMixGeom = MIX_ELLIPTICAL_VIGNETTE;
    mix.m_iSharp = 70;
    mix.m_iMargin = 40;
    return mix;
}

}  // namespace

CFadeDlg::CFadeDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls({
        ctl::Group("WEB Fade color", IDC_FADE_GROUP),
            ctl::Edit(IDC_HEX_EDIT, nullptr, &m_csHex).Limit(kHexEditChars),
            ctl::ColorButton(IDC_CHOOSE, IDC_SWATCH, "Choose...", &m_Work.m_colFade),
            ctl::Text(IDC_PICK_AREA, "Drag from here to the color you want"),
        ctl::End(),
    });
    if (auto* pickArea = qobject_cast<QLabel*>(Item(IDC_PICK_AREA))) {
        pickArea->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        pickArea->setCursor(Qt::CrossCursor);
    }
    // Only the preview's copy of the mix changes here: the filter spec
    // gets it on OK, so Cancel leaves it as it was.
    if (spec && spec->m_MixSpec.m_eMixGeom == MIX_OFF)
        Preview().SetMixSpec(FadingVignette());
}

void CFadeDlg::OnInitDialog() { ShowHexText(); }

void CFadeDlg::ShowHexText()
{
    // LoadControls pushes the new text into the edit box; without it the box would keep showing
    // the old colour.
    ColorToHexText(m_csHex, m_Work.m_colFade);
    LoadControls();
}

void CFadeDlg::ReadHexText()
{
    std::string text = m_csHex;
    m_Work.m_colFade = HexTextToColor(text);
}

void CFadeDlg::ShowFadeColor()
{
    PaintColorRect(this, IDC_SWATCH, m_Work.m_colFade);
    Preview().Invalidate();
}

void CFadeDlg::OnControl(int id, CtlEvent event)
{
    // Only a finished edit is turned into a colour. The colour button is bound to m_colFade in the
    // constructor, so after ColorChosen only the hex text lags behind.
    if (id == IDC_HEX_EDIT && event == CtlEvent::EditDone) {
        ReadHexText();
        ShowFadeColor();
    } else if (id == IDC_CHOOSE && event == CtlEvent::ColorChosen) {
        ShowHexText();
    }
    // Every event, handled here or not, still reaches the base class.
    CEffectDlgOf::OnControl(id, event);
}

void CFadeDlg::accept()
{
    // Text typed without an EditDone is still taken as the colour before the base class accepts.
    ReadHexText();
    CEffectDlgOf::accept();
}

// ---- picking a colour from the screen ----

const char* CFadeDlg::ReadScreenColor(const QPoint& globalPos, COLORREF* colour) const
{
    *colour = kWhite;
    QScreen* screen = QGuiApplication::screenAt(globalPos);
    if (!screen)
        return "Could not create screen DC";
    // The global point is made relative to the screen it lies on before the one-pixel grab.
    const QPoint at = globalPos - screen->geometry().topLeft();
    const QImage pixel = screen->grabWindow(0, at.x(), at.y(), 1, 1).toImage();
    if (pixel.isNull())
        return "Could not create DISPLAY DC";
    const QRgb rgb = pixel.pixel(0, 0);
    *colour = RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
    return nullptr;
}

void CFadeDlg::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    const POINT at(pos.x(), pos.y());
    if (event->button() == Qt::LeftButton && IsPointInDlgItem(this, &at, IDC_PICK_AREA)) {
        m_bPicking = true;
        // The drag starts from the current colour, so moves over that same colour change nothing.
        m_colLastPicked = m_Work.m_colFade;
        // While the mouse is grabbed, move and release events keep coming to the dialog even when
        // the pointer is outside it.
        grabMouse(Qt::CrossCursor);
        return;
    }
    CEffectDlgOf::mousePressEvent(event);
}

void CFadeDlg::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_bPicking) {
        CEffectDlgOf::mouseMoveEvent(event);
        return;
    }
    COLORREF picked = kWhite;
    if (const char* failure = ReadScreenColor(event->globalPosition().toPoint(), &picked)) {
        // The drag ends with the message, so that it shows once rather than
        // at every move.
        EndPicking();
        gLogger.Log(0, "%s", failure);
    }
    // Moves that stay on the same colour are skipped, which saves redrawing the hex box, swatch
    // and preview on every pixel.
    if (picked == m_colLastPicked)
        return;
    m_colLastPicked = picked;
    m_Work.m_colFade = picked;
    ShowHexText();
    ShowFadeColor();
}

void CFadeDlg::mouseReleaseEvent(QMouseEvent* event)
{
    // Only the left button ends a drag; other releases go to the base class.
    if (m_bPicking && event->button() == Qt::LeftButton) {
        EndPicking();
        return;
    }
    CEffectDlgOf::mouseReleaseEvent(event);
}

void CFadeDlg::EndPicking()
{
    m_bPicking = false;
    releaseMouse();
}
