// The tip of the day's counter, the splash window's life and input
// swallowing, and the beginner's hints.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include "app/Hints.h"
#include "app/Splash.h"
#include "app/TipDlg.h"
#include "support/TestSupport.h"
#include "ui/UiTestSupport.h"

namespace {

// Reads the tip text from the dialog's label with the id kText.
QString ShownTip(const CTipDlg& dlg) { return ItemOf<QLabel>(&dlg, CTipDlg::kText)->text(); }

// A widget that counts the presses it gets.
class CPressCounter : public QWidget {
public:
    int presses = 0;

protected:
    // The count shows whether presses got past the splash to the window beneath.
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

}  // namespace

TEST(TipDlg, TheStoredCountPicksTheTipAndOkStoresTheNextOne)
{
    FakeUiServices services;
    struct Case {
        int stored, shown;
    };
    // The cases fit 28 tips: 30 gives tip 2, 56 gives tip 0, and -1 wraps to the last tip, 27.
    for (const Case& c : {Case{30, 2}, Case{0, 0}, Case{27, 27}, Case{-1, 27}, Case{56, 0}}) {
        int count = c.stored;
        int startup = 1;
        WhenModalOpens<CTipDlg>([&](CTipDlg* dlg) {
            EXPECT_EQ(dlg->m_iTip, c.shown) << c.stored;
            EXPECT_EQ(ShownTip(*dlg), kTips[c.shown].text) << c.stored;
            dlg->accept();
        });
        ASSERT_TRUE(CTipDlg::RunTips(&count, &startup));
        // OK stores the index of the tip after the one shown, wrapping round to 0.
        EXPECT_EQ(count, (c.shown + 1) % kNumTips) << c.stored;
        EXPECT_EQ(startup, 1);
    }
}

TEST(TipDlg, NextTipWrapsAndClearingTheBoxStoresStartupTipsOff)
{
    FakeUiServices services;
    // Starts on the last tip with startup tips on, so Next wraps to tip 0, and accepting then
    // stores 1 as the next tip.
    CTipDlg dlg(27, 1, nullptr);
    dlg.show();
    EXPECT_TRUE(ItemOf<QCheckBox>(&dlg, CTipDlg::kStartup)->isChecked());
    SaveScreenshot(&dlg, "tip_dlg");
    ItemOf<QPushButton>(&dlg, CTipDlg::kNextTip)->click();
    EXPECT_EQ(dlg.m_iTip, 0);
    EXPECT_EQ(ShownTip(dlg), kTips[0].text);
    // Clicking the checked box clears it, so accepting stores 0.
    ItemOf<QCheckBox>(&dlg, CTipDlg::kStartup)->click();
    dlg.accept();
    EXPECT_EQ(dlg.m_bStartup, 0);
    EXPECT_EQ(dlg.m_iTip, 1);

    // Cancelling (Esc) stores nothing.
    int count = 5, startup = 1;
    WhenModalOpens<CTipDlg>([](CTipDlg* d) { d->reject(); });
    EXPECT_FALSE(CTipDlg::RunTips(&count, &startup));
    EXPECT_EQ(count, 5);
}

TEST(Splash, ItSwallowsPressesWhileUpAndClosesAfter130TicksThenRunsTheNextStep)
{
    FakeUiServices services;
    MessageRecorder messages;
    CPressCounter main;
    main.resize(300, 200);
    main.show();

    // With the splash disabled, asking to show it creates nothing.
    EnableSplashScreen(false);
    ShowSplashScreen(&main);
    EXPECT_EQ(CSplashWnd::Current(), nullptr);

    EnableSplashScreen(true);
    int afterSplash = 0;
    ShowSplashScreen(&main, [&] { ++afterSplash; });
    CSplashWnd* splash = CSplashWnd::Current();
    ASSERT_NE(splash, nullptr);
    // A second request while a splash is up is ignored, and its follow-up step never runs.
    ShowSplashScreen(&main, [&] { afterSplash += 100; });  // one at a time
    EXPECT_EQ(CSplashWnd::Current(), splash);
    SaveScreenshot(splash, "splash");

    Press(&main, QPoint(10, 10));
    EXPECT_EQ(main.presses, 0);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    // While the splash is up, key presses are swallowed but a mouse move is passed on.
    EXPECT_TRUE(PreTranslateAppMessage(&key));
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    EXPECT_FALSE(PreTranslateAppMessage(&move));

    for (int tick = 0; tick < 129; ++tick)
        splash->OnTick();
    EXPECT_EQ(CSplashWnd::Current(), splash);
    EXPECT_EQ(afterSplash, 0);
    splash->OnTick();  // the 130th tick closes it
    EXPECT_EQ(CSplashWnd::Current(), nullptr);
    EXPECT_EQ(afterSplash, 1);
    // The splash is deleted later, so deferred deletes are flushed before checking that presses
    // reach the window again.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Press(&main, QPoint(10, 10));
    EXPECT_EQ(main.presses, 1);
    EXPECT_TRUE(messages.messages.empty());
    EnableSplashScreen(false);
}

TEST(HelpDlg, TheImageHintsShowTheirTextsAndOtherCountsShowNone)
{
    FakeUiServices services;
    for (int made = 1; made <= 3; ++made) {
        WhenModalOpens<CHelpDlg>([made](CHelpDlg* dlg) {
            EXPECT_EQ(ItemOf<QLabel>(dlg, CHelpDlg::kText)->text(), kImageHints[made - 1].text);
            EXPECT_EQ(dlg->m_iPicture, kImageHints[made - 1].picture);
            if (made == 3)
                SaveScreenshot(dlg, "hint_dlg");
            dlg->accept();
        });
        ShowImageHint(made);
    }
    // Counts outside 1 to 3 show no dialog.
    ShowImageHint(4);  // returns at once: no dialog to close
    ShowImageHint(0);
}
