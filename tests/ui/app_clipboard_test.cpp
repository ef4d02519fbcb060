// New sequences from the clipboard, from a gradient design and from the
// Magic Framer, and Multiple Images runs driven by the batch timer.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>

#include "app/BorderDlg.h"
#include "app/MultiImages.h"
#include "app/ResizeDlg.h"
#include "engine/ui/BkgDesDlg.h"
#include "ui/SequenceTestSupport.h"
#include "ui/UiTestSupport.h"

namespace {

using ClipboardTest = SequenceFixture;

// Puts a plain RGB888 picture of the given size and colour on the system clipboard, which is where
// the paste commands read from.
void PutPicture(int w, int h, QColor colour = QColor(10, 120, 200))
{
    QImage picture(w, h, QImage::Format_RGB888);
    picture.fill(colour);
    QGuiApplication::clipboard()->setImage(picture);
}

SIZE CanvasSize(const CVaristDoc* doc) { return doc->GetDrawingCanvas()->GetSize(); }

// Starts Multiple Images runs on a freshly opened Beach.bmp sequence; the tests then drive the run
// by hand through FinishRender and OnBatchTimer.
class BatchTest : public SequenceFixture {
protected:
    // A sequence with a Multiple Images run of images chosen in the dialog
    // by key.
    CVaristFilterDoc* StartBatch(int images, Qt::Key key)
    {
        CVaristFilterDoc* doc = Open("Beach.bmp");
        EXPECT_NE(doc, nullptr);
        // The key press chooses the kind of run without closing the dialog: the tests pair F7 with
        // kWizard and F11 with kVignettes. accept then starts the run with m_iImages images.
        ModalAnswerer<CBatDlg> batch([&](CBatDlg* dialog) {
            dialog->m_iImages = images;
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(dialog, &press);
            EXPECT_TRUE(dialog->isVisible());
            dialog->accept();
        });
        EXPECT_TRUE(app.GetMainFrame()->ExecuteCommand(ID_MULTIPLE_IMAGES));
        // Exactly one answer shows that the command opened the dialog once.
        EXPECT_EQ(batch.answered, 1);
        return doc;
    }
};

}  // namespace

TEST_F(ClipboardTest, PastesAreNumberedAndAFailedOneUsesNoNumber)
{
    CMainFrame* frame = Start();
    PutPicture(300, 200);
    ASSERT_TRUE(frame->ExecuteCommand(ID_EDIT_PASTE));
    CVaristDoc* first = frame->GetActiveDocument();
    ASSERT_NE(first, nullptr);
    EXPECT_STREQ(first->GetDocName(), "Image1");
    EXPECT_EQ(CanvasSize(first).cx, 300);
    EXPECT_EQ(CanvasSize(first).cy, 200);
    // Only the first paste is checked against the fixture's chooser, which must have been answered
    // once.
    EXPECT_EQ(chooser.answered, 1);

    // With the clipboard empty the command still returns true but shows the message and opens no
    // sequence. The next paste is then named Image2, not Image3, so the failed paste used up no
    // number.
    QGuiApplication::clipboard()->clear();
    EXPECT_TRUE(frame->ExecuteCommand(ID_EDIT_PASTE));
    EXPECT_TRUE(messages.Saw("The clipboard does not contain a bitmap raster image"));
    EXPECT_EQ(app.GetOpenSequences(), 1);

    PutPicture(40, 30);
    ASSERT_TRUE(frame->ExecuteCommand(ID_EDIT_PASTE));
    EXPECT_STREQ(frame->GetActiveDocument()->GetDocName(), "Image2");
    EXPECT_EQ(app.GetOpenSequences(), 2);
}

