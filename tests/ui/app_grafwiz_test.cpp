// The graphics wizard: the crop step's bounds and selection rules, the
// rotation step's background button, and the runner's Next, Back and Cancel.
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "app/GrafWizDlg.h"
#include "support/TestSupport.h"
#include "ui/UiTestSupport.h"

namespace {

// Sends one synthetic left-button event to the dialog at a point given in dialog coordinates. The
// button counts as held for press and move and as released on release, as in a real drag.
void Mouse(QWidget* dlg, QEvent::Type type, QPoint at)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), dlg->mapToGlobal(QPointF(at)), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(dlg, &event);
}

// Drags over the dialog from a to b, both relative to the displayed image.
void Drag(CCropDlg& dlg, QPoint a, QPoint b)
{
    // DisplayedImage gives where the picture is drawn in the dialog. Adding its top-left corner
    // turns image-relative points into dialog points.
    const RECT image = dlg.DisplayedImage();
    const QPoint corner(image.left, image.top);
    Mouse(&dlg, QEvent::MouseButtonPress, corner + a);
    Mouse(&dlg, QEvent::MouseMove, corner + b);
    Mouse(&dlg, QEvent::MouseButtonRelease, corner + b);
}

// A crop step over a 200 x 100 photo-like image, left hidden until Open. Members are built in
// declaration order, so the services and the message recorder exist before the dialog is built and
// outlive its destruction.
class CropStep : public ::testing::Test {
protected:
    CropStep() : image(SIZE(200, 100))
    {
        PaintPhotoLike(image);
        dlg.m_pOrigImage = &image;
    }
    void Open()
    {
        // processEvents runs the events the show queued before the test measures DisplayedImage or
        // sends mouse events.
        dlg.show();
        QApplication::processEvents();
    }
    // Sizes are in dialog pixels of the drawn picture, which may be scaled from the image's 200 x
    // 100.
    int DisplayedWidth() { return dlg.DisplayedImage().right - dlg.DisplayedImage().left; }
    int DisplayedHeight() { return dlg.DisplayedImage().bottom - dlg.DisplayedImage().top; }

    FakeUiServices services;
    MessageRecorder messages;
    CDADC image;
    CCropDlg dlg;
};

}  // namespace

TEST_F(CropStep, AnEmptyOrInvertedStoredRectangleGivesTheMessageAndTheWholeImage)
{
    // The first rectangle is inverted (right left of left, bottom above top); the second has zero
    // width. Each case uses a fresh step with its stored crop enabled.
    for (const RECT& bad : {RECT(50, 40, 10, 5), RECT(30, 30, 30, 60)}) {
        CCropDlg step;
        step.m_pOrigImage = &image;
        step.m_Op.Enable(true);
        step.m_Op.SetRect(bad);
        messages.messages.clear();
        step.show();
        // Showing the step must report the bad rectangle exactly once and fall back to a full-size
        // copy of the image.
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_TRUE(messages.Saw("CGrafWizOpCrop, empty cropping rectangle")) << bad.left;
        ASSERT_NE(step.m_pNewImage, nullptr);
        EXPECT_EQ(step.m_pNewImage->Width(), 200);
        EXPECT_EQ(step.m_pNewImage->Height(), 100);
    }
}

TEST_F(CropStep, ADragPastTheEdgeIsClampedToTheImageAndNextKeepsTheCropInside)
{
    Open();
    // The drag needs more than 100 displayed pixels so that a twentieth of the width lands past
    // the edge.
    ASSERT_GT(DisplayedWidth(), 100);
    // A little past the bottom-right corner: within the tenth, so clamped.
    Drag(dlg, QPoint(DisplayedWidth() / 2, DisplayedHeight() / 2),
         QPoint(DisplayedWidth() + DisplayedWidth() / 20, DisplayedHeight() + 3));
    ASSERT_NE(dlg.m_pNewImage, nullptr);
    const int pictureWidth = dlg.m_pNewImage->Width();
    SaveScreenshot(&dlg, "crop_step");
    dlg.OnNext();
    EXPECT_TRUE(messages.messages.empty()) << messages.messages[0].text;
    EXPECT_EQ(dlg.eCmd, ekNextCmd);
    EXPECT_TRUE(dlg.m_Op.IsEnabled());
    // The clamped corner is the image's last column 199 and last row 99. The start at half the
    // displayed size maps to about (100, 50), give or take one pixel for scaling; the picture made
    // during the drag is then 199 minus the left edge wide.
    EXPECT_EQ(dlg.m_Op.GetRect().right, 199);
    EXPECT_EQ(dlg.m_Op.GetRect().bottom, 99);
    EXPECT_NEAR(dlg.m_Op.GetRect().left, 100, 1);
    EXPECT_NEAR(dlg.m_Op.GetRect().top, 50, 1);
    // The right edge stops at the last column, which the crop leaves out.
    EXPECT_EQ(pictureWidth, 199 - dlg.m_Op.GetRect().left);
}

