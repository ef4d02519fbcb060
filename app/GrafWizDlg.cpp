/*
 * Runs the picture adjustment wizard: each step's dialog is shown on the previous step's result,
 * and the last step's result goes back to the caller. RunGraphicsWizard keeps one entry per stage,
 * the caller's input first, and frees results as the user goes back or cancels. The step dialogs
 * share a base that shows the source and result pictures and the Back, Next and Cancel buttons.
 * The base owns the result image until the runner takes it with TakeNewImage, and it records how
 * the dialog ended. The brightness and crop steps build their results themselves; the rotation
 * step previews on a small copy, and the runner turns the full image.
 */
#include "app/GrafWizDlg.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "imaging/DADC.h"
#include "imaging/Geometry.h"
#include "imaging/Logger.h"
#include "imaging/Utils.h"
#include "imaging/ui/CanvasImage.h"

namespace {

// Width of the copy the rotation step previews on, whatever the image's own width.
constexpr int kRotationPreviewWidth = 300;
const QColor kPictureGrey(130, 130, 130);
constexpr const char* kCropFirstText = "Drag over the left hand image to see the selection in the right hand image.";

// A step's dialog run on its image; the dialog's command comes back and,
// with Next, the step edited.
eWizCmd RunStepDialog(CGrafWizStepDlg& dlg, const char* name)
{
    dlg.exec();
    // Back and Cancel have already freed the image, so one still held here is logged and freed
    // rather than leaked.
    if (dlg.eCmd != ekNextCmd && dlg.m_pNewImage) {
        gLogger.Log(0, "%s.m_pNewImage != NULL\n", name);
        dlg.FreeNewImage();
    }
    return dlg.eCmd;
}

// A step whose dialog makes the result itself (brightness, crop): with Next
// the dialog's result and its edited step are taken.
template <typename Dlg, typename Op>
eWizCmd RunResultStep(CGrafWizOp* op, CDADC* input, CDADC** result, bool first, const char* name)
{
    Dlg dlg;
    dlg.SetFirstStep(first);
    dlg.m_pOrigImage = input;
    // The dialog edits a copy of the step, which is copied back only with Next; Back or Cancel
    // leave op as it was.
    dlg.m_Op = *static_cast<Op*>(op);
    const eWizCmd cmd = RunStepDialog(dlg, name);
    // TakeNewImage hands the result over and clears the dialog's pointer, so the dialog's
    // destructor does not delete the image now held in *result.
    if (cmd == ekNextCmd) {
        *result = dlg.TakeNewImage();
        *static_cast<Op*>(op) = dlg.m_Op;
    }
    return cmd;
}

// The rotation previews on a small copy; the full image is turned after Next.
eWizCmd RunRotationStep(CGrafWizOp* op, CDADC* input, CDADC** result, bool first)
{
    // Scale factor example: an input 1200 wide gives 0.25 and a preview 300 wide, while a 150 wide
    // input is scaled up by 2. The preview is freed when this function returns.
    std::unique_ptr<CDADC> preview(CreateScaledDADC(double(kRotationPreviewWidth) / input->Width(), input));
    CRotDlg dlg;
    dlg.SetFirstStep(first);
    dlg.m_pOrigImage = preview.get();
    dlg.m_Op = *static_cast<CGrafWizOpRot*>(op);
    const eWizCmd cmd = RunStepDialog(dlg, "RotDlg");
    // The chosen angle is copied into op first, so that Apply turns the full input by the angle
    // the user picked on the preview.
    if (cmd == ekNextCmd) {
        *static_cast<CGrafWizOpRot*>(op) = dlg.m_Op;
        *result = op->Apply(input);
    }
    return cmd;
}

// Runs the dialog of one step; *result receives the step's result with Next.
eWizCmd RunStep(CGrafWizOp* op, CDADC* input, CDADC** result, bool first)
{
    // Step type 3 is brightness and contrast, 2 is rotation and 1 is crop; any other type is
    // logged and ends the wizard as a Cancel.
    switch (op->GetType()) {
    case 3:
        return RunResultStep<CBriConDlg, CGrafWizOpBriCon>(op, input, result, first, "ClarifyDlg");
    case 2:
        return RunRotationStep(op, input, result, first);
    case 1:
        return RunResultStep<CCropDlg, CGrafWizOpCrop>(op, input, result, first, "CropDlg");
    default:
        gLogger.Log(0, "Unrecognised Wizard Op =%d in Wizard.", op->GetType());
        return ekCancelCmd;
    }
}

void FreeEntries(std::vector<CDADC*>& entries, size_t from, size_t to)
{
    // The range is inclusive and bounded by the vector's size, so to = count covers the last of
    // the count + 1 entries. Freed slots are nulled so that a later free or return sees no
    // dangling pointer.
    for (size_t i = from; i <= to && i < entries.size(); ++i) {
        delete entries[i];
        entries[i] = nullptr;
    }
}

}  // namespace

