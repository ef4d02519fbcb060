/*
 * Shows the document's canvas (m_pDrwDC) in a scroll area at a zoom percent, and paints and prints
 * from a QImage copy of it (m_Shown) that OnPictureChanged rebuilds. CreateViewBitmap builds a new
 * canvas from a packed DIB in steps: the optional graphics wizard, an offer to reduce a large
 * picture, and the width cap. It then fits the zoom to the main window. Each zoom change resizes
 * the child frame inside the MDI area, updates the scroll ranges and the document title. The
 * constructor links the document's m_pView to this view and the destructor unlinks it; other
 * commands copy with a border to the clipboard, save to a file that the document records, print
 * scaled to the page, and stop a Multiple Images run on a click.
 */
#include "app/VaristView.h"

#include <algorithm>
#include <cstring>

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>

#include "app/AppStrings.h"
#include "app/BorderDlg.h"
#include "app/ChildFrame.h"
#include "app/ClipboardImage.h"
#include "app/Commands.h"
#include "app/FileDialogs.h"
#include "app/GrafWizDlg.h"
#include "app/MainFrame.h"
#include "app/OndavoApp.h"
#include "app/ResizeDlg.h"
#include "app/VaristDoc.h"
#include "imaging/DADC.h"
#include "imaging/Logger.h"
#include "imaging/Progress.h"
#include "imaging/Utils.h"
#include "imaging/VicImage.h"
#include "imaging/ui/CanvasImage.h"
#include "imaging/ui/DlgHelpers.h"

namespace {

// GetPreviewDivisor picks the smallest divisor that brings the canvas width to this many pixels or
// fewer.
constexpr int kPreviewWidth = 75;
constexpr const char* kSaveFilter =
    "Bitmap   (*.BMP)|*.BMP|Targa    (*.TGA)|*.TGA|Jpeg     (*.JPG)|*.JPG|Pcx      (*.PCX)|*.PCX|PNG      "
    "(*.PNG)|*.PNG|";
// The number of formats in kSaveFilter; the remembered save format index is kept within 0..4 so it
// selects one of them.
constexpr int kSaveFormats = 5;
// Main window client size assumed when there is no main window (tools).
constexpr SIZE kDefaultClient(800, 600);

// The range covers the part of total that does not fit. The page step is a tenth of total, and the
// single step is a hundredth made odd and at least 1. Example: total 1000, visible 400 gives range
// 0..600, page 100, single step 10|1 = 11.
void SetupScrollBar(QScrollBar* bar, int total, int visible)
{
    bar->setRange(0, std::max(0, total - visible));
    bar->setPageStep(std::max(1, total / 10));
    bar->setSingleStep(std::max(1, (total / 100) | 1));
}

}  // namespace

// Returns 100 when the client is empty or the image fits both ways. Otherwise it steps down from
// 100 by kZoomStep until the zoom is at or below the fitting percent, stopping at kMinZoom.
// Example: image 1600x900 in client 800x600 gives fx 2 and fy 1.5, so the fitting percent is 50.
int InitialZoomFor(const SIZE& image, const SIZE& client)
{
    if (client.cx <= 0 || client.cy <= 0)
        return 100;
    const double fx = static_cast<double>(image.cx) / client.cx;
    const double fy = static_cast<double>(image.cy) / client.cy;
    if (fx <= 1.0 && fy <= 1.0)
        return 100;
    // The larger ratio decides, so the side that overflows most fits.
    const int fit = TruncToInt(100.0 / (fy >= fx ? fy : fx));
    int zoom = 100;
    while (zoom > fit && zoom > kMinZoom)
        zoom -= kZoomStep;
    return zoom;
}

// Registering with the document lets it reach this view, for example through UpdateTitle and
// RedrawCurrentImage.
CVaristView::CVaristView(CVaristDoc* doc, QWidget* parent) : QAbstractScrollArea(parent), m_pDoc(doc)
{
    if (m_pDoc)
        m_pDoc->m_pView = this;
    viewport()->setAutoFillBackground(false);
}

