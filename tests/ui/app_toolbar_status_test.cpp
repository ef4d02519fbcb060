// What the main window shows of the program's state: every toolbar button
// takes its command's enabled state, the full sequence is told once, when a
// command finds no room or after the Multiple Images run that filled it, and
// the status bar's left pane shows the idle prompt again after a render.
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "app/AppStrings.h"
#include "app/MultiImages.h"
#include "ui/SequenceTestSupport.h"
#include "ui/UiTestSupport.h"

namespace {

// The toolbar's buttons with their commands, left to right.
std::vector<std::pair<int, QWidget*>> ToolbarButtons(CMainFrame* frame)
{
    std::vector<std::pair<int, QWidget*>> buttons;
    QToolBar* bar = frame->GetToolBar();
    std::vector<int> ids;
    for (int id : ToolbarLayout())
        if (id != 0)
            ids.push_back(id);
    size_t next = 0;
    for (QAction* action : bar->actions())
        if (!action->isSeparator() && next < ids.size())
            buttons.emplace_back(ids[next++], bar->widgetForAction(action));
    EXPECT_EQ(buttons.size(), ids.size());
    return buttons;
}

void ExpectButtonsFollowTheirCommands(CMainFrame* frame, const char* when)
{
    for (const auto& [id, button] : ToolbarButtons(frame)) {
        ASSERT_NE(button, nullptr) << id;
        EXPECT_EQ(button->isEnabled(), frame->IsCommandEnabled(id)) << when << ": command " << id;
    }
}

QWidget* ButtonOf(CMainFrame* frame, int id)
{
    for (const auto& [command, button] : ToolbarButtons(frame))
        if (command == id)
            return button;
    return nullptr;
}

// How far apart two button pictures look on the toolbar's background: the
// mean difference of their grey levels, 0..255.
double LookDifference(const QPixmap& a, const QPixmap& b, const QColor& background)
{
    auto onBackground = [&background](const QPixmap& picture) {
        QImage image(picture.size(), QImage::Format_RGB32);
        image.fill(background);
        QPainter painter(&image);
        painter.drawPixmap(0, 0, picture);
        return image;
    };
    const QImage first = onBackground(a);
    const QImage second = onBackground(b);
    double sum = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x)
            sum += std::abs(qGray(first.pixel(x, y)) - qGray(second.pixel(x, y)));
    return sum / (first.width() * first.height());
}

// Keeps, for each message, what the main window showed as it came.
class MessageWitness : public MessageRecorder {
public:
    explicit MessageWitness(std::function<std::string()> look) : m_Look(std::move(look)) {}
    int ShowMessage(const char* text, const char* caption, MsgButtons buttons, unsigned icon) override
    {
        seen.push_back(m_Look());
        return MessageRecorder::ShowMessage(text, caption, buttons, icon);
    }
    std::vector<std::string> seen;

private:
    std::function<std::string()> m_Look;
};

class ToolbarStatusTest : public SequenceFixture {
protected:
    // Entries rendered with Sepia (the real one) until the sequence holds n.
    void FillTo(CVaristFilterDoc* doc, int n)
    {
        doc->m_FilSpec.SetFilter(kSepiaType, false);
        while (doc->GetEntryCount() < n && !HasFailure())
            Generate(doc);
    }
    // Keys reach the commands of the active window only.
    static void Activate(CMainFrame* frame)
    {
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    }
    // A key pressed while the picture has the focus (a modal window that
    // came and went may have taken the activation along).
    static QWidget* FocusPicture(CVaristFilterDoc* doc)
    {
        Activate(TheApp()->GetMainFrame());
        QWidget* picture = doc->GetView()->viewport();
        picture->setFocus();
        return picture;
    }
    static void PressKey(CVaristFilterDoc* doc, Qt::Key key) { QTest::keyClick(FocusPicture(doc), key); }
    bool PromptShows(CMainFrame* frame) const
    {
        return frame->GetIdlePrompt()->isVisible() && !frame->GetProgressBar()->isVisible();
    }
};

}  // namespace