TEST_F(CropStep, ADragShowsTheSelectionOverTheLeftImageInInvertedPixels)
{
    Open();
    // The original image is drawn in its own picture control, so the test grabs and clicks that
    // control rather than the dialog.
    QWidget* left = ItemOf<QWidget>(&dlg, CGrafWizStepDlg::kOrigPicture);
    // Converting every grab to RGB32 makes the pixel values of the three grabs directly
    // comparable.
    const QImage before = left->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The selection's corners in the picture control.
    const RECT image = dlg.DisplayedImage();
    const QPoint corner = left->mapFrom(&dlg, QPoint(image.left, image.top));
    const QPoint from = corner + QPoint(20, 15);
    const QPoint to = corner + QPoint(DisplayedWidth() - 30, DisplayedHeight() - 20);
    QTest::mousePress(left, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(left, to);
    const QImage during = left->grab().toImage().convertToFormat(QImage::Format_RGB32);
    SaveScreenshot(&dlg, "crop_step_dragging");
    QTest::mouseRelease(left, Qt::LeftButton, Qt::NoModifier, to);
    const QImage after = left->grab().toImage().convertToFormat(QImage::Format_RGB32);

    // A pixel counts as inverted when its colour bits are flipped with alpha kept opaque, e.g.
    // 0xff102030 before gives 0xffefdfcf during the drag.
    auto inverted = [&](QPoint p) { return during.pixel(p) == (~before.pixel(p) | 0xff000000u); };
    int outline = 0, shown = 0;
    // Walks the outline without its four corners: columns from.x + 1 to to.x - 1 on the top and
    // bottom rows, then rows from.y + 1 to to.y - 1 on the left and right columns. Every pixel
    // counted must show inverted.
    for (int x = from.x() + 1; x < to.x(); ++x)
        for (int y : {from.y(), to.y()}) {
            ++outline;
            shown += inverted(QPoint(x, y)) ? 1 : 0;
        }
    for (int y = from.y() + 1; y < to.y(); ++y)
        for (int x : {from.x(), to.x()}) {
            ++outline;
            shown += inverted(QPoint(x, y)) ? 1 : 0;
        }
    EXPECT_EQ(shown, outline);
    // Inside and outside it the image is untouched; released, it goes.
    const QPoint inside = (from + to) / 2;
    EXPECT_EQ(during.pixel(inside), before.pixel(inside));
    EXPECT_EQ(during.pixel(from - QPoint(3, 3)), before.pixel(from - QPoint(3, 3)));
    // Once the button is released the whole control must look exactly as before the drag.
    EXPECT_EQ(after, before);
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(CropStep, FarOutsideMovesAreIgnoredAndSmallSelectionsAreRefused)
{
    Open();
    const RECT image = dlg.DisplayedImage();
    const QPoint corner(image.left, image.top);
    Mouse(&dlg, QEvent::MouseButtonPress, corner + QPoint(10, 10));
    Mouse(&dlg, QEvent::MouseMove, corner + QPoint(60, 40));
    ASSERT_NE(dlg.m_pNewImage, nullptr);
    const int width = dlg.m_pNewImage->Width();
    // A move to twice the displayed width is ignored, so the picture keeps the width of the
    // selection made at (60, 40).
    Mouse(&dlg, QEvent::MouseMove, corner + QPoint(DisplayedWidth() * 2, 40));  // far out: ignored
    ASSERT_NE(dlg.m_pNewImage, nullptr);
    EXPECT_EQ(dlg.m_pNewImage->Width(), width);
    Mouse(&dlg, QEvent::MouseButtonRelease, corner + QPoint(60, 40));

    struct Case {
        QPoint from, to;
        const char* message;
    };
    // A 5 x 4 drag is refused as too small and a 70 x 5 drag as too narrow. In both cases no
    // picture is made, and Next shows the one message and sets ekCancelCmd, so the wizard does not
    // go on.
    for (const Case& c : {Case{{10, 10}, {15, 14}, "The selected area is too small\nPlease select a larger area."},
                          Case{{10, 10}, {80, 15}, "The selected area is too narrow\nPlease select a larger area"}}) {
        messages.messages.clear();
        Drag(dlg, c.from, c.to);
        EXPECT_EQ(dlg.m_pNewImage, nullptr);
        dlg.OnNext();
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_EQ(messages.messages[0].text, c.message);
        EXPECT_EQ(dlg.eCmd, ekCancelCmd);
    }
    // Select all: a copy of the whole image and a disabled step.
    ItemOf<QPushButton>(&dlg, CCropDlg::kSelectAll)->click();
    ASSERT_NE(dlg.m_pNewImage, nullptr);
    EXPECT_EQ(dlg.m_pNewImage->Width(), 200);
    dlg.OnNext();
    EXPECT_EQ(dlg.eCmd, ekNextCmd);
    // Select All gives a 200-wide copy, and Next accepts it with the crop step disabled.
    EXPECT_FALSE(dlg.m_Op.IsEnabled());
}

TEST(RotStep, OnlyAnglesOffTheQuarterTurnsEnableTheBackgroundColour)
{
    FakeUiServices services;
    CDADC image(SIZE(300, 200));
    PaintPhotoLike(image);
    CRotDlg dlg;
    dlg.m_pOrigImage = &image;
    dlg.show();
    auto* colour = ItemOf<QPushButton>(&dlg, CRotDlg::kBackColor);
    EXPECT_FALSE(colour->isEnabled());
    // TypeText also emits textEdited, which is how the step learns the new angle of 45, off any
    // quarter turn.
    TypeText(ItemOf<QLineEdit>(&dlg, CRotDlg::kAngleEdit), "45");
    EXPECT_TRUE(colour->isEnabled());
    EXPECT_DOUBLE_EQ(dlg.m_Op.GetAngle(), 45.0);
    SaveScreenshot(&dlg, "rotation_step");
    // After Plus90 the angle is 90, a quarter turn, and the background button is off again.
    ItemOf<QPushButton>(&dlg, CRotDlg::kPlus90)->click();
    EXPECT_FALSE(colour->isEnabled());
    EXPECT_DOUBLE_EQ(dlg.m_Op.GetAngle(), 90.0);
}

TEST(GraphicsWizard, BackIsDisabledOnTheFirstStepAndCancelReturnsNothing)
{
    FakeUiServices services;
    MessageRecorder messages;
    CDADC image(SIZE(120, 80));
    PaintPhotoLike(image);
    // Without an image the wizard returns nothing, and no answer is queued for this call.
    EXPECT_EQ(RunGraphicsWizard(nullptr), nullptr);

    // Alt+B typed in the brightness edit of the first step does nothing;
    // Esc there cancels without a stray result.
    bool backEnabled = true;
    WhenModalOpens<CBriConDlg>([&backEnabled](CBriConDlg* d) {
        SaveScreenshot(d, "brightness_step");
        backEnabled = ItemOf<QPushButton>(d, CGrafWizStepDlg::kBackButton)->isEnabled();
        // The dialog must be the active window before keys are sent, or QTest's key clicks would
        // not reach the edit.
        d->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(d));
        QLineEdit* edit = ItemOf<QLineEdit>(d, CBriConDlg::kBrightnessEdit);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_B, Qt::AltModifier);
        // Escape is sent only if Alt+B left the dialog open; either way the wizard must return
        // nothing and report no message.
        if (d->isVisible())
            QTest::keyClick(edit, Qt::Key_Escape);
    });
    EXPECT_EQ(RunGraphicsWizard(&image), nullptr);
    EXPECT_FALSE(backEnabled);
    EXPECT_TRUE(messages.messages.empty()) << messages.messages.front().text;

    // Back on the second step returns to the first; Cancel in the second
    // ends the wizard.
    int briconRuns = 0;
    // The answer is a named std::function captured by reference, so the rotation step's answer can
    // queue it again for the second visit to the brightness step.
    std::function<void(CBriConDlg*)> bricon = [&](CBriConDlg* d) {
        // The second visit rejects, which must end the whole wizard with no result; briconRuns
        // then counts the two visits.
        if (++briconRuns > 1) {
            d->reject();
            return;
        }
        d->OnNext();
        WhenModalOpens<CRotDlg>([&](CRotDlg* r) {
            QPushButton* back = ItemOf<QPushButton>(r, CGrafWizStepDlg::kBackButton);
            EXPECT_TRUE(back->isEnabled());
            // The answer for the brightness step is queued before Back is clicked, because
            // clicking Back reopens that step modally.
            WhenModalOpens<CBriConDlg>(bricon);
            back->click();
        });
    };
    WhenModalOpens<CBriConDlg>(bricon);
    EXPECT_EQ(RunGraphicsWizard(&image), nullptr);
    EXPECT_EQ(briconRuns, 2);
    EXPECT_TRUE(messages.messages.empty()) << messages.messages.front().text;
}

