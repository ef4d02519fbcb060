// The resize dialog's linked sizes, ranges and memory question, and the
// border dialog's clamped percent.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

#include <gtest/gtest.h>

#include "app/BorderDlg.h"
#include "app/ResizeDlg.h"
#include "support/TestSupport.h"
#include "ui/UiTestSupport.h"

namespace {

struct ResizeCase {
    int origW, origH, newW, newH;
    bool restrict;
};

// Sets the dialog's members first and only then shows it, so the controls the tests check start
// from these values; the restrict flag is stored as 1 or 0.
void Open(CResizeDlg& dlg, const ResizeCase& c)
{
    dlg.m_iOrigWidth = c.origW;
    dlg.m_iOrigHeight = c.origH;
    dlg.m_iNewWidth = c.newW;
    dlg.m_iNewHeight = c.newH;
    dlg.m_bRestrict = c.restrict ? 1 : 0;
    dlg.show();
}

// Reads the text of the label with the given id; the tests use it for the memory line, whose
// spacing they compare exactly.
QString TextOf(const QWidget* dlg, int id) { return ItemOf<QLabel>(dlg, id)->text(); }

}  // namespace

TEST(ResizeDlg, RestrictedOpeningStartsAtThePercentOfTheWidthAndCapsTheSlidersAtTheOriginal)
{
    FakeUiServices services;
    CResizeDlg dlg;
    // A width of 2100 out of 4000 is 2100 / 4000 × 100 = 52.5 percent, which the dialog takes as
    // its opening percent.
    Open(dlg, {4000, 3000, 2100, 1575, true});
    EXPECT_DOUBLE_EQ(dlg.m_dPercent, 52.5);
    EXPECT_EQ(ItemOf<QLineEdit>(&dlg, CResizeDlg::kPercentEdit)->text().trimmed(), "52.5");
    // The width slider's floor is 20, and with restriction on its ceiling is the original width;
    // the lock box is hidden in this mode.
    EXPECT_EQ(ItemOf<QSlider>(&dlg, CResizeDlg::kWidthSlider)->minimum(), 20);
    EXPECT_EQ(ItemOf<QSlider>(&dlg, CResizeDlg::kWidthSlider)->maximum(), 4000);
    EXPECT_EQ(ItemOf<QSlider>(&dlg, CResizeDlg::kHeightSlider)->maximum(), 3000);
    EXPECT_FALSE(ItemOf<QCheckBox>(&dlg, CResizeDlg::kLockCheck)->isVisible());
    SaveScreenshot(&dlg, "resize_dlg");

    // Neither the edit nor the slider gets past the original.
    TypeText(ItemOf<QLineEdit>(&dlg, CResizeDlg::kWidthEdit), "5000");
    // Leaving the edit applies the cap: the typed 5000 becomes 4000, and the height follows to
    // 3000 to keep 4:3.
    LeaveEdit(ItemOf<QLineEdit>(&dlg, CResizeDlg::kWidthEdit));
    EXPECT_EQ(dlg.m_iNewWidth, 4000);
    EXPECT_EQ(dlg.m_iNewHeight, 3000);
    // The percent slider's last step, kSliderSteps, gives 100 percent and no more under
    // restriction.
    DragSlider(ItemOf<QSlider>(&dlg, CResizeDlg::kPercentSlider), CDblSldrPair::kSliderSteps);
    EXPECT_DOUBLE_EQ(dlg.m_dPercent, 100.0);
}

TEST(ResizeDlg, WithTheLockOnEachSizeDrivesTheOthers)
{
    FakeUiServices services;
    CResizeDlg dlg;
    Open(dlg, {4000, 3000, 4000, 3000, false});
    EXPECT_TRUE(ItemOf<QCheckBox>(&dlg, CResizeDlg::kLockCheck)->isChecked());

    // With the lock on, a width of 1000 out of 4000 is 25 percent, so the height becomes 3000 ×
    // 0.25 = 750.
    TypeText(ItemOf<QLineEdit>(&dlg, CResizeDlg::kWidthEdit), "1000");
    EXPECT_EQ(dlg.m_iNewHeight, 750);
    EXPECT_DOUBLE_EQ(dlg.m_dPercent, 25.0);
    EXPECT_EQ(ItemOf<QLineEdit>(&dlg, CResizeDlg::kHeightEdit)->text().trimmed(), "750");

    // A height of 1500 out of 3000 is 50 percent, so the width becomes 2000.
    TypeText(ItemOf<QLineEdit>(&dlg, CResizeDlg::kHeightEdit), "1500");
    EXPECT_EQ(dlg.m_iNewWidth, 2000);
    EXPECT_DOUBLE_EQ(dlg.m_dPercent, 50.0);

    TypeText(ItemOf<QLineEdit>(&dlg, CResizeDlg::kPercentEdit), "12.5");
    EXPECT_EQ(dlg.m_iNewWidth, 500);
    EXPECT_EQ(dlg.m_iNewHeight, 375);
    // The memory line for 500 × 375 is 500 × 375 × 3 = 562500 bytes, divided by 1024 to give
    // 549.3.
    EXPECT_EQ(TextOf(&dlg, CResizeDlg::kMemoryText), "Requires  549.3 KiloBytes");

    // The height's own floor holds even when the width asks for less.
    TypeText(ItemOf<QLineEdit>(&dlg, CResizeDlg::kWidthEdit), "20");
    // A width of 20 would give a height of 15 by ratio, but the height's own floor of 20 wins.
    EXPECT_EQ(dlg.m_iNewHeight, 20);
}