CDADC* RunGraphicsWizard(CDADC* input)
{
    // A canvas without pixels has nothing to adjust (and no width to scale
    // the rotation preview by).
    if (!IsUsableCanvas(input))
        return nullptr;
    CGrafWizOpSet ops;
    const unsigned count = ops.GetCount();
    // entries[0] is the caller's input and is never freed here; entries[s + 1] holds step s's
    // result. With 3 steps there are 4 entries, and entries[3] is what gets returned.
    std::vector<CDADC*> entries(count + 1, nullptr);
    entries[0] = input;
    unsigned s = 0;
    bool cancelled = false;
    for (;;) {
        std::unique_ptr<CGrafWizOp> op(ops.GetWizOpCopy(s));
        CDADC* result = nullptr;
        // A step that cannot be copied ends the wizard as a Cancel.
        const eWizCmd cmd = op ? RunStep(op.get(), entries[s], &result, s == 0) : ekCancelCmd;
        // The edited step is stored back unless cancelled, so settings made with Next are shown
        // again when the user returns to that step.
        if (cmd != ekCancelCmd && op)
            ops.SetWizOp(op.get(), s);
        if (cmd == ekNextCmd) {
            // A Next without an image logs and runs the same step again.
            if (!result) {
                gLogger.Log(0, "ekNextCmd, but no image on which to operate.");
                continue;
            }
            // This slot is empty here: going back from step s + 1 freed it before s was lowered.
            entries[s + 1] = result;
            if (s + 1 < count) {
                ++s;
                continue;
            }
            break;
        }
        if (cmd == ekBackCmd) {
            // Back on the first step, whose Back button is disabled, frees every result and
            // returns nothing, like Cancel.
            if (s == 0) {
                gLogger.Log(0, "iWizOp=%d out of lower range.", s);
                FreeEntries(entries, 1, count);
                return nullptr;
            }
            // Going back discards this step's input, the previous step's result, which that step
            // will make again.
            FreeEntries(entries, s, s);
            --s;
            continue;
        }
        if (cmd == ekCancelCmd) {
            cancelled = true;
            break;
        }
        // Any other command is logged and the same step runs again.
        gLogger.Log(0, "Unrecognised eCmd =%d in Wizard.", static_cast<int>(cmd));
    }
    if (cancelled) {
        FreeEntries(entries, 1, count);
        return nullptr;
    }
    // Only the last step's result survives, and the caller owns it; the intermediate results are
    // freed.
    CDADC* last = entries[count];
    FreeEntries(entries, 1, count - 1);
    return last;
}

// ---------------------------------------------------------------------------

CGrafWizStepDlg::CGrafWizStepDlg(QWidget* parent) : CTableDialog(parent) {}

// An image that was never taken belongs to the dialog and dies with it.
CGrafWizStepDlg::~CGrafWizStepDlg() { FreeNewImage(); }