TEST_F(ToolbarStatusTest, EveryToolbarButtonTakesItsCommandsEnabledState)
{
    CMainFrame* frame = Start();
    ExpectButtonsFollowTheirCommands(frame, "no sequence");
    CVaristFilterDoc* doc = Open("Buttons.bmp", 40, 30);
    ASSERT_NE(doc, nullptr);
    ExpectButtonsFollowTheirCommands(frame, "the original only");

    // While rendering.
    doc->m_FilSpec.m_pFilter.reset(new CGatedEffect);
    doc->GenerateNew(true);
    frame->UpdateCommandStates();
    ASSERT_TRUE(app.IsFilterThreadRunning());
    ExpectButtonsFollowTheirCommands(frame, "rendering");
    CGatedEffect::gRelease = true;
    FinishRender();
    ExpectButtonsFollowTheirCommands(frame, "idle");
    SaveScreenshot(frame->GetToolBar(), "toolbar_idle");

    // A Multiple Images run of F8 variations, started with F12: while its
    // images render and while it waits for the next.
    doc->m_FilSpec.SetFilter(kSepiaType, false);
    QWidget* picture = FocusPicture(doc);
    WhenModalOpens<CBatDlg>([](CBatDlg* d) {
        QTest::keyClick(d, Qt::Key_F8);
        QTest::keyClick(d, Qt::Key_Return);
    });
    QTest::keyClick(picture, Qt::Key_F12);
    ASSERT_TRUE(doc->IsBatchRunning());
    ExpectButtonsFollowTheirCommands(frame, "run rendering");
    FinishRender();
    ASSERT_TRUE(doc->IsBatchRunning());
    ExpectButtonsFollowTheirCommands(frame, "run waiting");
    frame->ExecuteCommand(ID_STOP);
    ASSERT_FALSE(doc->IsBatchRunning());
    bAbort = 0;

    // A full sequence: nothing that adds an entry can be pressed.
    FillTo(doc, kMaxSequenceEntries);
    ExpectButtonsFollowTheirCommands(frame, "full");
    for (int id : {ID_CHOOSE_EFFECT, ID_WIZARD, ID_MULTIPLE_IMAGES, ID_VARIATIONS, ID_EFFECT_SETTINGS, ID_VIGNETTE})
        EXPECT_FALSE(ButtonOf(frame, id)->isEnabled()) << id;
    EXPECT_TRUE(ButtonOf(frame, ID_BACK)->isEnabled());
    SaveScreenshot(frame->GetToolBar(), "toolbar_full_sequence");
    EXPECT_TRUE(messages.messages.empty()) << messages.messages.front().text;
}

// Grey and dark pictures keep almost their look in the style's own disabled
// rendering; every button must look disabled at a glance.
TEST_F(ToolbarStatusTest, ADisabledButtonLooksClearlyDisabled)
{
    CMainFrame* frame = Start();
    QToolBar* bar = frame->GetToolBar();
    const QColor background = bar->palette().color(QPalette::Window);
    for (const auto& [id, button] : ToolbarButtons(frame)) {
        const QIcon icon = qobject_cast<QToolButton*>(button)->icon();
        const QSize size = bar->iconSize();
        const double apart =
            LookDifference(icon.pixmap(size, QIcon::Normal), icon.pixmap(size, QIcon::Disabled), background);
        EXPECT_GE(apart, 12.0) << "command " << id;
    }
}

