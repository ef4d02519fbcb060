// Help in the program's own window: F1 in the main window opens the
// contents, links and Back work, F1 in a dialog opens that dialog's page in
// a window the dialog does not block, placed within the screen beside the
// dialog (narrower when that makes room, else where it hides the least of it
// and none of its buttons) until the user moves it, and a missing page says
// so.
#include <algorithm>
#include <vector>

#include <QGuiApplication>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <QWindow>

#include "app/ChFilPIDlg.h"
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

QRect Available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

long long Overlap(const QRect& a, const QRect& b)
{
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : static_cast<long long>(common.width()) * common.height();
}

// The least any window of that size within the screen can cover of anchor.
long long LeastPossibleOverlap(const QRect& anchor, QSize size)
{
    const QRect screen = Available();
    long long least = Overlap(screen, anchor);
    for (int y = screen.top(); y + size.height() <= screen.bottom() + 1; y += 2)
        for (int x = screen.left(); x + size.width() <= screen.right() + 1; x += 2)
            least = std::min(least, Overlap(QRect(QPoint(x, y), size), anchor));
    return least;
}

// The screen with the windows on it, as a person sees it.
QImage ScreenPicture(std::initializer_list<QWidget*> windows)
{
    QImage picture(Available().size(), QImage::Format_RGB32);
    picture.fill(QColor(40, 60, 90));
    QPainter painter(&picture);
    for (QWidget* window : windows)
        if (window)
            painter.drawPixmap(window->frameGeometry().topLeft() - Available().topLeft(), window->grab());
    return picture;
}

// Opens a resize dialog at place, presses F1 in it and hands both windows
// to look (before the dialog closes, taking the help window with it).
void PressF1InDialogAt(COndavoApp& app, const QRect& place, std::function<void(QDialog*, CHelpWnd*)> look)
{
    CResizeDlg dialog(app.GetMainFrame());
    dialog.m_iOrigWidth = 400;
    dialog.m_iOrigHeight = 300;
    dialog.m_iNewWidth = 400;
    dialog.m_iNewHeight = 300;
    WhenModalOpens<CResizeDlg>([&](CResizeDlg* d) {
        d->setGeometry(place);
        d->activateWindow();
        if (QTest::qWaitForWindowActive(d))
            QTest::keyClick(d, Qt::Key_F1);
        look(d, CHelpWnd::Current());
        d->reject();
    });
    dialog.exec();
}

}  // namespace

namespace {

// A dialog like the effect chooser, frame size 744 x 470 with its top-left
// corner at corner: Apply Filter and Cancel at the bottom right and the
// example's three buttons down the right side.
struct ChooserLike {
    QRect frame;
    std::vector<QRect> buttons;
};

ChooserLike ChooserAt(QPoint corner)
{
    const QRect frame(corner, QSize(744, 470));
    std::vector<QRect> buttons = {QRect(frame.right() - 190, frame.bottom() - 40, 90, 28),
                                  QRect(frame.right() - 95, frame.bottom() - 40, 85, 28)};
    for (int row = 0; row < 3; ++row)
        buttons.emplace_back(frame.right() - 250, frame.top() + 290 + 34 * row, 240, 28);
    return {frame, buttons};
}

ChooserLike ChooserCentredOn(const QRect& screen) { return ChooserAt(screen.center() - QPoint(371, 234)); }

// The least a window of size within available covers of anchor where it
// stays margin away from every button.
long long LeastOverlapClearOf(const QRect& available, const ChooserLike& dialog, QSize size, int margin)
{
    long long least = -1;
    for (int y = available.top(); y + size.height() <= available.bottom() + 1; ++y)
        for (int x = available.left(); x + size.width() <= available.right() + 1; ++x) {
            const QRect place(QPoint(x, y), size);
            if (std::any_of(dialog.buttons.begin(), dialog.buttons.end(), [&](const QRect& button) {
                    return place.intersects(button.adjusted(-margin, -margin, margin, margin));
                }))
                continue;
            const long long overlap = Overlap(place, dialog.frame);
            if (least < 0 || overlap < least)
                least = overlap;
        }
    return least;
}

}  // namespace