void CGrafWizStepDlg::BuildStep(const char* title, std::vector<CtlRow> controls)
{
    setWindowTitle(title);
    // Each step's own controls come first, then the two pictures side by side, then the button
    // row.
    controls.insert(controls.end(), {
        ctl::Row(),
            ctl::Preview(kOrigPicture, kPictureSide, kPictureSide),
            ctl::Preview(kNewPicture, kPictureSide, kPictureSide),
        ctl::End(),
        ctl::Row(),
            ctl::Button(kBackButton, "< &Back", [this] { OnBack(); }),
            ctl::Button(kNextButton, "&Next >", [this] { OnNext(); }),
            ctl::Button(IDCANCEL, "Cancel", [this] { reject(); }),
        ctl::End(),
    });
    BuildControls(controls);
    // The pictures draw through PaintOrig and PaintNew each time they are painted.
    if (auto* orig = qobject_cast<CPaintArea*>(Item(kOrigPicture)))
        orig->SetPainter([this](QPainter& painter, const QRect& area) { PaintOrig(painter, area); });
    if (auto* result = qobject_cast<CPaintArea*>(Item(kNewPicture)))
        result->SetPainter([this](QPainter& painter, const QRect& area) { PaintNew(painter, area); });
    if (auto* text = qobject_cast<QLabel*>(Item(kText))) {
        text->setWordWrap(true);
        // Long instructions wrap within the width of the two pictures.
        text->setMaximumWidth(2 * kPictureSide);
    }
}

CDADC* CGrafWizStepDlg::TakeNewImage()
{
    CDADC* image = m_pNewImage;
    m_pNewImage = nullptr;
    return image;
}

void CGrafWizStepDlg::FreeNewImage()
{
    delete m_pNewImage;
    m_pNewImage = nullptr;
}

void CGrafWizStepDlg::SetFirstStep(bool first)
{
    // Only the first step has its Back button disabled.
    if (QWidget* back = Item(kBackButton))
        back->setEnabled(!first);
}

void CGrafWizStepDlg::OnNext() { EndWith(ekNextCmd); }

void CGrafWizStepDlg::OnBack()
{
    FreeNewImage();
    EndWith(ekBackCmd);
}

void CGrafWizStepDlg::reject()
{
    FreeNewImage();
    EndWith(ekCancelCmd);
}

void CGrafWizStepDlg::EndWith(eWizCmd cmd)
{
    // m_bEnded stops MakePreview from building an image after Back or Cancel have freed theirs.
    eCmd = cmd;
    m_bEnded = true;
    // Only Next accepts the dialog; the runner reads eCmd rather than the result of exec.
    QDialog::done(cmd == ekNextCmd ? QDialog::Accepted : QDialog::Rejected);
}

void CGrafWizStepDlg::PaintFitted(QPainter& painter, const CDADC* canvas, const QRect& area) const
{
    if (!IsUsableCanvas(canvas))
        return;
    RECT fit;
    // A QRect's right() is one short of its edge, so 1 is added to give the RECT the outer edges
    // of the area.
    if (!FitImageIntoRect(&fit, canvas->GetSize(), RECT(area.left(), area.top(), area.right() + 1, area.bottom() + 1)))
        return;
    painter.drawImage(QRect(fit.left, fit.top, fit.right - fit.left + 1, fit.bottom - fit.top + 1),
                      CanvasToImage(*canvas));
}

void CGrafWizStepDlg::PaintOrig(QPainter& painter, const QRect& area) { PaintFitted(painter, m_pOrigImage, area); }

void CGrafWizStepDlg::PaintNew(QPainter& painter, const QRect& area) { PaintFitted(painter, m_pNewImage, area); }

// ---------------------------------------------------------------------------

CBriConDlg::CBriConDlg(QWidget* parent) : CGrafWizStepDlg(parent)
{
    BuildStep("Brightness and Contrast",
              {
                  ctl::Text(kText, "Change the brightness and contrast of the image using the sliders"),
                  ctl::RealPair(kBrightnessEdit, kBrightnessSlider, "Brightness", 0.25, 5.0).Limit(100),
                  ctl::RealPair(kContrastEdit, kContrastSlider, "Contrast", 0.0, 5.0).Limit(100),
              });
}

