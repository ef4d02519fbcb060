/*
 * Exercises CTableDialog through a small dialog built from a control table. It holds a combo, a
 * real slider pair and a colour button inside a group, a check box, an integer slider pair, two
 * radio buttons in a row and a Reset button, plus two enabling rules and the standard button box.
 * Each test constructs the dialog, sets the working settings if needed, then calls InitDialog,
 * which loads every control from m_Work. A user action goes through its control into m_Work and
 * then to OnControl, which CTinyDlg records in m_Events before passing it on; loading controls
 * reports nothing.
 */
#include "imaging/ui/DialogBuilder.h"

#include <string>
#include <vector>

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include <gtest/gtest.h>

#include "support/TestSupport.h"
#include "ui/UiTestSupport.h"

namespace {

constexpr int kShape = 1535;
constexpr int kSizeEdit = 1525;
constexpr int kSizeSlider = 1526;
constexpr int kCountEdit = 1540;
constexpr int kCountSlider = 1541;
constexpr int kFillButton = 1536;
constexpr int kFillSwatch = 1537;
constexpr int kOutline = 1542;
constexpr int kModeA = 1543;
constexpr int kModeB = 1544;
constexpr int kReset = 1523;

// These are the defaults the dialog starts from; m_iShape is an index into the combo's three
// entries.
struct TinySettings {
    int m_iShape = 2;  // "None"
    double m_dSize = 10.0;
    int m_iCount = 5;
    int m_iOutline = 0;
    COLORREF m_colFill = RGB(10, 20, 30);
    int m_iMode = 0;
};

// An effect-like settings dialog: its table and its enabling rules.
class CTinyDlg : public CTableDialog {
public:
    CTinyDlg()
    {
        // Each entry binds a control id to a field of m_Work; Group and Row open a nested block
        // that End closes.
        BuildControls({
            ctl::Combo(kShape, "Shape", &m_Work.m_iShape, {"Square", "Round", "None"}),
            ctl::Group("Frame"),
                ctl::RealPair(kSizeEdit, kSizeSlider, "Size", &m_Work.m_dSize, 0, 30).Format("%5.3f"),
                ctl::ColorButton(kFillButton, kFillSwatch, "Fill Color", &m_Work.m_colFill),
            ctl::End(),
            ctl::Check(kOutline, "Outline", &m_Work.m_iOutline),
            ctl::IntPair(kCountEdit, kCountSlider, "Count", &m_Work.m_iCount, 1, 10),
            ctl::Row(),
                ctl::Radio(kModeA, "A", &m_Work.m_iMode, 0),
                ctl::Radio(kModeB, "B", &m_Work.m_iMode, 1),
            ctl::End(),
            ctl::Button(kReset, "Reset", [this] {
                // Resetting replaces the whole working copy, then LoadControls pushes it back into
                // every widget.
                m_Work = TinySettings();
                LoadControls();
            }),
        });
        // The size row and the fill colour row are enabled only while the shape is not "None"
        // (index 2); naming the edit or button id is enough to cover the whole row.
        EnableWhen({kSizeEdit, kFillButton}, [this] { return m_Work.m_iShape != 2; });
        // The count row follows the Outline check box.
        EnableWhen({kCountEdit}, [this] { return m_Work.m_iOutline != 0; });
        AddButtonBox(true);
    }

    TinySettings m_Work;
    std::vector<std::pair<int, CtlEvent>> m_Events;

protected:
    // Records each user event in order before the base class handles it, so tests can compare the
    // whole sequence.
    void OnControl(int id, CtlEvent event) override
    {
        m_Events.emplace_back(id, event);
        CTableDialog::OnControl(id, event);
    }
};

// Every widget of a row (label, edit box, slider or swatch) enabled or not.
void ExpectRowEnabled(const CTableDialog& dialog, int editId, int secondId, bool enabled)
{
    EXPECT_EQ(dialog.Item(editId)->isEnabled(), enabled) << editId;
    EXPECT_EQ(dialog.Item(secondId)->isEnabled(), enabled) << secondId;
}

}  // namespace

