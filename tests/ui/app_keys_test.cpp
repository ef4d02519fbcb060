// The keys of the command table pressed as a user presses them, through
// Qt's input path in a running main window with a sequence open.
#include <vector>

#include <QTest>

#include "ui/SequenceTestSupport.h"

namespace {

// Qt's warnings about shortcuts while it lives.
class ShortcutWarnings {
public:
    ShortcutWarnings()
    {
        s_pCurrent = this;
        m_Previous = qInstallMessageHandler(&ShortcutWarnings::Handle);
    }
    ~ShortcutWarnings()
    {
        qInstallMessageHandler(m_Previous);
        s_pCurrent = nullptr;
    }
    ShortcutWarnings(const ShortcutWarnings&) = delete;
    ShortcutWarnings& operator=(const ShortcutWarnings&) = delete;

    std::vector<std::string> warnings;

private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (s_pCurrent && text.contains("shortcut", Qt::CaseInsensitive))
            s_pCurrent->warnings.push_back(text.toStdString());
        if (s_pCurrent && s_pCurrent->m_Previous)
            s_pCurrent->m_Previous(type, context, text);
    }
    static inline ShortcutWarnings* s_pCurrent = nullptr;
    QtMessageHandler m_Previous = nullptr;
};

using KeysTest = SequenceFixture;

}  // namespace

TEST_F(KeysTest, EveryKeyOfTheTableRunsItsCommandAndNoKeyIsAmbiguous)
{
    // The recorder is made before the window starts, so any shortcut warning Qt logs while the
    // keys are pressed is caught.
    ShortcutWarnings shortcutWarnings;
    CMainFrame* frame = Start();
    CVaristFilterDoc* doc = Open("Keys.bmp", 120, 90);
    ASSERT_NE(doc, nullptr);
    // Entry 1 of 3 of a vector effect: every key's command is enabled.
    doc->m_FilSpec.m_pFilter.reset(new CLineEffect);
    // Two renders make three entries, and Back moves from the last entry to index 1, so the
    // sequence has entries both before and after the one shown.
    Generate(doc);
    Generate(doc);
    ASSERT_TRUE(frame->ExecuteCommand(ID_BACK));
    ASSERT_EQ(doc->m_iCurrImage, 1);

    // Every command only says that it ran.
    std::vector<int> ran;
    // Every command's handler is replaced by one that records its target, so a press does no real
    // work and the test sees exactly which handlers fired.
    for (const CCommandInfo& info : CommandTable()) {
        const int target = CommandTarget(info.id);
        frame->SetCommandHandler(target, [&ran, target] { ran.push_back(target); });
    }
    // The window must be active and the picture focused, or the simulated keys would not travel
    // Qt's usual route to window shortcuts.
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    QWidget* picture = doc->GetView()->viewport();
    picture->setFocus();

    // Returns the targets that ran for one key sequence; a key bound to two commands, or to none,
    // gives a list with other than one entry.
    auto press = [&](const QKeySequence& key) {
        ran.clear();
        QTest::keySequence(picture, key);
        return ran;
    };
    int keys = 0;
    for (const CCommandInfo& info : CommandTable()) {
        for (const QKeySequence& key : info.keys) {
            const std::string name = key.toString().toStdString() + " (" + std::to_string(info.id) + ")";
            if (info.id == ID_STOP)
                continue;  // needs a render, below
            ++keys;
            // A key of ID_UNUSED_KEY_M must reach no handler at all.
            if (info.id == ID_UNUSED_KEY_M) {
                EXPECT_TRUE(press(key).empty()) << name;
                continue;
            }
            // Enabled is checked first, so a key that fails because its command is disabled is
            // reported as that and not as a wrong target.
            ASSERT_TRUE(frame->IsCommandEnabled(info.id)) << name;
            EXPECT_EQ(press(key), std::vector<int>{CommandTarget(info.id)}) << name;
        }
    }
    EXPECT_EQ(keys, 43);  // and Esc below

    // Esc while an image is being made.
    doc->m_FilSpec.m_pFilter.reset(new CGatedEffect);
    // The render starts on the worker, and CGatedEffect holds it there until gRelease, so Esc
    // arrives while the filter thread is still running.
    doc->GenerateNew(true);
    ASSERT_TRUE(app.IsFilterThreadRunning());
    EXPECT_EQ(press(QKeySequence(Qt::Key_Escape)), std::vector<int>{ID_STOP});
    CGatedEffect::gRelease = true;
    // Releasing the effect and finishing the render leaves no worker running after the test.
    FinishRender();
    // The streamed front() is evaluated only when the expectation fails, which is when the list is
    // not empty.
    EXPECT_TRUE(shortcutWarnings.warnings.empty()) << shortcutWarnings.warnings.front();
}

TEST_F(KeysTest, KeypadPlusAndMinusZoomAndCtrlWRestoresTheNormalSize)
{
    ShortcutWarnings shortcutWarnings;
    CMainFrame* frame = Start();
    CVaristFilterDoc* doc = Open("Zoom.bmp", 120, 90);
    ASSERT_NE(doc, nullptr);
    CVaristView* view = doc->GetView();
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    // Focus on the viewport makes the clicks below arrive as a user's keys in the picture would.
    view->viewport()->setFocus();

    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int zoom;
    } presses[] = {
        {Qt::Key_Plus, Qt::KeypadModifier, 105},
        {Qt::Key_Plus, Qt::KeypadModifier | Qt::ControlModifier, 110},
        {Qt::Key_Minus, Qt::KeypadModifier, 105},
        {Qt::Key_Minus, Qt::KeypadModifier | Qt::ControlModifier, 100},
        {Qt::Key_Minus, Qt::KeypadModifier, 95},
        {Qt::Key_Minus, Qt::NoModifier, 95},  // the other minus key does nothing
        {Qt::Key_W, Qt::ControlModifier, 100},
        {Qt::Key_Minus, Qt::KeypadModifier, 95},
        {Qt::Key_N, Qt::ControlModifier | Qt::AltModifier, 100},
    };
    // Each press is checked against the zoom it should leave: the keypad keys step by 5, the main
    // minus key changes nothing, and Ctrl+W and Ctrl+Alt+N both return to 100.
    for (const auto& p : presses) {
        QTest::keyClick(view->viewport(), p.key, p.modifiers);
        // QKeySequence names the key and its modifiers so that a failing press can be identified.
        EXPECT_EQ(view->GetZoom(), p.zoom) << QKeySequence(p.key | p.modifiers).toString().toStdString();
    }
    // Ctrl+W did not close the window.
    EXPECT_EQ(frame->GetActiveDocument(), doc);
    EXPECT_TRUE(shortcutWarnings.warnings.empty()) << shortcutWarnings.warnings.front();
}