CVaristView::~CVaristView()
{
    // Clears the link only while it still points here, so a view that took over the document stays
    // linked.
    if (m_pDoc && m_pDoc->m_pView == this)
        m_pDoc->m_pView = nullptr;
}

// Walks up the widget ancestors; returns nullptr when the view is not inside a CVarChildWnd.
CVarChildWnd* CVaristView::GetParentFrame() const
{
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* frame = qobject_cast<CVarChildWnd*>(w))
            return frame;
    return nullptr;
}

namespace {

// kLargeSide is the side above which AskToReduce offers a reduction, and also the longer side it
// proposes. kMinCopySide is the smallest side CopyBordered puts on the clipboard.
constexpr int kLargeSide = 2100;
constexpr int kMaxWidth = 8500;
constexpr int kMinCopySide = 20;

// The widest canvas a sequence takes; the height keeps the proportions.
SIZE CapWidth(SIZE size)
{
    if (size.cx <= kMaxWidth)
        return size;
    // Example: 10000x5000 becomes 8500x4250. The product is taken in long long so that cy * 8500
    // cannot overflow int.
    return SIZE(kMaxWidth, static_cast<int>(static_cast<long long>(size.cy) * kMaxWidth / size.cx));
}

}  // namespace

// With ASKRESIZE on, offers to reduce a canvas with a side above 2100
// pixels; false when the user cancelled the resize dialog.
bool CVaristView::AskToReduce(const CDADC& canvas, SIZE* newSize)
{
    COndavoApp* app = TheApp();
    const int w = canvas.Width();
    const int h = canvas.Height();
    if (!app || !app->GetAskResize() || (w <= kLargeSide && h <= kLargeSide))
        return true;
    // Any answer but Yes keeps the size and counts as success. The MBytes figure assumes 3 bytes
    // per pixel.
    if (YesNoBox("The image is very large (%d by %d pixels = %6.3f MBytes).\nThis will use a lot of your disk and "
                 "ram memory.\nReduce the size?\n\n",
                 w, h, static_cast<double>(w) * h * 3 / 1048576) != IDYES)
        return true;
    // Scales the longer side to 2100 as the dialog's proposal. Example: 4200x3000 gives factor 0.5
    // and 2100x1500.
    const double factor = static_cast<double>(kLargeSide) / (w > h ? w : h);
    int width = TruncToInt(w * factor);
    int height = TruncToInt(h * factor);
    // A reduction: the proportions stay and the image cannot grow.
    if (!CResizeDlg::RunResize(w, h, true, &width, &height, app->GetMainFrame()))
        return false;
    *newSize = SIZE(width, height);
    return true;
}

// Drops the old canvas first, so any failure or cancel returns nullptr and leaves the view with no
// picture. The view keeps ownership of the new canvas; the returned pointer is only borrowed.
CDADC* CVaristView::CreateViewBitmap(const PackedDib* dib, bool skipWizard, double borderPercent,
                                     COLORREF borderColour, bool askResize)
{
    m_pDrwDC.reset();
    std::unique_ptr<CDADC> canvas(CDADC::CreateBitmapDADC(dib, borderPercent, borderColour));
    if (!canvas) {
        gLogger.Log(0, "CDADC::CreateBitmapDADC failed in CreateViewBitmap.\n");
        return nullptr;
    }
    if (!skipWizard) {
        canvas.reset(RunGraphicsWizard(canvas.get()));
        if (!canvas)
            return nullptr;
    }
    SIZE newSize = canvas->GetSize();
    if (askResize && !AskToReduce(*canvas, &newSize))
        return nullptr;
    newSize = CapWidth(newSize);
    if (newSize.cx != canvas->Width() || newSize.cy != canvas->Height()) {
        // ResizeImage works on a raw pointer it may replace, so ownership is released and then
        // taken back. A null result means the resize failed.
        CDADC* resized = canvas.release();
        ResizeImage(&resized, newSize);
        canvas.reset(resized);
        if (!canvas)
            return nullptr;
    }
    // The canvas must be stored before OnPictureChanged builds m_Shown and before FitToMainWindow
    // reads its size.
    m_pDrwDC = std::move(canvas);
    OnPictureChanged();
    FitToMainWindow();
    return m_pDrwDC.get();
}

