// The sequence view as a user meets it: a picture larger than the main
// window's area opens fitted inside it, scrolls at full size, and prints on
// a page.
#include <QMdiArea>
#include <QScrollBar>
#include <QTest>

#include "ui/SequenceTestSupport.h"
#include "ui/UiTestSupport.h"

namespace {

using ViewTest = SequenceFixture;

QColor CanvasColour(const CDADC& canvas, int x, int y)
{
    const COLORREF c = canvas.GetPixelClamped(x, y);
    return {GetRValue(c), GetGValue(c), GetBValue(c)};
}

// The sequence window lies wholly inside the main window's area.
bool InsideTheArea(CMainFrame* frame, CVaristView* view)
{
    const QRect room(QPoint(0, 0), frame->GetMdiArea()->viewport()->size());
    return room.contains(view->GetParentFrame()->geometry());
}

}  // namespace

TEST_F(ViewTest, ALargePictureOpensWholeInsideTheAreaAndScrollsAtFullSize)
{
    CMainFrame* frame = Start();
    QApplication::processEvents();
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
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    QTest::keyClick(view->viewport(), Qt::Key_W, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(view->GetZoom(), 100);
    EXPECT_TRUE(InsideTheArea(frame, view));
    ASSERT_TRUE(across->isVisible());
    ASSERT_TRUE(down->isVisible());
    EXPECT_EQ(across->maximum(), 1200 - view->viewport()->width());
    EXPECT_EQ(down->maximum(), 900 - view->viewport()->height());

    // A click in each bar's page area scrolls by a page.
    QTest::mouseClick(across, Qt::LeftButton, {}, QPoint(across->width() - 40, across->height() / 2));
    QTest::mouseClick(down, Qt::LeftButton, {}, QPoint(down->width() / 2, down->height() - 40));
    EXPECT_EQ(across->value(), across->pageStep());
    EXPECT_EQ(down->value(), down->pageStep());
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
    EXPECT_EQ(view->GetZoom(), 105);
    EXPECT_TRUE(InsideTheArea(frame, view));
    EXPECT_TRUE(messages.messages.empty()) << messages.messages.front().text;
}