void CBriConDlg::OnInitDialog()
{
    if (!m_pOrigImage) {
        gLogger.Log(0, "CBriConDlg::OnInitDialog m_pOrigImage == NULL");
        // The reject is queued so that it runs once exec's event loop has started, not while the
        // dialog is still being set up.
        QMetaObject::invokeMethod(this, [this] { reject(); }, Qt::QueuedConnection);
        return;
    }
    RealPairOf(kBrightnessEdit)->SetVal(m_Op.GetBrightness());
    RealPairOf(kContrastEdit)->SetVal(m_Op.GetContrast());
    // The first preview uses the step's stored values.
    MakePreview();
}

void CBriConDlg::OnControl(int id, CtlEvent event)
{
    // Either value changing rebuilds the preview at once, on the unscaled input.
    if (id == kBrightnessEdit || id == kContrastEdit)
        MakePreview();
    CTableDialog::OnControl(id, event);
}

void CBriConDlg::MakePreview()
{
    // Once the dialog has ended, no new image is built.
    if (HasEnded())
        return;
    m_Op.SetBrightness(RealPairOf(kBrightnessEdit)->GetVal());
    m_Op.SetContrast(RealPairOf(kContrastEdit)->GetVal());
    // The old preview is freed before it is replaced.
    FreeNewImage();
    if (m_pOrigImage)
        m_pNewImage = m_Op.Apply(m_pOrigImage);
    update();
}


// ---------------------------------------------------------------------------

CRotDlg::CRotDlg(QWidget* parent) : CGrafWizStepDlg(parent)
{
    BuildStep("Rotate the image",
              {
                  ctl::Text(kText, "Click on one of the buttons  from the list or use the slider or type the angle "
                                   "to rotate the image. Angle is relative to original image"),
                  ctl::RealPair(kAngleEdit, kAngleSlider, "Angle", -180.0, 180.0).Limit(10),
                  ctl::Row(),
                      ctl::Button(kZero, "0 degrees", [this] { SetAngle(0.0); }),
                      ctl::Button(kPlus90, "+90 degrees", [this] { SetAngle(90.0); }),
                      ctl::Button(kPlus180, "+180 degrees", [this] { SetAngle(180.0); }),
                      ctl::Button(kMinus90, "-90 degrees", [this] { SetAngle(-90.0); }),
                  ctl::End(),
                  ctl::Button(kBackColor, "Background Color...", [this] { ChooseBackColor(); }),
              });
}

void CRotDlg::OnInitDialog()
{
    RealPairOf(kAngleEdit)->SetVal(m_Op.GetAngle());
    EnableBackColor();
    // SetAngle sets the same value again, which also clears any result so that the first paint
    // makes a fresh one.
    SetAngle(m_Op.GetAngle());
}

void CRotDlg::OnControl(int id, CtlEvent event)
{
    if (id == kAngleEdit) {
        m_Op.SetAngle(RealPairOf(kAngleEdit)->GetVal());
        EnableBackColor();
        // Clearing the result makes PaintNew rotate afresh on the next paint.
        FreeNewImage();
    }
    CTableDialog::OnControl(id, event);
}

void CRotDlg::SetAngle(double degrees)
{
    RealPairOf(kAngleEdit)->SetVal(degrees);
    // The angle is read back from the control, so the op holds the value exactly as the pair keeps
    // it.
    m_Op.SetAngle(RealPairOf(kAngleEdit)->GetVal());
    EnableBackColor();
    FreeNewImage();
    update();
}

// Quarter turns uncover no corner, so their background colour is unused.
void CRotDlg::EnableBackColor()
{
    const double a = m_Op.GetAngle();
    // The angles are compared exactly: 89.9 enables the colour button, while 90 disables it.
    const bool quarterTurn = a == 0.0 || a == 90.0 || a == -90.0 || a == 180.0 || a == -180.0 || a == 270.0;
    EnableDlgItemInput(this, kBackColor, !quarterTurn);
}