TEST(DialogBuilderTest, ControlsShowTheirSettingsWhenOpened)
{
    MessageRecorder messages;
    CTinyDlg dialog;
    dialog.m_Work.m_dSize = 7.5;  // the runner fills the working copy after construction
    dialog.InitDialog();

    EXPECT_EQ(ItemOf<QComboBox>(&dialog, kShape)->currentIndex(), 2);
    EXPECT_EQ(ItemOf<QLineEdit>(&dialog, kSizeEdit)->text(), "7.500");
    // The slider holds the real range 0 to 30 in 10000 steps: 7.5 / 30 = 0.25 of the way gives
    // position 2500, while the edit box uses the "%5.3f" format.
    EXPECT_EQ(ItemOf<QSlider>(&dialog, kSizeSlider)->value(), 2500);
    EXPECT_EQ(ItemOf<QLineEdit>(&dialog, kCountEdit)->text(), "5");
    EXPECT_EQ(ItemOf<CColorSwatch>(&dialog, kFillSwatch)->GetColor(), RGB(10, 20, 30));
    EXPECT_TRUE(ItemOf<QRadioButton>(&dialog, kModeA)->isChecked());
    EXPECT_FALSE(ItemOf<QCheckBox>(&dialog, kOutline)->isChecked());
    EXPECT_NE(ItemOf<QPushButton>(&dialog, IDOK), nullptr);
    EXPECT_NE(ItemOf<QPushButton>(&dialog, IDCANCEL), nullptr);
    EXPECT_NE(ItemOf<QPushButton>(&dialog, IDHELP), nullptr);
    // This is the largest id among the table's controls: kModeB (1544) is above every other id
    // listed.
    EXPECT_EQ(GetMaxDlgItemId(&dialog), kModeB);
    EXPECT_TRUE(dialog.m_Events.empty()) << "loading the controls is no user change";
    EXPECT_TRUE(messages.messages.empty());
}

TEST(DialogBuilderTest, UserChangesReachTheSettingsAndTheEnablingRules)
{
    MessageRecorder messages;
    CTinyDlg dialog;
    dialog.InitDialog();
    // With the shape at "None" and Outline off, both ruled rows start disabled.
    ExpectRowEnabled(dialog, kSizeEdit, kSizeSlider, false);
    ExpectRowEnabled(dialog, kFillButton, kFillSwatch, false);
    ExpectRowEnabled(dialog, kCountEdit, kCountSlider, false);
    EXPECT_TRUE(dialog.Item(kShape)->isEnabled());

    auto* shape = ItemOf<QComboBox>(&dialog, kShape);
    shape->setCurrentIndex(0);
    emit shape->activated(0);
    EXPECT_EQ(dialog.m_Work.m_iShape, 0);
    ExpectRowEnabled(dialog, kSizeEdit, kSizeSlider, true);
    ExpectRowEnabled(dialog, kFillButton, kFillSwatch, true);

    ItemOf<QCheckBox>(&dialog, kOutline)->click();
    EXPECT_EQ(dialog.m_Work.m_iOutline, 1);
    ExpectRowEnabled(dialog, kCountEdit, kCountSlider, true);

    // Position 5000 is half of the 0–30 range, 15.0, and the edit box is rewritten to match.
    DragSlider(ItemOf<QSlider>(&dialog, kSizeSlider), 5000);
    EXPECT_DOUBLE_EQ(dialog.m_Work.m_dSize, 15.0);
    EXPECT_EQ(ItemOf<QLineEdit>(&dialog, kSizeEdit)->text(), "15.000");
    // Typing into the integer edit box moves its slider to the same value.
    TypeText(ItemOf<QLineEdit>(&dialog, kCountEdit), "8");
    EXPECT_EQ(dialog.m_Work.m_iCount, 8);
    EXPECT_EQ(ItemOf<QSlider>(&dialog, kCountSlider)->value(), 8);
    ItemOf<QRadioButton>(&dialog, kModeB)->click();
    EXPECT_EQ(dialog.m_Work.m_iMode, 1);
    EXPECT_FALSE(ItemOf<QRadioButton>(&dialog, kModeA)->isChecked());

    // A slider move is reported under its edit box's id with Scrolled, not under the slider's own
    // id.
    const std::vector<std::pair<int, CtlEvent>> expected = {
        {kShape, CtlEvent::SelChanged},
        {kOutline, CtlEvent::Clicked},
        {kSizeEdit, CtlEvent::Scrolled},
        {kCountEdit, CtlEvent::TextChanged},
        {kModeB, CtlEvent::Clicked},
    };
    EXPECT_EQ(dialog.m_Events, expected);

    // A button that changes the settings reloads every control; the rules follow.
    ItemOf<QPushButton>(&dialog, kReset)->click();
    EXPECT_EQ(ItemOf<QComboBox>(&dialog, kShape)->currentIndex(), 2);
    EXPECT_EQ(ItemOf<QLineEdit>(&dialog, kSizeEdit)->text(), "10.000");
    EXPECT_TRUE(ItemOf<QRadioButton>(&dialog, kModeA)->isChecked());
    // The enabling rules are evaluated again after the reload, so both rows grey out once more.
    ExpectRowEnabled(dialog, kSizeEdit, kSizeSlider, false);
    ExpectRowEnabled(dialog, kCountEdit, kCountSlider, false);
    EXPECT_TRUE(messages.messages.empty());
}

