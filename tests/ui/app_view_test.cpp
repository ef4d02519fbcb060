// The sequence view as a user meets it: a picture larger than the main
// window's area opens fitted inside it, scrolls at full size, and prints on
// a page.
#include <cstdlib>

#include <QMdiArea>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QTest>

#include "ui/SequenceTestSupport.h"
#include "support/TestSupport.h"
#include "ui/UiTestSupport.h"

namespace {

using ViewTest = SequenceFixture;

// Reads one canvas pixel as a QColor so it can be compared with a pixel grabbed from the screen.
// GetPixelClamped lets callers pass coordinates without checking the range here.
QColor CanvasColour(const CDADC& canvas, int x, int y)
{
    const COLORREF c = canvas.GetPixelClamped(x, y);
    return {GetRValue(c), GetGValue(c), GetBValue(c)};
}

// The sequence window lies wholly inside the main window's area.
bool InsideTheArea(CMainFrame* frame, CVaristView* view)
{
    // The room is measured from the viewport's origin because the sequence frame is a child of the
    // area's viewport, so its geometry uses those coordinates. A frame that reaches past any edge
    // fails the check.
    const QRect room(QPoint(0, 0), frame->GetMdiArea()->viewport()->size());
    return room.contains(view->GetParentFrame()->geometry());
}

QImage PageImage(const RenderedPage& page)
{
    // Each row is copied on its own, three bytes per pixel, because QImage scan lines can be
    // padded past width times three. The result is only used to save the rendered page as a
    // screenshot.
    QImage image(page.width, page.height, QImage::Format_RGB888);
    for (int y = 0; y < page.height; ++y)
        std::memcpy(image.scanLine(y), page.At(0, y), static_cast<size_t>(page.width) * 3);
    return image;
}

bool Near(const unsigned char* rgb, const QColor& expected, int tolerance)
{
    // True when each of the three channels is within the tolerance of the expected colour, so a
    // printed pixel need not match the canvas exactly.
    return std::abs(rgb[0] - expected.red()) <= tolerance && std::abs(rgb[1] - expected.green()) <= tolerance &&
           std::abs(rgb[2] - expected.blue()) <= tolerance;
}

// More than 250 in every channel counts as paper white.
bool White(const unsigned char* rgb) { return rgb[0] > 250 && rgb[1] > 250 && rgb[2] > 250; }

}  // namespace