// The border is the clamped percent of the picture's diagonal, truncated to pixels. The picture is
// copied row by row at offset (border, border), 3 bytes per pixel, into a (w + 2·border) by (h +
// 2·border) image. Returns false without a canvas, below kMinCopySide, on an allocation error, or
// when the clipboard fails.
bool CVaristView::CopyBordered(double percent, COLORREF colour)
{
    if (!m_pDrwDC)
        return false;
    const SIZE size = m_pDrwDC->GetSize();
    const int border = TruncToInt(PercentOfDiagonal(KeepWithinRange(percent, 0.0, kMaxBorderPercent), size));
    const int w = size.cx + 2 * border;
    const int h = size.cy + 2 * border;
    if (w < kMinCopySide || h < kMinCopySide)
        return false;
    VicImage image;
    const int code = image.Allocate(w, h);
    if (code == kVicErrNoMemory) {
        gLogger.Log(0, "Vic32, CopyBordered, insufficient memory\nTry closing some documents or images");
        return false;
    }
    if (code != 0) {
        gLogger.Log(0, "Vic32, OnEditCopyBordered(%d,%d),\nallocimage() error: %d", w, h, code);
        return false;
    }
    {
        const CWaitCursor wait;
        // Without a border the copied rows cover the whole image, so no fill is needed.
        if (border > 0)
            FillVicImage(&image, colour);
        for (int y = 0; y < size.cy; ++y)
            std::memcpy(image.Row(y + border) + static_cast<size_t>(border) * 3, m_pDrwDC->Row(y),
                        static_cast<size_t>(size.cx) * 3);
    }
    if (!PutImageOnClipboard(image)) {
        gLogger.Log(0, "Could not open clipboard");
        return false;
    }
    return true;
}

// Once the border dialog is accepted, the settings are stored in the application even when the
// copy fails.
void CVaristView::OnCopyBordered()
{
    COndavoApp* app = TheApp();
    if (!app || !m_pDrwDC)
        return;
    double percent = app->GetBorderPercent();
    COLORREF colour = app->GetBorderColor();
    if (!CBordDlg::EditBorder(&percent, &colour, app->GetMainFrame()))
        return;
    CopyBordered(percent, colour);
    app->SetBorder(percent, colour);
}

void CVaristView::OnCopyPasteInternal()
{
    // A copy that did nothing would paste whatever the clipboard held before.
    if (CopyBordered(0.0, 0) && TheApp())
        TheApp()->OnEditPaste(0.0, 0, true);
    // The clipboard is cleared in every case, so the internal copy does not stay there after the
    // paste.
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->clear();
}

// Without a canvas it shows a message and returns 1, a non-zero width; GetHeight does the same.
int CVaristView::GetWidth() const
{
    if (!m_pDrwDC) {
        MsgBox("GetWidth of NULL");
        return 1;
    }
    return m_pDrwDC->Width();
}

int CVaristView::GetHeight() const
{
    if (!m_pDrwDC) {
        MsgBox("GetWidth of NULL");
        return 1;
    }
    return m_pDrwDC->Height();
}

// Example: width 300 gives n = 4, since 300/4 = 75 is no longer above 75. Without a canvas it
// returns 4.
int CVaristView::GetPreviewDivisor() const
{
    if (!m_pDrwDC) {
        gLogger.Log(0, "GetPreviewDivisor, NULL Pointer");
        return 4;
    }
    int n = 1;
    while (m_pDrwDC->Width() / n > kPreviewWidth)
        ++n;
    return n;
}