void CRotDlg::ChooseBackColor()
{
    COLORREF colour = m_Op.GetFillColor();
    // Cancelling the colour dialog changes nothing.
    if (!DoChooseColorDlg(&colour))
        return;
    m_Op.SetFillColor(colour);
    FreeNewImage();
    update();
}

// The result is made from the small preview copy when first painted after a
// change; the full image is turned once, by the runner, after Next.
void CRotDlg::PaintNew(QPainter& painter, const QRect& area)
{
    if (!m_pNewImage && m_pOrigImage)
        m_pNewImage = m_Op.Apply(m_pOrigImage);
    if (!m_pNewImage)
        return;
    // The grey shows around the turned picture wherever it does not fill the area.
    painter.fillRect(area, kPictureGrey);
    PaintFitted(painter, m_pNewImage, area);
}

void CRotDlg::OnNext()
{
    // This result was made from the small preview copy and is not the step's result; the runner
    // turns the full image after Next.
    FreeNewImage();
    EndWith(ekNextCmd);
}



// ---------------------------------------------------------------------------

CCropDlg::CCropDlg(QWidget* parent) : CGrafWizStepDlg(parent)
{
    BuildStep("Crop (select all or part of the image)",
              {
                  ctl::Text(kText, kCropFirstText),
                  ctl::Button(kSelectAll, "Select all of the Image", [this] { SelectAll(); }),
              });
}

void CCropDlg::OnInitDialog()
{
    if (!m_pOrigImage) {
        gLogger.Log(0, "CCropDlg::OnInitDialog m_pOrigImage == NULL");
        QMetaObject::invokeMethod(this, [this] { reject(); }, Qt::QueuedConnection);
        return;
    }
    RECT fit;
    // When the image cannot be fitted into the picture square, the dialog is rejected, queued as
    // above.
    if (!FitImageIntoRect(&fit, m_pOrigImage->GetSize(), RECT(0, 0, kPictureSide, kPictureSide))) {
        gLogger.Log(0, "CCropDlg::OnInitDialog GDILC failed");
        QMetaObject::invokeMethod(this, [this] { reject(); }, Qt::QueuedConnection);
        return;
    }
    SetControlTxt(this, kText, "%s", kCropFirstText);
    // The first result comes from the stored crop. The selection counts as made when the crop is
    // enabled, so pressing Next without dragging keeps the earlier choice.
    m_pNewImage = m_Op.Apply(m_pOrigImage);
    m_bSelectionMade = m_Op.IsEnabled();
}

RECT CCropDlg::DisplayedImage() const
{
    // fit stays all zero when there is no image or no control rectangle, and the caller then sees
    // an empty image.
    RECT control, fit{};
    if (m_pOrigImage && GetDlgItemRect(&control, this, kOrigPicture))
        FitImageIntoRect(&fit, m_pOrigImage->GetSize(), control);
    return fit;
}

bool CCropDlg::AcceptPoint(QPoint at, POINT* out) const
{
    const RECT image = DisplayedImage();
    const int width = image.right - image.left;
    const int height = image.bottom - image.top;
    // Points up to a tenth of the displayed width outside the image are accepted and pulled to its
    // edge. For an image shown at x 50..250, a press at 35 becomes 0, while a press at 25 is
    // refused.
    const int margin = width / 10;
    if (at.x() < image.left - margin || at.x() > image.right + margin || at.y() < image.top - margin ||
        at.y() > image.bottom + margin)
        return false;
    // The result is relative to the displayed image's top-left corner, within 0..width and
    // 0..height.
    out->x = std::clamp(at.x() - static_cast<int>(image.left), 0, width);
    out->y = std::clamp(at.y() - static_cast<int>(image.top), 0, height);
    return true;
}

bool CCropDlg::IsSelectionTooSmall() const
{
    // The selection is too small when either side is shorter than kMinSelection.
    return std::abs(m_Current.x - m_Start.x) < kMinSelection || std::abs(m_Current.y - m_Start.y) < kMinSelection;
}