TEST_F(ClipboardTest, PasteBorderedFramesThePictureAndKeepsTheBorderSetting)
{
    CMainFrame* frame = Start();
    PutPicture(300, 400, QColor(0, 0, 255));
    // Sets a 10 % border in red; the test later checks that the dialog's accept left this setting
    // unchanged.
    app.SetBorder(10.0, RGB(255, 0, 0));
    ModalAnswerer<CBordDlg> border([](CBordDlg* dialog) { dialog->accept(); });
    ASSERT_TRUE(frame->ExecuteCommand(ID_PASTE_BORDERED));
    EXPECT_EQ(border.answered, 1);
    auto* doc = dynamic_cast<CVaristFilterDoc*>(frame->GetActiveDocument());
    ASSERT_NE(doc, nullptr);
    const CDADC* canvas = doc->GetDrawingCanvas();
    EXPECT_EQ(canvas->Width(), 400);  // a border of 10 % of the 500-pixel diagonal
    EXPECT_EQ(canvas->Height(), 500);
    EXPECT_TRUE(doc->m_bFramed);
    // The test reads each pixel's bytes as blue, green, red. In the top-left pixel, byte 2 at 255
    // and byte 0 at 0 mean red.
    const BYTE* corner = canvas->Row(0);
    EXPECT_EQ(corner[2], 255);  // red border
    EXPECT_EQ(corner[0], 0);
    // Row 250, byte offset 200 * 3 is pixel (200, 250), the middle of the 400 x 500 canvas and
    // well inside the picture.
    const BYTE* inside = canvas->Row(250) + 200 * 3;
    EXPECT_EQ(inside[0], 255);  // blue picture
    EXPECT_EQ(inside[2], 0);
    EXPECT_DOUBLE_EQ(app.GetBorderPercent(), 10.0);
    EXPECT_EQ(app.GetBorderColor(), RGB(255, 0, 0));
}

TEST_F(ClipboardTest, PasteResizedProposesTheLastPercentAndOpensWithoutTheSizeOffer)
{
    CMainFrame* frame = Start();
    PutPicture(400, 300);
    // From 400 x 300 at 50 % the dialog must propose 200 x 150. That is also the size the new
    // sequence opens at, and the percent is kept for the next paste.
    app.m_dPasteResizePercent = 50.0;
    SIZE proposed{};
    ModalAnswerer<CResizeDlg> resize([&](CResizeDlg* dialog) {
        proposed = SIZE(dialog->m_iNewWidth, dialog->m_iNewHeight);
        dialog->accept();
    });
    ASSERT_TRUE(frame->ExecuteCommand(ID_PASTE_RESIZED));
    EXPECT_EQ(proposed.cx, 200);
    EXPECT_EQ(proposed.cy, 150);
    CVaristDoc* doc = frame->GetActiveDocument();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(CanvasSize(doc).cx, 200);
    EXPECT_EQ(CanvasSize(doc).cy, 150);
    EXPECT_DOUBLE_EQ(app.m_dPasteResizePercent, 50.0);
}

TEST_F(ClipboardTest, CopyPutsTheImageOnShowOnTheClipboardWithItsBorder)
{
    CMainFrame* frame = Start();
    ASSERT_NE(Open("Beach.bmp", 300, 400), nullptr);
    ASSERT_TRUE(frame->ExecuteCommand(ID_EDIT_COPY));
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(300, 400));
    app.m_dBorderPercent = 60.0;  // used as 40 %
    ModalAnswerer<CBordDlg> border([](CBordDlg* dialog) { dialog->accept(); });
    ASSERT_TRUE(frame->ExecuteCommand(ID_COPY_BORDERED));
    // The picture's diagonal is 500, so 40 % adds 200 pixels on each side: 300 + 400 = 700 and 400
    // + 400 = 800.
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(700, 800));
}

TEST_F(ClipboardTest, AGradientImageOpensWithTheChooserAndWithoutTheSizeOffer)
{
    CMainFrame* frame = Start();
    ModalAnswerer<CBkgDesDlg> designer([](CBkgDesDlg* dialog) {
        // A 3000-pixel-wide design must open without the size warning, and its width is remembered
        // in m_iNewImageWidth.
        dialog->m_iWidth = 3000;
        dialog->m_iHeight = 90;
        dialog->accept();
    });
    ASSERT_TRUE(frame->ExecuteCommand(ID_NEW_GRADIENT));
    CVaristDoc* doc = frame->GetActiveDocument();
    ASSERT_NE(doc, nullptr);
    EXPECT_STREQ(doc->GetDocName(), "Image1");
    EXPECT_EQ(CanvasSize(doc).cx, 3000);
    EXPECT_EQ(CanvasSize(doc).cy, 90);
    EXPECT_EQ(chooser.answered, 1);
    EXPECT_FALSE(messages.Saw("The image is very large"));
    EXPECT_EQ(app.m_iNewImageWidth, 3000);
}