TEST(HelpPlacement, BesideTheDialogNarrowerWhenThatMakesRoomElseOverItButNeverOverItsButtons)
{
    const QSize wanted(720, 640);
    const QSize least(320, 240);
    enum Fit { BesideWanted, BesideNarrowed, Over };
    struct Case {
        const char* what;
        QRect screen;
        ChooserLike dialog;
        Fit fit;
    };
    const QRect big(0, 0, 1600, 1000);
    const Case cases[] = {
        {"1600x1000, centred", big, ChooserCentredOn(big), BesideNarrowed},
        {"2560x1440, centred", QRect(0, 0, 2560, 1440), ChooserCentredOn(QRect(0, 0, 2560, 1440)), BesideWanted},
        {"1920x1080, at the right", QRect(0, 0, 1920, 1080), ChooserAt(QPoint(1176, 300)), BesideWanted},
        {"1280x800 under a panel, at the left", QRect(0, 32, 1280, 768), ChooserAt(QPoint(100, 100)), BesideNarrowed},
        {"1400x900, at the right", QRect(0, 0, 1400, 900), ChooserAt(QPoint(400, 200)), BesideNarrowed},
        {"1024x768, centred", QRect(0, 0, 1024, 768), ChooserCentredOn(QRect(0, 0, 1024, 768)), Over},
        {"800x600, centred", QRect(0, 0, 800, 600), ChooserCentredOn(QRect(0, 0, 800, 600)), Over},
        {"1366x768, at the top left", QRect(0, 0, 1366, 768), ChooserAt(QPoint(300, 0)), Over},
    };
    for (const Case& c : cases) {
        const QRect help = PlaceWindowBeside(c.screen, c.dialog.frame, c.dialog.buttons, wanted, least);
        EXPECT_TRUE(c.screen.contains(help)) << c.what;
        EXPECT_GE(help.width(), least.width()) << c.what;
        EXPECT_GE(help.height(), least.height()) << c.what;
        for (const QRect& button : c.dialog.buttons)
            EXPECT_FALSE(help.intersects(button)) << c.what;
        const long long covered = Overlap(help, c.dialog.frame);
        switch (c.fit) {
        case BesideWanted:
            EXPECT_EQ(covered, 0) << c.what;
            EXPECT_EQ(help.size(), wanted) << c.what;
            break;
        case BesideNarrowed:
            EXPECT_EQ(covered, 0) << c.what;
            EXPECT_LT(help.width(), wanted.width()) << c.what;
            EXPECT_EQ(help.height(), wanted.height()) << c.what;
            break;
        case Over:
            // No side has room for it even narrowed: it covers no more than
            // any other place of its size that keeps its gap from the buttons.
            EXPECT_GT(covered, 0) << c.what;
            EXPECT_EQ(covered, LeastOverlapClearOf(c.screen, c.dialog, help.size(), 8)) << c.what;
            break;
        }
    }
}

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

TEST_F(HelpTest, TheHelpWindowOpensWithinTheScreenBesideTheDialogOrWhereItHidesTheLeastOfIt)
{
    Start();
    const QRect screen = Available();
    struct Case {
        const char* where;
        QRect dialog;
        bool roomBeside;
    };
    const Case cases[] = {
        {"at the left edge", QRect(screen.left(), screen.top() + 200, 300, 260), true},
        {"at the right edge", QRect(screen.right() - 300, screen.top() + 40, 300, 260), true},
        {"low on the screen", QRect(screen.left() + 20, screen.bottom() - 250, 300, 240), true},
        {"wide in the middle", QRect(screen.left() + 140, screen.top() + 150, screen.width() - 280, 300), false},
    };
    for (const Case& c : cases) {
        PressF1InDialogAt(app, c.dialog, [&](QDialog* dialog, CHelpWnd* help) {
            ASSERT_NE(help, nullptr) << c.where;
            ASSERT_TRUE(help->isVisible()) << c.where;
            const QRect frame = help->frameGeometry();
            EXPECT_TRUE(screen.contains(frame)) << c.where;
            const long long covered = Overlap(frame, dialog->frameGeometry());
            if (c.roomBeside)
                EXPECT_EQ(covered, 0) << c.where;
            else
                EXPECT_LE(covered, LeastPossibleOverlap(dialog->frameGeometry(), frame.size())) << c.where;
            EXPECT_GE(help->width(), 320) << c.where;
            for (const QPushButton* button : dialog->findChildren<QPushButton*>()) {
                if (button->window() != dialog)
                    continue;
                EXPECT_FALSE(frame.intersects(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())))
                    << c.where << ' ' << button->text().toStdString();
            }
            if (c.where == cases[0].where)
                SaveScreenshotImage(ScreenPicture({dialog, help}), "help_beside_dialog");
            if (c.where == cases[3].where)
                SaveScreenshotImage(ScreenPicture({dialog, help}), "help_over_wide_dialog");
        });
    }
    EXPECT_TRUE(messages.messages.empty()) << messages.messages.front().text;
}