// Painting and printing read only m_Shown, so this must run after every change of the canvas.
// Without a canvas it leaves a null image.
void CVaristView::OnPictureChanged()
{
    m_Shown = m_pDrwDC ? CanvasToImage(*m_pDrwDC) : QImage();
    UpdateScrollSizes();
    viewport()->update();
    if (m_pDoc)
        m_pDoc->UpdateTitle(m_iZoomPcent);
}

void CVaristView::OnZoomIn()
{
    m_iZoomPcent = std::min(kMaxZoom, m_iZoomPcent + kZoomStep);
    ApplyZoom();
}

void CVaristView::OnZoomOut()
{
    m_iZoomPcent = std::max(kMinZoom, m_iZoomPcent - kZoomStep);
    ApplyZoom();
}

void CVaristView::OnViewSize(int percent)
{
    m_iZoomPcent = KeepWithinRange(percent, kMinZoom, kMaxZoom);
    ApplyZoom();
}

void CVaristView::OnViewNormal()
{
    m_iZoomPcent = 100;
    ApplyZoom();
}

// Needs a canvas. It sizes the child frame to the zoomed picture, repaints, and puts the zoom into
// the title.
void CVaristView::ApplyZoom()
{
    if (!m_pDrwDC) {
        gLogger.Log(0, "SFSN: Null pointer");
        return;
    }
    const QSize size = ZoomedSize();
    SetFrameSize(size.width(), size.height());
    viewport()->update();
    if (m_pDoc)
        m_pDoc->UpdateTitle(m_iZoomPcent);
}

// A minimized frame is left alone, and a maximized one is restored first so the new geometry takes
// effect. The size adds the frame decoration to w by h, then is bounded by the MDI viewport and
// moved back inside it.
void CVaristView::SetFrameSize(int w, int h)
{
    CVarChildWnd* frame = GetParentFrame();
    if (!frame) {
        gLogger.Log(0, "SFS: could not get parent frame\n");
        return;
    }
    if (frame->isMinimized()) {
        gLogger.Log(0, "SVS: FramePlace.showCmd=%d\n", kShowMinimized);
        return;
    }
    if (frame->isMaximized())
        frame->showNormal();
    const QSize decoration = FrameDecoration();
    QRect placed(frame->pos(), QSize(w, h) + decoration);
    // The window stays inside the main window's area; the view scrolls what
    // does not fit.
    if (const QMdiArea* area = frame->mdiArea()) {
        const QSize room = area->viewport()->size();
        if (!room.isEmpty()) {
            placed.setSize(placed.size().boundedTo(room));
            // Example: with room 800 wide, a 500-wide window at left 400 moves to left 300.
            placed.moveLeft(std::max(0, std::min(placed.left(), room.width() - placed.width())));
            placed.moveTop(std::max(0, std::min(placed.top(), room.height() - placed.height())));
        }
    }
    frame->setGeometry(placed);
    UpdateScrollSizes();
}

// Both frame widths of the scroll area plus the child frame's content margins on each side.
QSize CVaristView::FrameDecoration() const
{
    const CVarChildWnd* frame = GetParentFrame();
    const QMargins margins = frame ? frame->contentsMargins() : QMargins();
    const int edges = 2 * frameWidth();
    return {edges + margins.left() + margins.right(), edges + margins.top() + margins.bottom()};
}

void CVaristView::OnDocumentTitleChanged()
{
    if (!m_pDoc)
        return;
    if (CVarChildWnd* frame = GetParentFrame())
        frame->setWindowTitle(QString::fromStdString(m_pDoc->GetTitle()));
    if (TheApp() && TheApp()->GetMainFrame())
        TheApp()->GetMainFrame()->UpdateFrameTitle();
}