TEST_F(ClipboardTest, TheMagicFramerRunsVignettesOnAFramedCopy)
{
    CMainFrame* frame = Start();
    CVaristFilterDoc* original = Open("Beach.bmp", 64, 48);
    ASSERT_NE(original, nullptr);
    ASSERT_TRUE(frame->ExecuteCommand(ID_MAGIC_FRAMER));
    auto* framed = dynamic_cast<CVaristFilterDoc*>(frame->GetActiveDocument());
    ASSERT_NE(framed, nullptr);
    ASSERT_NE(framed, original);
    EXPECT_STREQ(framed->GetDocName(), "Image1");
    EXPECT_TRUE(framed->m_bFramed);
    EXPECT_EQ(CanvasSize(framed).cx, 72);  // 5 % of the 80-pixel diagonal each side
    EXPECT_EQ(framed->GetBatcher().GetMode(), CBatcher::kVignettes);
    EXPECT_EQ(framed->GetBatcher().GetImagesTotal(), 26);
    // Lets the first vignette finish, then Stop must end the run; the original sequence still has
    // only its single entry.
    FinishRender();
    app.OnStop();
    EXPECT_FALSE(framed->IsBatchRunning());
    EXPECT_EQ(original->GetEntryCount(), 1);
}

TEST_F(BatchTest, AMultipleImagesRunMakesOneImagePerTick)
{
    CMainFrame* frame = Start();
    CVaristFilterDoc* doc = StartBatch(3, Qt::Key_F7);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->GetBatcher().GetMode(), CBatcher::kWizard);
    // Each pass finishes the current render and then fires one batch tick. The loop is capped at
    // six ticks, so a run that never ends still lets the test finish.
    for (int tick = 0; tick < 6 && doc->IsBatchRunning(); ++tick) {
        FinishRender();
        // After a render finishes and before the next tick, a running batch must not leave the
        // application idle.
        EXPECT_FALSE(app.IsIdle() && doc->IsBatchRunning());
        frame->OnBatchTimer();
    }
    // The last tick may have started a render, which is finished here before counting.
    if (app.IsFilterThreadRunning())
        FinishRender();
    // Four entries: the original plus the three images asked for.
    EXPECT_EQ(doc->GetEntryCount(), 4);
    EXPECT_FALSE(doc->IsBatchRunning());
    EXPECT_EQ(doc->m_iImagesWanted, 3);
}

TEST_F(BatchTest, EscWhileABatchWaitsEndsIt)
{
    CMainFrame* frame = Start();
    CVaristFilterDoc* doc = StartBatch(5, Qt::Key_F11);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->GetBatcher().GetMode(), CBatcher::kVignettes);
    FinishRender();
    // Refreshes the actions' enabled states from the application, so the Esc action reflects the
    // waiting batch.
    frame->UpdateCommandStates();
    ASSERT_TRUE(doc->IsBatchRunning());
    QAction* esc = nullptr;
    // Looks for the Stop action that carries Escape as its shortcut; several actions may share
    // ID_STOP.
    for (QAction* action : frame->ActionsOf(ID_STOP))
        if (action->shortcut() == QKeySequence(Qt::Key_Escape))
            esc = action;
    ASSERT_NE(esc, nullptr);
    ASSERT_TRUE(esc->isEnabled());
    esc->trigger();
    EXPECT_FALSE(doc->IsBatchRunning());
    // A tick after stopping must start no render. That leaves two entries: the original and the
    // single image finished before Esc.
    frame->OnBatchTimer();
    EXPECT_FALSE(app.IsFilterThreadRunning());
    EXPECT_EQ(doc->GetEntryCount(), 2);
}