TEST(GraphicsWizard, NextThroughTheStepsGivesTheCropOfTheRotatedImageAndBackRevisitsAStep)
{
    FakeUiServices services;
    MessageRecorder messages;
    // The image is not painted here, since only the result's size is checked.
    CDADC image(SIZE(120, 80));
    int briconRuns = 0;
    std::function<void(CBriConDlg*)> bricon = [&](CBriConDlg* d) {
        ++briconRuns;
        d->OnNext();
        WhenModalOpens<CRotDlg>([&](CRotDlg* r) {
            // The first time through, the rotation step goes Back. The second time it turns a
            // quarter, goes Next, and the crop step goes Next without any drag.
            if (briconRuns == 1) {
                r->OnBack();
                WhenModalOpens<CBriConDlg>(bricon);
                return;
            }
            ItemOf<QPushButton>(r, CRotDlg::kPlus90)->click();
            r->OnNext();
            WhenModalOpens<CCropDlg>([](CCropDlg* c) { c->OnNext(); });
        });
    };
    WhenModalOpens<CBriConDlg>(bricon);
    std::unique_ptr<CDADC> result(RunGraphicsWizard(&image));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(briconRuns, 2);
    // The quarter turn swaps the 120 x 80 image into 80 x 120, and the crop step with no selection
    // keeps that size.
    EXPECT_EQ(result->Width(), 80);
    EXPECT_EQ(result->Height(), 120);
    EXPECT_TRUE(messages.messages.empty());
}