TEST(DialogBuilderTest, EnablingRulesCoverTheWholeRowAndHelpersFindItsControls)
{
    MessageRecorder messages;
    CTinyDlg dialog;
    dialog.InitDialog();
    // The label of a row goes with it.
    int sizeLabels = 0;
    // The row's label has no id of its own, so it is found by its text; exactly one label must
    // match.
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->text() == "Size") {
            EXPECT_FALSE(label->isEnabled());
            ++sizeLabels;
        }
    }
    EXPECT_EQ(sizeLabels, 1);
    // EnableDlgItemInput acts only on the one control of the id.
    EXPECT_TRUE(EnableDlgItemInput(&dialog, kSizeSlider, true));
    EXPECT_TRUE(dialog.Item(kSizeSlider)->isEnabled());
    EXPECT_FALSE(dialog.Item(kSizeEdit)->isEnabled());  // one control, not the row
    SetControlTxt(&dialog, kOutline, "Outline %d px", 3);
    EXPECT_EQ(ItemOf<QCheckBox>(&dialog, kOutline)->text(), "Outline 3 px");
    // Looked up by edit id, RealPairOf finds only real pairs and IntPairOf only integer pairs.
    EXPECT_NE(dialog.RealPairOf(kSizeEdit), nullptr);
    EXPECT_EQ(dialog.RealPairOf(kCountEdit), nullptr);
    EXPECT_NE(dialog.IntPairOf(kCountEdit), nullptr);
    EXPECT_TRUE(messages.messages.empty());
}

TEST(DialogBuilderTest, ColourButtonEditsItsColourThroughTheColourDialog)
{
    CTinyDlg dialog;
    dialog.m_Work.m_iShape = 0;  // the colour button is enabled
    dialog.InitDialog();
    // The handler runs when the button opens the colour dialog. Accepting carries the chosen
    // colour into m_Work and the swatch and adds a ColorChosen event.
    WhenModalOpens<QColorDialog>([](QColorDialog* d) {
        d->setCurrentColor(QColor(255, 128, 0));
        d->accept();
    });
    ItemOf<QPushButton>(&dialog, kFillButton)->click();
    EXPECT_EQ(dialog.m_Work.m_colFill, RGB(255, 128, 0));
    EXPECT_EQ(ItemOf<CColorSwatch>(&dialog, kFillSwatch)->GetColor(), RGB(255, 128, 0));
    ASSERT_FALSE(dialog.m_Events.empty());
    EXPECT_EQ(dialog.m_Events.back(), std::make_pair(kFillButton, CtlEvent::ColorChosen));

    const size_t eventsBefore = dialog.m_Events.size();
    // Rejecting keeps the colour as it was and reports no event.
    WhenModalOpens<QColorDialog>([](QColorDialog* d) { d->reject(); });
    ItemOf<QPushButton>(&dialog, kFillButton)->click();
    EXPECT_EQ(dialog.m_Work.m_colFill, RGB(255, 128, 0));
    EXPECT_EQ(dialog.m_Events.size(), eventsBefore);
}

TEST(DialogBuilderTest, AnEditBoxKeepsItsStringInStepAndReportsTypingAndLeaving)
{
    constexpr int kName = 1550;
    struct CEditDlg : CTableDialog {
        // Limit(6) becomes the edit box's maxLength.
        CEditDlg() { BuildControls({ctl::Edit(kName, "Name", &m_Name).Limit(6)}); }
        void OnControl(int id, CtlEvent event) override
        {
            events.emplace_back(id, event);
            CTableDialog::OnControl(id, event);
        }
        std::string m_Name = "first";
        std::vector<std::pair<int, CtlEvent>> events;
    } dialog;
    dialog.InitDialog();
    QLineEdit* edit = ItemOf<QLineEdit>(&dialog, kName);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), "first");
    EXPECT_EQ(edit->maxLength(), 6);
    EXPECT_TRUE(dialog.events.empty());

    TypeText(edit, "second");
    EXPECT_EQ(dialog.m_Name, "second");
    // Leaving the box adds EditDone after the TextChanged that typing produced.
    LeaveEdit(edit);
    const std::vector<std::pair<int, CtlEvent>> expected = {{kName, CtlEvent::TextChanged},
                                                            {kName, CtlEvent::EditDone}};
    EXPECT_EQ(dialog.events, expected);

    dialog.m_Name = "third";
    // Reloading from m_Name updates the text without reporting an event.
    dialog.LoadControls();
    EXPECT_EQ(edit->text(), "third");
    EXPECT_EQ(dialog.events.size(), 2u) << "loading the box is no user change";
}
