// Help in the program's own window: F1 in the main window opens the
// contents, links and Back work, F1 in a dialog opens that dialog's page in
// a window the dialog does not block, and a missing page says so.
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QWindow>

#include "app/HelpWnd.h"
#include "app/ResizeDlg.h"
#include "ui/AppFixture.h"
#include "ui/UiTestSupport.h"

namespace {

using HelpTest = AppFixture;

std::string ShownPage(const CHelpWnd* help)
{
    return help->GetBrowser()->source().fileName().toStdString();
}

}  // namespace

TEST_F(HelpTest, F1ShowsTheContentsWhoseLinksAndBackWork)
{
    CMainFrame* frame = Start();
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    QTest::keyClick(frame, Qt::Key_F1);
    CHelpWnd* help = CHelpWnd::Current();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(ShownPage(help), "index.htm");
    EXPECT_EQ(help->windowTitle(), "Varistel help - Varistel help");
    EXPECT_TRUE(help->GetBrowser()->toPlainText().contains("A sixty-second tutorial"));
    EXPECT_FALSE(help->GetBackButton()->isEnabled());
    SaveScreenshot(help, "help_window");

    // The first link, chosen with Tab and followed with Enter.
    help->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(help));
    QTextBrowser* browser = help->GetBrowser();
    browser->setFocus();
    QTest::keyClick(browser, Qt::Key_Tab);
    QTest::keyClick(browser, Qt::Key_Return);
    EXPECT_EQ(ShownPage(help), "Cap_Photo.htm");
    ASSERT_TRUE(help->GetBackButton()->isEnabled());
    QTest::mouseClick(help->GetBackButton(), Qt::LeftButton);
    EXPECT_EQ(ShownPage(help), "index.htm");

    // The Help menu's command shows the same window.
    browser->setSource(QUrl::fromLocalFile(QString::fromStdString(app.HelpPageFor("HIDD_RESIZE_DLG"))));
    QTest::mouseClick(help->GetContentsButton(), Qt::LeftButton);
    EXPECT_EQ(ShownPage(help), "index.htm");
    EXPECT_TRUE(frame->ExecuteCommand(ID_HELP_CONTENTS));
    EXPECT_EQ(CHelpWnd::Current(), help);
    EXPECT_TRUE(messages.messages.empty()) << messages.messages.front().text;
}

TEST_F(HelpTest, F1InADialogShowsItsTopicInAWindowTheDialogDoesNotBlock)
{
    Start();
    CResizeDlg dialog(app.GetMainFrame());
    dialog.m_iOrigWidth = 400;
    dialog.m_iOrigHeight = 300;
    dialog.m_iNewWidth = 400;
    dialog.m_iNewHeight = 300;
    CHelpWnd* help = nullptr;
    bool usable = false;
    WhenModalOpens<CResizeDlg>([&](CResizeDlg* d) {
        d->activateWindow();
        if (QTest::qWaitForWindowActive(d))
            QTest::keyClick(d, Qt::Key_F1);
        help = CHelpWnd::Current();
        // A window of the dialog's own is not blocked by it.
        usable = help && help->isVisible() && help->windowHandle() &&
                 help->windowHandle()->transientParent() == d->windowHandle();
        d->reject();
    });
    dialog.exec();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(usable);
    EXPECT_EQ(ShownPage(help), "HIDD_RESIZE_DLG.htm");
    EXPECT_TRUE(messages.messages.empty()) << messages.messages.front().text;
}

TEST_F(HelpTest, AMissingPageSaysSoAndShowsNothing)
{
    Start();
    app.ShowHelp("NO_SUCH_TOPIC");
    EXPECT_TRUE(messages.Saw("NO_SUCH_TOPIC.htm\ndoes not exist."));
    const CHelpWnd* help = CHelpWnd::Current();
    EXPECT_TRUE(!help || !help->isVisible());
}