bool CVaristView::SaveImage()
{
    if (!m_pDrwDC) {
        gLogger.Log(0, "SaveImage: Bad Draw Pointer");
        return false;
    }
    COndavoApp* app = TheApp();
    if (!app || !m_pDoc)
        return false;
    CFileDialogRequest request;
    request.title = "Save image";
    request.save = true;
    request.folder = app->GetInitialBmpDir();
    request.filter = kSaveFilter;
    request.selectedFilter = KeepWithinRange(app->GetSaveExt(), 0, kSaveFormats - 1);
    // Entries after the original (index 0) propose the document name with "-" and the entry index.
    request.proposedName = m_pDoc->m_iCurrImage > 0
                               ? std::string(m_pDoc->GetDocName()) + "-" + std::to_string(m_pDoc->m_iCurrImage)
                               : std::string(m_pDoc->GetDocName());
    const std::string path = AskForFile(app->GetMainFrame(), request);
    return !path.empty() && SaveImageTo(path);
}

// After a successful write, the path and the anti-aliasing level go into the document's saved
// record for the current entry, but only for an index inside 0..kMaxSequenceEntries-1. The
// application then takes the save format from the path's extension.
bool CVaristView::SaveImageTo(const std::string& path)
{
    if (!m_pDrwDC) {
        gLogger.Log(0, "SaveImage: Bad Draw Pointer");
        return false;
    }
    bool written = false;
    {
        const CWaitCursor wait;
        written = m_pDrwDC->WriteImageFile(path.c_str());
    }
    if (!written)
        return false;
    if (m_pDoc) {
        const int index = m_pDoc->m_iCurrImage;
        if (index >= 0 && index < kMaxSequenceEntries)
            m_pDoc->m_SavedImages[static_cast<size_t>(index)].SetData(path, m_pDoc->m_iAALevel);
        m_pDoc->UpdateTitle(m_iZoomPcent);
    }
    if (TheApp())
        TheApp()->SetSaveExtFromPath(path.c_str());
    return true;
}

void CVaristView::OnFilePrint()
{
    COndavoApp* app = TheApp();
    if (!app || !m_pDrwDC)
        return;
    gLogger.Log(2, "PreparePrinting\n");
    QPrinter* printer = app->GetPrinter();
    QPrintDialog dialog(printer, app->GetMainFrame());
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    dialog.setMinMax(1, 1);
    if (dialog.exec() != QDialog::Accepted)
        return;
    PrintTo(printer);
}

bool CVaristView::PrintTo(QPrinter* printer)
{
    if (!m_pDrwDC) {
        gLogger.Log(0, "m_pDrwDC == NULL in CVaristView::PrintDraw\n");
        return false;
    }
    if (m_pDoc) {
        m_pDoc->UpdateTitle(m_iZoomPcent);
        printer->setDocName(QString::fromStdString(m_pDoc->GetTitle()));
    }
    const CWaitCursor wait;
    QPainter painter;
    if (!painter.begin(printer)) {
        MsgBox("Could not start printing on\n%s", printer->outputFileName().isEmpty()
                                                      ? printer->printerName().toLocal8Bit().constData()
                                                      : printer->outputFileName().toLocal8Bit().constData());
        return false;
    }
    PrintDraw(painter, printer->pageLayout().paintRectPixels(printer->resolution()).size());
    return painter.end();
}

// Returns the largest rectangle with the image's proportions that fits the area, centred. Example:
// image 200x100 on area 1000x1000 gives hFit 500 and (0,250,1000,500); image 100x200 gives hFit
// 2000 > 1000, so wFit 500 and (250,0,500,1000).
QRect CVaristView::PrintRect(const QSize& image, const QSize& area)
{
    // At least 1 so the divisions cannot be by zero for an empty image.
    const int w = std::max(1, image.width());
    const int h = std::max(1, image.height());
    const long long hFit = static_cast<long long>(area.width()) * h / w;
    const long long wFit = static_cast<long long>(area.height()) * w / h;
    if (area.height() < hFit)
        return {static_cast<int>((area.width() - wFit) / 2), 0, static_cast<int>(wFit), area.height()};
    return {0, static_cast<int>((area.height() - hFit) / 2), area.width(), static_cast<int>(hFit)};
}