RECT CCropDlg::Selection() const
{
    // Normalised, so that dragging up or left still gives left <= right and top <= bottom.
    return RECT(std::min(m_Start.x, m_Current.x), std::min(m_Start.y, m_Current.y), std::max(m_Start.x, m_Current.x),
                std::max(m_Start.y, m_Current.y));
}

// The selection in image pixels, kept inside the image: a selection dragged
// to the displayed edge would otherwise end one pixel past the last column.
RECT CCropDlg::SelectionInImage(const RECT& sel) const
{
    const RECT image = DisplayedImage();
    const int width = m_pOrigImage->Width();
    const int height = m_pOrigImage->Height();
    CMatrix mapping;
    // Maps displayed sizes onto pixel sizes: with an image 200 shown and 800 real, a selection
    // edge at 50 maps to 200, and one at 200 maps to 800, which is then clamped to 799.
    mapping.SetRectMapping(CVec(0, 0, 0), CVec(image.right - image.left, image.bottom - image.top, 0), CVec(0, 0, 0),
                           CVec(width, height, 0));
    CVec topLeft, bottomRight;
    mapping.Transform2D(topLeft, CVec(sel.left, sel.top, 0));
    mapping.Transform2D(bottomRight, CVec(sel.right, sel.bottom, 0));
    return RECT(std::max(0, TruncToInt(topLeft.x)), std::max(0, TruncToInt(topLeft.y)),
                std::min(width - 1, TruncToInt(bottomRight.x)), std::min(height - 1, TruncToInt(bottomRight.y)));
}

void CCropDlg::ApplySelection()
{
    // A drag turns the crop on again even after Select All turned it off.
    m_Op.Enable(true);
    m_Op.SetRect(SelectionInImage(Selection()));
    FreeNewImage();
    m_pNewImage = m_Op.Apply(m_pOrigImage);
    update();
}

void CCropDlg::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_pOrigImage)
        return;
    const QPoint at = event->position().toPoint();
    POINT p;
    // A press starts a selection only near the image. Freeing the result lets the right picture
    // show its drag hint.
    if (!m_bDragging && AcceptPoint(at, &p)) {
        m_Start = m_End = m_Current = p;
        m_bDragging = true;
        SetControlTxt(this, kText, "Drag the mouse and release to select the area of the image.");
        m_bSelectionMade = true;
        FreeNewImage();
        update();
        return;
    }
    // A press that does not start a selection, made on the right picture, explains where to drag.
    const POINT point(at.x(), at.y());
    if (IsPointInDlgItem(this, &point, kNewPicture))
        MsgBox("Please click-drag in the LEFT HAND image to select cropping area\n"
               "You will see the cropped image in the RIGHT HAND image");
}

void CCropDlg::mouseMoveEvent(QMouseEvent* event)
{
    POINT p;
    if (!m_bDragging || !AcceptPoint(event->position().toPoint(), &p))
        return;
    m_Current = p;
    // While the selection is too small, the right picture shows the hint; otherwise the crop is
    // rebuilt on every move.
    if (IsSelectionTooSmall()) {
        FreeNewImage();
        update();
    } else {
        ApplySelection();
    }
}

void CCropDlg::mouseReleaseEvent(QMouseEvent* event)
{
    POINT p;
    if (event->button() != Qt::LeftButton || !m_bDragging || !AcceptPoint(event->position().toPoint(), &p))
        return;
    m_End = p;
    m_bDragging = false;
    // A release with a selection too small leaves the right picture empty, and m_bSelectionMade
    // stays set, so Next refuses it.
    if (!IsSelectionTooSmall()) {
        ApplySelection();
        SetControlTxt(this, kText, "%s", kCropFirstText);
    }
    update();
}

