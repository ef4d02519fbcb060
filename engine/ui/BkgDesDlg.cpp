/*
 * Runs the background designer on m_Bkg: six radios choose the geometry, two colour buttons and
 * the size pairs bind straight to members, and a sample panel repaints from m_Bkg after every
 * control event. The ripple and angle pairs are not bound to members: OnInitDialog seeds them from
 * the design, and OnControl writes their values back through SetRippleFreq and SetDegsAngle. A
 * left click on the sample moves the design's centre to the click's fraction of the panel.
 * EditDesign copies a design in, runs the dialog modally and copies it back only on OK.
 * OnInitDialog reads m_iMode, so the mode must be set before the dialog runs.
 */
#include "engine/ui/BkgDesDlg.h"

#include <utility>

#include <QMouseEvent>
#include <QPainter>

#include "imaging/AppServices.h"
#include "imaging/DADC.h"
#include "imaging/ui/CanvasImage.h"

namespace {

// The designer's sample panel, in pixels; PaintBkgSample renders at whatever size the panel
// actually has.
constexpr int kSampleWidth = 160;
constexpr int kSampleHeight = 120;
// Character limits of the size edits and the angle edit.
constexpr int kSizeEditChars = 100;
constexpr int kAngleEditChars = 10;

// Index i is the label of the radio that sets the geometry to i, so the order must follow the
// geometry values 0 to 5.
const char* const kGeometryNames[] = {"Single solid color", "Left-right shading", "Top-bottom shading",
                                      "Circular shading",   "Elliptical shading", "Tilted shading"};

// The centre hint is shown only for the two geometries that use a centre.
bool HasCentre(int geometry)
{
    return geometry == CBkg::kCircular || geometry == CBkg::kElliptical;
}

}  // namespace

// Renders the design into an offscreen canvas of the rect's size, with its own origin at 0,0, and
// then draws that canvas at the rect's top-left corner.
void PaintBkgSample(QPainter& painter, const QRect& rect, const CBkg& design)
{
    // An empty or negative rect draws nothing and never builds a canvas of that size.
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    CDADC canvas(SIZE(rect.width(), rect.height()));
    const RECT whole(0, 0, rect.width(), rect.height());
    design.DrawIntoDC(canvas.m_pDC, &whole);
    painter.drawImage(rect.topLeft(), CanvasToImage(canvas));
}

CBkgDesDlg::CBkgDesDlg(QWidget* parent) : CTableDialog(parent)
{
    setWindowTitle("Background designer");
    // All six radios write the same int, each with its own value, so exactly one value is stored
    // at a time.
    int* geometry = &m_Bkg.m_Geom;
    BuildControls({
        ctl::Text(IDC_HEADING, "Choose colors and gradients for shading a background"),
        ctl::Row(),
            ctl::Column(),
                ctl::Radio(IDC_GEOMETRY_FIRST + 0, kGeometryNames[0], geometry, 0),
                ctl::Radio(IDC_GEOMETRY_FIRST + 1, kGeometryNames[1], geometry, 1),
                ctl::Radio(IDC_GEOMETRY_FIRST + 2, kGeometryNames[2], geometry, 2),
                ctl::Radio(IDC_GEOMETRY_FIRST + 3, kGeometryNames[3], geometry, 3),
                ctl::Radio(IDC_GEOMETRY_FIRST + 4, kGeometryNames[4], geometry, 4),
                ctl::Radio(IDC_GEOMETRY_FIRST + 5, kGeometryNames[5], geometry, 5),
            ctl::End(),
            ctl::Column(),
                ctl::Preview(IDC_SAMPLE, kSampleWidth, kSampleHeight),
                ctl::Text(IDC_CENTER_HINT, "Click in image to set center"),
            ctl::End(),
        ctl::End(),
        ctl::Row(),
            ctl::ColorButton(IDC_COLOR1, IDC_COLOR1_SWATCH, "Color &1", &m_Bkg.m_Col1),
            ctl::ColorButton(IDC_COLOR2, IDC_COLOR2_SWATCH, "Color &2", &m_Bkg.m_Col2),
            ctl::Button(IDC_SWAP, "&Swap Colors", [this] { OnSwapColors(); }),
        ctl::End(),
        ctl::Group("Ripple Frequency"),
            ctl::RealPair(IDC_RIPPLE_EDIT, IDC_RIPPLE_SLIDER, nullptr, 0.0, CBkg::kMaxRippleFreq),
        ctl::End(),
        ctl::Group("Tilt Angle"),
            ctl::RealPair(IDC_ANGLE_EDIT, IDC_ANGLE_SLIDER, nullptr, -CBkg::kMaxDegsAngle, CBkg::kMaxDegsAngle)
                .Limit(kAngleEditChars),
        ctl::End(),
        ctl::Group("New image size", IDC_SIZE_GROUP),
            ctl::IntPair(IDC_WIDTH_EDIT, IDC_WIDTH_SLIDER, "Width", &m_iWidth, kMinImageSide, kMaxImageSide)
                .Limit(kSizeEditChars),
            ctl::IntPair(IDC_HEIGHT_EDIT, IDC_HEIGHT_SLIDER, "Height", &m_iHeight, kMinImageSide, kMaxImageSide)
                .Limit(kSizeEditChars),
        ctl::End(),
    });
    AddButtonBox(true);
    // Colour 2 and the ripple edit are greyed for the flat geometry; the angle edit is enabled
    // only for the tilted one.
    EnableWhen({IDC_COLOR2, IDC_RIPPLE_EDIT}, [this] { return m_Bkg.m_Geom != CBkg::kFlat; });
    EnableWhen({IDC_ANGLE_EDIT}, [this] { return m_Bkg.m_Geom == CBkg::kTilted; });
    auto* sample = static_cast<CPaintArea*>(Item(IDC_SAMPLE));
    // The painter captures this and reads m_Bkg on each paint, so the sample always shows the
    // current working design.
    sample->SetPainter([this](QPainter& painter, const QRect& rect) { PaintBkgSample(painter, rect, m_Bkg); });
    // Routes the sample's mouse events through eventFilter below.
    sample->installEventFilter(this);
}