void CVaristView::PrintDraw(QPainter& painter, const QSize& area)
{
    if (!m_pDrwDC || m_Shown.isNull()) {
        gLogger.Log(0, "m_pDrwDC == NULL in CVaristView::PrintDraw\n");
        return;
    }
    // Nearest-pixel scaling, like a colour-on-colour stretch.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(PrintRect(m_Shown.size(), area), m_Shown);
}

QSize CVaristView::ZoomedSize() const
{
    if (!m_pDrwDC)
        return {};
    // Integer arithmetic truncates: a 333-pixel width at 50% gives 166.
    return {m_pDrwDC->Width() * m_iZoomPcent / 100, m_pDrwDC->Height() * m_iZoomPcent / 100};
}

// When the zoomed picture fits the viewport's size without scroll bars, that size is used, so both
// bars get range 0. Otherwise the current viewport size is used.
void CVaristView::UpdateScrollSizes()
{
    const QSize total = ZoomedSize();
    // A picture that fits the view without scroll bars needs none.
    const QSize available = maximumViewportSize();
    const bool fits = total.width() <= available.width() && total.height() <= available.height();
    const QSize visible = fits ? available : viewport()->size();
    SetupScrollBar(horizontalScrollBar(), total.width(), visible.width());
    SetupScrollBar(verticalScrollBar(), total.height(), visible.height());
}

void CVaristView::FitToMainWindow()
{
    SIZE client = kDefaultClient;
    if (CMainFrame* main = TheApp() ? TheApp()->GetMainFrame() : nullptr) {
        // The room for the picture: the main window's area less this
        // window's frame, so a fitted picture shows whole.
        const QSize area = main->GetMdiArea()->viewport()->size() - FrameDecoration();
        client = SIZE(area.width(), area.height());
    }
    // Needs a canvas; CreateViewBitmap calls it only after storing one.
    m_iZoomPcent = InitialZoomFor(m_pDrwDC->GetSize(), client);
    ApplyZoom();
}

void CVaristView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().color(QPalette::Window));
    if (m_Shown.isNull()) {
        gLogger.Log(2, "OnDraw, null DC!!\n");
        return;
    }
    // The picture is offset by the scroll positions. At 100% it is drawn unscaled; otherwise it is
    // stretched to the zoomed size.
    const QRect target(QPoint(-horizontalScrollBar()->value(), -verticalScrollBar()->value()), ZoomedSize());
    // Nearest-pixel scaling, like a colour-on-colour stretch.
    if (m_iZoomPcent == 100)
        painter.drawImage(target.topLeft(), m_Shown);
    else
        painter.drawImage(target, m_Shown);
}

void CVaristView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollSizes();
}

// paintEvent reads the scroll bar values itself, so a repaint is all that scrolling needs.
void CVaristView::scrollContentsBy(int, int) { viewport()->update(); }

void CVaristView::mousePressEvent(QMouseEvent* event)
{
    // A click stops a Multiple Images run: the render under way and the run.
    const bool button = event->button() == Qt::LeftButton || event->button() == Qt::RightButton;
    if (button && m_pDoc && m_pDoc->IsBatchRunning()) {
        // Sets the shared bAbort flag to 1, which ends the render under way.
        bAbort = 1;
        // Between two images no render sees the flag.
        if (!IsFilterThreadRunning())
            m_pDoc->StopBatch();
    }
    QAbstractScrollArea::mousePressEvent(event);
}

void CVaristView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !TheApp())
        return;
    // Effect settings open only when the application is idle and an entry after the original is on
    // show.
    if (!TheApp()->IsIdle()) {
        MsgBox("%s", kStillCreatingImage);
        return;
    }
    if (m_pDoc && m_pDoc->m_iCurrImage > 0 && TheApp()->GetMainFrame())
        TheApp()->GetMainFrame()->RunCommandHandler(ID_EFFECT_SETTINGS);
}

void CVaristView::contextMenuEvent(QContextMenuEvent* event)
{
    // The context menu comes from the child frame, at the click's screen position.
    if (CVarChildWnd* frame = GetParentFrame())
        frame->ShowContextMenu(event->globalPos());
}