void CCropDlg::SelectAll()
{
    // Select All turns the crop off and shows a copy of the whole image as the result.
    m_bSelectionMade = false;
    m_bDragging = false;
    SetControlTxt(this, kText, "%s", kCropFirstText);
    FreeNewImage();
    if (m_pOrigImage)
        m_pNewImage = new CDADC(*m_pOrigImage);
    update();
}

// The selection is drawn by inverting the image's pixels under its outline
// in the picture itself, so it shows on every screen: a painter's raster
// operations are not carried out by every backing store.
void CCropDlg::PaintOrig(QPainter& painter, const QRect& area)
{
    if (!IsUsableCanvas(m_pOrigImage))
        return;
    RECT fit;
    if (!FitImageIntoRect(&fit, m_pOrigImage->GetSize(), RECT(area.left(), area.top(), area.right() + 1, area.bottom() + 1)))
        return;
    // The picture is scaled to the fitted size and converted to RGB32, so each pixel is one QRgb
    // the outline can invert in place. Its pixels line up with the selection, which is measured
    // from the displayed image's corner.
    QImage shown = CanvasToImage(*m_pOrigImage)
                       .scaled(fit.right - fit.left + 1, fit.bottom - fit.top + 1, Qt::IgnoreAspectRatio,
                               Qt::FastTransformation)
                       .convertToFormat(QImage::Format_RGB32);
    if (m_bDragging)
        InvertOutline(shown, Selection());
    painter.drawImage(QPoint(fit.left, fit.top), shown);
}

void CCropDlg::InvertOutline(QImage& shown, const RECT& sel)
{
    // The outline is clipped to the picture; a selection wholly outside it draws nothing.
    const QRect outline = QRect(QPoint(sel.left, sel.top), QPoint(sel.right, sel.bottom)).intersected(shown.rect());
    if (outline.isEmpty())
        return;
    auto invert = [&shown](int x, int y) {
        QRgb* row = reinterpret_cast<QRgb*>(shown.scanLine(y));
        // Inverts red, green and blue and keeps the pixel opaque: 0xff102030 becomes 0xffefdfcf.
        row[x] = ~row[x] | 0xff000000u;
    };
    for (int x = outline.left(); x <= outline.right(); ++x) {
        invert(x, outline.top());
        // A selection one row high is inverted once, since inverting it twice would undo it.
        if (outline.bottom() != outline.top())
            invert(x, outline.bottom());
    }
    // The sides skip the corner pixels, which the top and bottom rows have already inverted.
    for (int y = outline.top() + 1; y < outline.bottom(); ++y) {
        invert(outline.left(), y);
        if (outline.right() != outline.left())
            invert(outline.right(), y);
    }
}

void CCropDlg::PaintNew(QPainter& painter, const QRect& area)
{
    painter.fillRect(area, kPictureGrey);
    if (m_pNewImage) {
        PaintFitted(painter, m_pNewImage, area);
    } else if (m_bDragging) {
        painter.setPen(Qt::black);
        painter.drawText(QPoint(area.left(), area.top() + area.height() / 3), "  Drag the mouse to");
        painter.drawText(QPoint(area.left(), area.top() + 2 * area.height() / 3), "  see selected image");
    }
}

void CCropDlg::OnNext()
{
    const RECT sel = Selection();
    // Only a dragged selection is checked; after Select All, any size passes.
    if (m_bSelectionMade) {
        const bool narrowX = sel.right - sel.left < kMinSelection;
        const bool narrowY = sel.bottom - sel.top < kMinSelection;
        // Both sides short is called too small, one side short too narrow, and either keeps the
        // dialog open.
        if (narrowX && narrowY) {
            MsgBox("The selected area is too small\nPlease select a larger area.");
            return;
        }
        if (narrowX || narrowY) {
            MsgBox("The selected area is too narrow\nPlease select a larger area");
            return;
        }
    }
    // The crop's rectangle is set only when a selection was made; otherwise the crop is turned
    // off.
    m_Op.Enable(m_bSelectionMade);
    if (m_bSelectionMade)
        m_Op.SetRect(SelectionInImage(sel));
    EndWith(ekNextCmd);
}