TEST_F(ToolbarStatusTest, AFullSequenceIsToldOnceWhenAKeyFindsNoRoom)
{
    CMainFrame* frame = Start();
    CVaristFilterDoc* doc = Open("Full.bmp", 40, 30);
    ASSERT_NE(doc, nullptr);
    // The last entry is made without a word: there was room for it.
    FillTo(doc, kMaxSequenceEntries);
    EXPECT_TRUE(messages.messages.empty()) << messages.messages.front().text;

    // F9 finds no room and says so; the next keys add nothing and say
    // nothing more.
    QTest::mouseClick(ButtonOf(frame, ID_EFFECT_SETTINGS), Qt::LeftButton);
    EXPECT_TRUE(messages.messages.empty());
    PressKey(doc, Qt::Key_F9);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_NE(messages.messages[0].text.find("This sequence is full"), std::string::npos);
    for (Qt::Key key : {Qt::Key_F7, Qt::Key_F9, Qt::Key_F12})
        PressKey(doc, key);
    EXPECT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(doc->GetEntryCount(), kMaxSequenceEntries);
    EXPECT_FALSE(app.IsFilterThreadRunning());

    // Keys of other refused commands say nothing.
    CVaristFilterDoc* other = Open("Room.bmp", 40, 30);
    ASSERT_NE(other, nullptr);
    PressKey(other, Qt::Key_F9);  // no image made yet: nothing to edit
    EXPECT_EQ(messages.messages.size(), 1u);
}

TEST_F(ToolbarStatusTest, ARunThatFillsTheSequenceEndsAndTheNoticeFollowsItsLastPicture)
{
    CMainFrame* frame = Start();
    CVaristFilterDoc* doc = Open("Run.bmp", 40, 30);
    ASSERT_NE(doc, nullptr);
    FillTo(doc, kMaxSequenceEntries - 4);
    {
        MessageWitness witness([&] {
            return std::string(doc->IsBatchRunning() ? "run going" : "run over") +
                   (PromptShows(frame) ? ", prompt" : ", progress") + ", entry " +
                   std::to_string(doc->m_iCurrImage);
        });
        // F12 offers the four images there is room for.
        WhenModalOpens<CBatDlg>([](CBatDlg* d) {
            QTest::keyClick(d, Qt::Key_F8);
            QTest::keyClick(d, Qt::Key_Return);
        });
        ASSERT_TRUE(frame->ExecuteCommand(ID_MULTIPLE_IMAGES));
        int images = 0;
        while (doc->IsBatchRunning() && images < 10) {
            FinishRender();
            ++images;
            if (doc->IsBatchRunning())
                frame->OnBatchTimer();
        }
        EXPECT_EQ(images, 4);
        EXPECT_EQ(doc->GetEntryCount(), kMaxSequenceEntries);
        ASSERT_EQ(witness.seen.size(), 1u);
        EXPECT_NE(witness.messages[0].text.find("This sequence is full"), std::string::npos);
        EXPECT_EQ(witness.seen[0], "run over, prompt, entry 26");
    }
    InstallMessageSink(&messages);
}

TEST_F(ToolbarStatusTest, TheLeftPaneShowsTheIdlePromptAfterARenderDuringAButtonsPrompt)
{
    CMainFrame* frame = Start();
    CVaristFilterDoc* doc = Open("Status.bmp", 40, 30);
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(PromptShows(frame));

    doc->m_FilSpec.m_pFilter.reset(new CGatedEffect);
    doc->GenerateNew(true);
    ASSERT_TRUE(frame->GetProgressBar()->isVisible());
    // The pointer rests on a button while the picture is made: the status
    // bar shows the button's prompt in place of the progress bar.
    QWidget* button = ButtonOf(frame, ID_OVERVIEW);
    QTest::mouseMove(button);
    QStatusTipEvent tip(QString::fromStdString(PromptOf(ID_OVERVIEW)));
    QApplication::sendEvent(button, &tip);
    ASSERT_FALSE(frame->statusBar()->currentMessage().isEmpty());
    CGatedEffect::gRelease = true;
    FinishRender();
    // The pointer leaves the button.
    QTest::mouseMove(doc->GetView());
    QStatusTipEvent leave(QString{});
    QApplication::sendEvent(button, &leave);
    ASSERT_TRUE(frame->statusBar()->currentMessage().isEmpty());
    EXPECT_TRUE(PromptShows(frame));
    EXPECT_EQ(frame->GetIdlePrompt()->text(), kIdlePrompt);
    SaveScreenshot(frame->statusBar(), "status_bar_after_render");
    EXPECT_TRUE(messages.messages.empty()) << messages.messages.front().text;
}