TEST(ResizeDlg, WithTheLockOffTheSizesAreIndependentAndThePercentIsDisabled)
{
    FakeUiServices services;
    CResizeDlg dlg;
    Open(dlg, {4000, 3000, 4000, 3000, false});
    // Clicking the checked lock box turns it off; the percent edit and slider are then disabled.
    ItemOf<QCheckBox>(&dlg, CResizeDlg::kLockCheck)->click();
    EXPECT_EQ(dlg.m_bLock, 0);
    EXPECT_FALSE(ItemOf<QLineEdit>(&dlg, CResizeDlg::kPercentEdit)->isEnabled());
    EXPECT_FALSE(ItemOf<QSlider>(&dlg, CResizeDlg::kPercentSlider)->isEnabled());
    TypeText(ItemOf<QLineEdit>(&dlg, CResizeDlg::kWidthEdit), "1000");
    EXPECT_EQ(dlg.m_iNewHeight, 3000);
    DragSlider(ItemOf<QSlider>(&dlg, CResizeDlg::kHeightSlider), 100);
    EXPECT_EQ(dlg.m_iNewWidth, 1000);
    EXPECT_EQ(dlg.m_iNewHeight, 100);
}

// 3000 × 2000 × 3 = 18000000 bytes is 17.2 megabytes and brings a question before OK; 2000 × 2000,
// about 11.4 megabytes, does not.
TEST(ResizeDlg, LargeSizesAreConfirmedBeforeOk)
{
    FakeUiServices services;
    {
        // The recorder answers No first, so the dialog stays open; once the answer becomes Yes,
        // accept() closes it as Accepted.
        MessageRecorder messages(IDNO);
        CResizeDlg dlg;
        Open(dlg, {3000, 2000, 3000, 2000, false});
        EXPECT_EQ(TextOf(&dlg, CResizeDlg::kMemoryText), "Requires   17.2 MegaBytes");
        dlg.accept();
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_EQ(messages.messages[0].text,
                  "You are going to need 17 MBytes for the new image\nThat is a lot of MegaBytes!\nContinue ? ");
        EXPECT_TRUE(dlg.isVisible());
        messages.answer = IDYES;
        dlg.accept();
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
    }
    MessageRecorder messages;
    CResizeDlg dlg;
    Open(dlg, {2000, 2000, 2000, 2000, false});
    dlg.accept();
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
}

TEST(BordDlg, ThePercentStaysWithinZeroToFortyAndOnlyOkReturnsTheValues)
{
    FakeUiServices services;
    CBordDlg dlg;
    dlg.m_dBorderPercent = 12.5;
    dlg.m_BorderColor = RGB(10, 20, 30);
    dlg.show();
    auto* edit = ItemOf<QLineEdit>(&dlg, CBordDlg::kPercentEdit);
    EXPECT_EQ(edit->text().trimmed(), "12.5");
    EXPECT_EQ(GetDlgItemColor(&dlg, CBordDlg::kColorSwatch), RGB(10, 20, 30));
    SaveScreenshot(&dlg, "border_dlg");
    // After the edit is left, both 60 and -5 end up inside 0 to 40.
    for (const char* typed : {"60", "-5"}) {
        TypeText(edit, typed);
        LeaveEdit(edit);
        EXPECT_GE(dlg.m_dBorderPercent, 0.0) << typed;
        EXPECT_LE(dlg.m_dBorderPercent, 40.0) << typed;
    }
    DragSlider(ItemOf<QSlider>(&dlg, CBordDlg::kPercentSlider), CDblSldrPair::kSliderSteps);
    EXPECT_DOUBLE_EQ(dlg.m_dBorderPercent, 40.0);

    double percent = 7.0;
    COLORREF colour = RGB(1, 2, 3);
    // Types 30 in the next modal border dialog and cancels it; EditBorder then returns false and
    // leaves the caller's percent at 7.
    WhenModalOpens<CBordDlg>([](CBordDlg* d) {
        TypeText(ItemOf<QLineEdit>(d, CBordDlg::kPercentEdit), "30");
        d->reject();
    });
    EXPECT_FALSE(CBordDlg::EditBorder(&percent, &colour));
    EXPECT_EQ(percent, 7.0);
    // The same typing followed by OK makes EditBorder return true and write back 30; the colour,
    // never touched, stays as passed in.
    WhenModalOpens<CBordDlg>([](CBordDlg* d) {
        TypeText(ItemOf<QLineEdit>(d, CBordDlg::kPercentEdit), "30");
        d->accept();
    });
    EXPECT_TRUE(CBordDlg::EditBorder(&percent, &colour));
    EXPECT_EQ(percent, 30.0);
    EXPECT_EQ(colour, RGB(1, 2, 3));
}