TEST_F(HelpTest, TheHelpWindowKeepsThePlaceAndSizeTheUserGaveIt)
{
    Start();
    const QRect screen = Available();
    const QRect userPlace(screen.left() + 30, screen.top() + 20, 450, 300);
    PressF1InDialogAt(app, QRect(screen.left(), screen.top() + 100, 300, 260), [&](QDialog*, CHelpWnd* help) {
        ASSERT_NE(help, nullptr);
        // What the window manager does when the user drags and resizes it.
        help->move(userPlace.topLeft());
        help->resize(userPlace.size());
    });
    // The same dialog elsewhere, and then the main window's F1: the help
    // window stays where the user put it.
    PressF1InDialogAt(app, QRect(screen.right() - 300, screen.top() + 200, 300, 260), [&](QDialog*, CHelpWnd* help) {
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->pos(), userPlace.topLeft());
        EXPECT_EQ(help->size(), userPlace.size());
    });
    app.ShowHelp(nullptr);
    ASSERT_NE(CHelpWnd::Current(), nullptr);
    EXPECT_EQ(CHelpWnd::Current()->pos(), userPlace.topLeft());
    EXPECT_EQ(CHelpWnd::Current()->size(), userPlace.size());
    CHelpWnd::ForgetUserPlace();
}

TEST_F(HelpTest, F1InTheEffectChooserLeavesApplyFilterAndCancelInSight)
{
    Start();
    const QRect screen = Available();
    QRect help;
    std::vector<std::pair<QString, QRect>> buttons;
    bool looking = false;
    chooserAction = [&](CChFilPIDlg* chooser) {
        // The answerer's timer may fire again while the keys are sent.
        if (looking)
            return;
        looking = true;
        // Centred, as the window manager puts a dialog.
        chooser->move(screen.center() - chooser->frameGeometry().center() + chooser->pos());
        chooser->activateWindow();
        if (QTest::qWaitForWindowActive(chooser))
            QTest::keyClick(chooser, Qt::Key_F1);
        if (const CHelpWnd* window = CHelpWnd::Current(); window && window->isVisible())
            help = window->frameGeometry();
        for (int id : {IDOK, IDCANCEL}) {
            const QWidget* button = GetDlgItem(chooser, id);
            buttons.emplace_back(qobject_cast<const QPushButton*>(button)->text(),
                                 QRect(button->mapToGlobal(QPoint(0, 0)), button->size()));
        }
        SaveScreenshotImage(ScreenPicture({chooser, CHelpWnd::Current()}), "help_beside_effect_chooser");
        chooser->reject();
    };
    ASSERT_TRUE(app.RealImportBmp(WriteTestPicture(sandbox.dir, "Beach.bmp", 64, 48).c_str()));
    ASSERT_FALSE(help.isEmpty());
    EXPECT_TRUE(screen.contains(help));
    ASSERT_EQ(buttons.size(), 2u);
    for (const auto& [text, place] : buttons)
        EXPECT_FALSE(help.intersects(place)) << text.toStdString();
    EXPECT_TRUE(messages.messages.empty()) << messages.messages.front().text;
}