// A null design returns false without opening the dialog. The dialog is left in mode 0, so the
// size group stays hidden.
bool CBkgDesDlg::EditDesign(CBkg* design, QWidget* parent)
{
    if (!design)
        return false;
    CBkgDesDlg dialog(parent);
    dialog.m_Bkg = *design;
    if (dialog.exec() != QDialog::Accepted)
        return false;
    *design = dialog.m_Bkg;
    return true;
}

void CBkgDesDlg::OnInitDialog()
{
    // The two real pairs hold their own values, started from the design.
    RealPairOf(IDC_RIPPLE_EDIT)->SetVal(m_Bkg.m_RippleFreq);
    RealPairOf(IDC_ANGLE_EDIT)->SetVal(m_Bkg.m_DegsAngle);
    // Mode 1 swaps the caption, hides the heading and shows the width and height group; mode 0
    // does the reverse.
    if (m_iMode == kNewGradientImage)
        setWindowTitle("New Gradient Image Parameters");
    ShowDlgItem(this, IDC_HEADING, m_iMode != kNewGradientImage);
    ShowDlgItem(this, IDC_SIZE_GROUP, m_iMode == kNewGradientImage);
}

void CBkgDesDlg::OnControl(int id, CtlEvent event)
{
    // The two unbound pairs are copied into the design before the base handler runs, so the
    // enabling rules and the repaint see the new values.
    if (id == IDC_RIPPLE_EDIT)
        m_Bkg.SetRippleFreq(RealPairOf(IDC_RIPPLE_EDIT)->GetVal());
    else if (id == IDC_ANGLE_EDIT)
        m_Bkg.SetDegsAngle(RealPairOf(IDC_ANGLE_EDIT)->GetVal());
    CTableDialog::OnControl(id, event);
    // Every control event, radios and colours included, redraws the sample.
    InvalidateDlgItem(this, IDC_SAMPLE);
}

void CBkgDesDlg::OnEnablingUpdated()
{
    // Called after each enabling pass, so the hint follows the geometry as the radios change.
    ShowDlgItem(this, IDC_CENTER_HINT, HasCentre(m_Bkg.m_Geom));
}

void CBkgDesDlg::OnHelp()
{
    AppServices().ShowHelp("HIDD_BKG_DES_DLG");
}

void CBkgDesDlg::OnSwapColors()
{
    // LoadControls is needed afterwards because the colour buttons show what the members held
    // before the swap.
    std::swap(m_Bkg.m_Col1, m_Bkg.m_Col2);
    LoadControls();
}

bool CBkgDesDlg::eventFilter(QObject* watched, QEvent* event)
{
    // Only left presses on the sample act here; the event still goes on to the base filter and is
    // not consumed.
    if (watched == Item(IDC_SAMPLE) && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::LeftButton)
            OnSampleClick(press->position().toPoint());
    }
    return CTableDialog::eventFilter(watched, event);
}

void CBkgDesDlg::OnSampleClick(const QPoint& pos)
{
    const QWidget* sample = Item(IDC_SAMPLE);
    // Stores the click as a fraction of the panel: a click at (80, 60) on a 160 by 120 sample
    // gives the centre (0.5, 0.5, 0). The click is taken for any geometry.
    m_Bkg.m_Center = CVec(static_cast<double>(pos.x()) / sample->width(),
                          static_cast<double>(pos.y()) / sample->height(), 0.0);
    InvalidateDlgItem(this, IDC_SAMPLE);
}