TEST_F(ViewTest, ALargePictureOpensWholeInsideTheAreaAndScrollsAtFullSize)
{
    CMainFrame* frame = Start();
    QApplication::processEvents();
    // The test expects a 1200 by 900 picture to open at a zoom below 100, so that the whole of it
    // fits.
    CVaristFilterDoc* doc = Open("Wide.bmp", 1200, 900);
    ASSERT_NE(doc, nullptr);
    CVaristView* view = doc->GetView();
    QApplication::processEvents();
    QScrollBar* across = view->horizontalScrollBar();
    QScrollBar* down = view->verticalScrollBar();

    // Fitted: the whole picture without scroll bars.
    EXPECT_LT(view->GetZoom(), 100);
    EXPECT_TRUE(InsideTheArea(frame, view));
    EXPECT_FALSE(across->isVisible());
    EXPECT_FALSE(down->isVisible());

    // Ctrl+W: full size in a window still inside the area, with scroll bars
    // that reach every pixel.
    frame->activateWindow();
    // Keystrokes reach the view only once the main window is active, so the test waits for that
    // before sending Ctrl+W.
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    QTest::keyClick(view->viewport(), Qt::Key_W, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(view->GetZoom(), 100);
    EXPECT_TRUE(InsideTheArea(frame, view));
    ASSERT_TRUE(across->isVisible());
    ASSERT_TRUE(down->isVisible());
    // At full size each bar's range is the part of the picture that does not fit. With a viewport
    // 800 pixels wide the maximum is 400, and at that value columns 400 to 1199 are shown.
    EXPECT_EQ(across->maximum(), 1200 - view->viewport()->width());
    EXPECT_EQ(down->maximum(), 900 - view->viewport()->height());

    // A click in each bar's page area scrolls by a page.
    QTest::mouseClick(across, Qt::LeftButton, {}, QPoint(across->width() - 40, across->height() / 2));
    QTest::mouseClick(down, Qt::LeftButton, {}, QPoint(down->width() / 2, down->height() - 40));
    EXPECT_EQ(across->value(), across->pageStep());
    EXPECT_EQ(down->value(), down->pageStep());
    // The grab is in device pixels, so logical points are scaled by the device pixel ratio. At
    // zoom 100 the screen point p shows the canvas pixel at the scroll values plus p.
    QImage shown = view->viewport()->grab().toImage();
    const CDADC& canvas = *doc->GetDrawingCanvas();
    for (const QPoint p : {QPoint(3, 4), QPoint(200, 150)})
        EXPECT_EQ(shown.pixelColor(p * shown.devicePixelRatio()),
                  CanvasColour(canvas, across->value() + p.x(), down->value() + p.y()))
            << p.x() << "," << p.y();
    SaveScreenshot(frame, "scrolled_view");

    // The far corner is reachable.
    across->triggerAction(QAbstractSlider::SliderToMaximum);
    down->triggerAction(QAbstractSlider::SliderToMaximum);
    shown = view->viewport()->grab().toImage();
    const QPoint last(view->viewport()->width() - 1, view->viewport()->height() - 1);
    EXPECT_EQ(shown.pixelColor(last * shown.devicePixelRatio()), CanvasColour(canvas, 1199, 899));

    // Zooming in keeps the window inside the area too.
    QTest::keyClick(view->viewport(), Qt::Key_Plus, Qt::KeypadModifier);
    // Keypad plus steps the zoom from 100 to 105, and the window must still lie inside the area.
    EXPECT_EQ(view->GetZoom(), 105);
    EXPECT_TRUE(InsideTheArea(frame, view));
    // No message box may appear at any point in the test.
    EXPECT_TRUE(messages.messages.empty()) << messages.messages.front().text;
}

// PrintRect scales by the smaller of the two ratios and centres the result. For 300 by 150 into
// 1000 by 1400 the scale is 1000/300, which gives 1000 by 500, and the spare 900 pixels of height
// split into 450 above and 450 below.
TEST(PrintLayout, TheImageFillsTheWidthOrTheHeightCentredInTheOther)
{
    // Landscape on a portrait area: full width, centred vertically.
    EXPECT_EQ(CVaristView::PrintRect(QSize(300, 150), QSize(1000, 1400)), QRect(0, 450, 1000, 500));
    // Portrait on a landscape area: full height, centred horizontally.
    EXPECT_EQ(CVaristView::PrintRect(QSize(150, 300), QSize(1400, 1000)), QRect(450, 0, 500, 1000));
    // When the proportions match, the image fills the whole area with no offset.
    EXPECT_EQ(CVaristView::PrintRect(QSize(100, 100), QSize(800, 800)), QRect(0, 0, 800, 800));
}

TEST_F(ViewTest, CtrlPPrintsALandscapePictureAcrossAPortraitPageCentredVertically)
{
    // The PDF is turned back into pixels by Ghostscript, so without it the page cannot be checked.
    if (!HaveGhostscript())
        GTEST_SKIP() << "Ghostscript is not installed";
    CMainFrame* frame = Start();
    CVaristFilterDoc* doc = Open("Print.bmp", 300, 150);
    ASSERT_NE(doc, nullptr);
    // The application's own printer is set to write an A4 portrait PDF in the sandbox. Both
    // dialogs below must receive this same object.
    QPrinter* printer = app.GetPrinter();
    const std::string pdf = sandbox.dir.file("page.pdf");
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(QString::fromStdString(pdf));
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setPageOrientation(QPageLayout::Portrait);

    // Printer Setup works on the same printer.
    ModalAnswerer<QPageSetupDialog> setup([printer](QPageSetupDialog* dialog) {
        EXPECT_EQ(dialog->printer(), printer);
        dialog->reject();
    });
    // ExecuteCommand reports the command as handled even though the setup dialog is rejected.
    EXPECT_TRUE(frame->ExecuteCommand(ID_PRINT_SETUP));
    EXPECT_EQ(setup.answered, 1);

    ModalAnswerer<QPrintDialog> print([printer](QPrintDialog* dialog) {
        EXPECT_EQ(dialog->printer(), printer);
        dialog->accept();
    });
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    // Ctrl+P opens the print dialog on the same printer, and accepting it prints to the PDF.
    QTest::keyClick(doc->GetView()->viewport(), Qt::Key_P, Qt::ControlModifier);
    ASSERT_EQ(print.answered, 1);

    // A4 at 40 dots per inch, the picture across the printable width.
    constexpr int kDpi = 40;
    const RenderedPage page = RenderWithGhostscript(pdf, sandbox.dir.file("page.ppm"), kDpi);
    ASSERT_GT(page.width, 0) << "no page in " << pdf;
    SaveScreenshotImage(PageImage(page), "printed_page");
    // A4 is 8.27 by 11.69 inches, so at 40 dots per inch the page renders at about 331 by 468
    // pixels.
    EXPECT_NEAR(page.width, 8.27 * kDpi, 1.0);
    EXPECT_NEAR(page.height, 11.69 * kDpi, 1.0);
    // The expected placement comes from the printer's own printable rectangle in inches. The
    // picture spans the printable width, is half as tall because the canvas is 300 by 150, and is
    // centred in the printable height.
    const QRectF paper = printer->pageLayout().paintRect(QPageLayout::Inch);
    const double left = paper.left() * kDpi;
    const double width = paper.width() * kDpi;
    const double height = width / 2;  // the picture's proportions
    const double top = paper.top() * kDpi + (paper.height() * kDpi - height) / 2;
    const CDADC& canvas = *doc->GetDrawingCanvas();
    // Each fraction maps to the same fraction of the printed rectangle and of the 300 by 150
    // canvas. For 0.5,0.5 that is canvas pixel 150,75.
    for (const QPointF f : {QPointF(0.5, 0.5), QPointF(0.2, 0.3), QPointF(0.8, 0.7)}) {
        const int x = static_cast<int>(left + f.x() * width);
        const int y = static_cast<int>(top + f.y() * height);
        EXPECT_TRUE(Near(page.At(x, y), CanvasColour(canvas, static_cast<int>(f.x() * 300), static_cast<int>(f.y() * 150)),
                         40))
            << f.x() << "," << f.y();
    }
    // White above and below the picture, picture just inside its edges.
    const int middle = page.width / 2;
    // Points three pixels either side of the top and bottom edges tell margin from picture. The
    // gap leaves room for top and height being cut to whole pixels.
    EXPECT_TRUE(White(page.At(middle, static_cast<int>(top) - 3)));
    EXPECT_TRUE(White(page.At(middle, static_cast<int>(top + height) + 3)));
    EXPECT_FALSE(White(page.At(middle, static_cast<int>(top) + 3)));
    EXPECT_FALSE(White(page.At(static_cast<int>(left) + 3, static_cast<int>(top + height / 2))));

    // The same picture on a landscape page.
    printer->setPageOrientation(QPageLayout::Landscape);
    // PrintTo prints straight to the printer without a dialog and overwrites the same PDF. It
    // returns whether printing could start.
    ASSERT_TRUE(doc->GetView()->PrintTo(printer));
    const RenderedPage landscape = RenderWithGhostscript(pdf, sandbox.dir.file("page.ppm"), kDpi);
    EXPECT_GT(landscape.width, landscape.height);
    EXPECT_TRUE(messages.messages.empty()) << messages.messages.front().text;
}

TEST_F(ViewTest, PrintingToAFileThatCannotBeWrittenSaysSo)
{
    Start();
    CVaristFilterDoc* doc = Open("Print.bmp", 60, 40);
    ASSERT_NE(doc, nullptr);
    QPrinter* printer = app.GetPrinter();
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(QString::fromStdString(sandbox.dir.file("no/such/folder/page.pdf")));
    // With an output folder that does not exist, PrintTo returns false and reports the failure in
    // a message box.
    EXPECT_FALSE(doc->GetView()->PrintTo(printer));
    EXPECT_TRUE(messages.Saw("Could not start printing on"));
}
