/*
 * Tests the id-based helpers for dialog controls against a plain QWidget whose children get ids
 * through SetDlgItemId. It also covers OnKillFocusSliderBuddy, the font combo helpers and
 * DoChooseColorDlg. The helpers find a control by id anywhere beneath the dialog, including inside
 * a group box. A missing control or bad pointer is reported through a message box; MessageRecorder
 * collects those boxes so each test can check their exact texts and their order.
 */
#include "imaging/ui/DlgHelpers.h"

#include <cstring>
#include <string>

#include <QColorDialog>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QWidget>

#include <gtest/gtest.h>

#include "support/TestSupport.h"
#include "ui/UiTestSupport.h"

namespace {

constexpr int kLabel = 10;
constexpr int kEdit = 11;
constexpr int kSwatch = 12;
constexpr int kMissing = 77;

// A hand-made dialog (no control table) with controls at known places, one
// of them inside a group box.
class DlgHelpersTest : public ::testing::Test {
protected:
    // Geometry is set by hand so the expected rectangles follow directly: the swatch sits at (10,
    // 20) inside a group placed at (100, 100).
    DlgHelpersTest()
    {
        dialog.resize(300, 200);
        label = new QLabel(&dialog);
        label->setGeometry(20, 30, 100, 40);
        SetDlgItemId(label, kLabel);
        edit = new QLineEdit(&dialog);
        edit->setGeometry(20, 80, 60, 20);
        SetDlgItemId(edit, kEdit);
        auto* group = new QGroupBox(&dialog);
        group->setGeometry(100, 100, 150, 80);
        swatch = new CColorSwatch(group);
        swatch->setGeometry(10, 20, 30, 20);
        SetDlgItemId(swatch, kSwatch);
    }

    QWidget dialog;
    QLabel* label;
    QLineEdit* edit;
    CColorSwatch* swatch;
};

}  // namespace

TEST_F(DlgHelpersTest, RectanglesAreInDialogCoordinatesAndPointsMustBeStrictlyInside)
{
    MessageRecorder messages;
    RECT r;
    ASSERT_TRUE(GetDlgItemRect(&r, &dialog, kLabel));
    // RECT is left, top, right, bottom: the 100 × 40 label at (20, 30) gives right 120 and bottom
    // 70.
    EXPECT_EQ(r, RECT(20, 30, 120, 70));
    ASSERT_TRUE(GetDlgItemRectCopy(&r, &dialog, kSwatch));
    EXPECT_EQ(r, RECT(110, 120, 140, 140));  // nested controls too
    EXPECT_FALSE(GetDlgItemRect(&r, &dialog, kMissing));

    struct Case {
        POINT p;
        bool inside;
    };
    // Points on any edge of the label (x at 20 or 120, y at 30 or 70) count as outside; only
    // points strictly between the edges are inside.
    const Case cases[] = {
        {{21, 31}, true}, {{119, 69}, true}, {{20, 50}, false}, {{120, 50}, false},
        {{50, 30}, false}, {{50, 70}, false}, {{0, 0}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsPointInDlgItem(&dialog, &c.p, kLabel), c.inside) << c.p.x << "," << c.p.y;
    const POINT p(111, 121);
    EXPECT_TRUE(IsPointInDlgItem(&dialog, &p, kSwatch));
    EXPECT_FALSE(IsPointInDlgItem(&dialog, &p, kMissing));
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(DlgHelpersTest, HelpersActOnTheControlOfTheId)
{
    MessageRecorder messages;
    SetControlTxt(&dialog, kLabel, "Value %d of %s", 5, "ten");
    EXPECT_EQ(label->text(), "Value 5 of ten");
    // The text is formatted printf-style, here as six upper-case hex digits.
    SetControlTxt(&dialog, kEdit, "%06X", 0xFF8000u);
    EXPECT_EQ(edit->text(), "FF8000");

    // A count of zero disables the control and a positive count enables it; the return value says
    // that the control was found.
    EXPECT_TRUE(EnableDlgItemIfPositive(&dialog, kEdit, 0));
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_TRUE(EnableDlgItemIfPositive(&dialog, kEdit, 3));
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_TRUE(EnableDlgItemInput(&dialog, kSwatch, false));
    EXPECT_FALSE(swatch->isEnabled());

    ShowDlgItem(&dialog, kLabel, false);
    EXPECT_TRUE(label->isHidden());
    ShowDlgItem(&dialog, kLabel, true);
    EXPECT_FALSE(label->isHidden());

    PaintColorRect(&dialog, kSwatch, RGB(10, 20, 30));
    EXPECT_EQ(swatch->GetColor(), RGB(10, 20, 30));
    PaintColorRect(&dialog, kLabel, RGB(200, 100, 0));  // any control can be a swatch
    EXPECT_EQ(GetDlgItemColor(&dialog, kLabel), RGB(200, 100, 0));

    auto* panelControl = new QLabel(&dialog);
    // An id above kMaxDlgItemId is still found by GetDlgItem but is left out of GetMaxDlgItemId,
    // which keeps returning kSwatch.
    SetDlgItemId(panelControl, kMaxDlgItemId + 5);
    EXPECT_EQ(GetMaxDlgItemId(&dialog), kSwatch);
    EXPECT_EQ(GetDlgItem(&dialog, kMaxDlgItemId + 5), panelControl);
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(DlgHelpersTest, MissingControlsAndBadArgumentsAreReported)
{
    MessageRecorder messages;
    // Each call with a missing control, a null dialog or a too long format adds one message box,
    // in call order, matching the list in expected.
    EXPECT_FALSE(EnableDlgItemInput(&dialog, kMissing, true));
    ShowDlgItem(&dialog, kMissing, false);
    PaintColorRect(&dialog, kMissing, 0);
    SetControlTxt(&dialog, kMissing, "x");
    SetControlTxt(nullptr, kLabel, "x");
    const std::string longFormat(5000, 'a');
    SetControlTxt(&dialog, kLabel, "%s", longFormat.c_str());  // the text may be long...
    EXPECT_EQ(label->text().size(), 5000);
    SetControlTxt(&dialog, kLabel, longFormat.c_str(), 0);     // ...the format may not
    // The rejected format leaves the label with the text of the previous call.
    EXPECT_EQ(label->text().size(), 5000);

    const std::vector<std::string> expected = {
        "EnableDlgItemInput(77,1) failed",
        "ShowDlgItem(77,0)",
        "PaintColorRect 77 failed",
        "Bad Ctl pointer in\nSetControlTxt(77)",
        "Bad Dlg pointer in \nSetControlTxt(10)",
        "PDIT called with long string",
    };
    ASSERT_EQ(messages.messages.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(messages.messages[i].text, expected[i]);
    // The failed enable is shown as information and the failed show as a warning.
    EXPECT_EQ(messages.messages[0].icon, MB_ICONINFORMATION);
    EXPECT_EQ(messages.messages[1].icon, MB_ICONEXCLAMATION);
}

TEST(KillFocusSliderBuddyTest, ClampsAsSignedNumbersAndMovesTheSlider)
{
    struct Case {
        const char* typed;
        int min, max;
        bool vertical;
        int value, slider;
        const char* shown;
        const char* message;
    };
    // Typed text is read as a signed number from its start and clamped to min..max. The result
    // goes to the value, its copy and the edit box. A vertical slider with minimum 0 is set to max
    // minus the value, so 30 gives 70.
    const Case cases[] = {
        {"50", 0, 100, false, 50, 50, "50", nullptr},
        {"500", 0, 100, false, 100, 100, "100", nullptr},
        {"-5", 0, 100, false, 0, 0, "0", nullptr},  // negative: the minimum, not the maximum
        {"-5", -10, 10, false, -5, -5, "-5", nullptr},
        {" 42abc", 20, 150, false, 42, 42, "42", nullptr},
        {"abc", 0, 100, false, 30, 30, "30", nullptr},  // no number: the old value stays
        {"30", 0, 100, true, 30, 70, "30", nullptr},    // upright: top is position 0
        {"30", 10, 100, true, 30, 99, "30", "OKFSUB(iMin=10,iMax=100,bVertical=1)"},
    };
    for (const Case& c : cases) {
        MessageRecorder messages;
        QWidget dialog;
        auto* edit = new QLineEdit(c.typed, &dialog);
        auto* slider = new QSlider(&dialog);
        // The wide range lets any expected position be set. Position 99 marks a slider the call
        // left alone, as in the last case: there a vertical slider with a nonzero minimum is
        // reported and not moved.
        slider->setRange(-200, 200);
        slider->setValue(99);
        int value = 30;
        int copy = -1;
        OnKillFocusSliderBuddy(&value, &copy, edit, slider, c.min, c.max, c.vertical);
        EXPECT_EQ(value, c.value) << c.typed;
        EXPECT_EQ(copy, c.value) << c.typed;
        EXPECT_EQ(slider->value(), c.slider) << c.typed;
        EXPECT_EQ(edit->text(), c.shown) << c.typed;
        if (c.message) {
            ASSERT_EQ(messages.messages.size(), 1u);
            EXPECT_EQ(messages.messages[0].text, c.message);
        } else {
            EXPECT_TRUE(messages.messages.empty()) << c.typed;
        }
    }
}

TEST(FontComboTest, ListsFamiliesOnceAndHandsTheSelectionOver)
{
    MessageRecorder messages;
    QComboBox combo;
    // With no face name given, the first entry is selected.
    FillFontCombo(&combo, nullptr);
    ASSERT_GT(combo.count(), 0) << "the test machine has fonts";
    EXPECT_EQ(combo.currentIndex(), combo.count() > 0 ? 0 : -1);
    // findText returning each entry's own index shows that no family is listed twice.
    for (int i = 0; i < combo.count(); ++i)
        EXPECT_EQ(combo.findText(combo.itemText(i), Qt::MatchExactly | Qt::MatchCaseSensitive), i);

    // A name is selected by its beginning, any case.
    const QString family = combo.itemText(combo.count() - 1);
    const QByteArray prefix = family.left(4).toLower().toLocal8Bit();
    // A full name selects that family; a lower-cased four-letter prefix selects some family that
    // begins with it.
    FillFontCombo(&combo, family.toLocal8Bit().constData());
    EXPECT_EQ(combo.currentText(), family);
    FillFontCombo(&combo, prefix.constData());
    EXPECT_TRUE(combo.currentText().startsWith(family.left(4), Qt::CaseInsensitive));

    QLabel preview;
    char face[8];
    int charset = -1;
    combo.setCurrentIndex(combo.count() - 1);
    // The face name is copied into the 8-byte buffer cut to 7 characters plus the terminator, and
    // the charset comes from the entry's item data.
    OnSelchangeFontCombo(face, &charset, &preview, &combo);
    EXPECT_EQ(std::string(face), family.left(7).toStdString());  // never beyond the buffer
    EXPECT_EQ(charset, combo.itemData(combo.count() - 1).toInt());
    EXPECT_TRUE(messages.messages.empty());

    // A null preview and a combo with no selection are each reported once.
    OnSelchangeFontCombo(face, &charset, nullptr, &combo);
    QComboBox empty;
    OnSelchangeFontCombo(face, &charset, &preview, &empty);
    ASSERT_EQ(messages.messages.size(), 2u);
    EXPECT_EQ(messages.messages[0].text, "OnSelchangeFontCombo, NULL POINTOR");
    EXPECT_EQ(messages.messages[1].text, "OnSelchangeFontCombo, Could not get font selection");
}

TEST(ChooseColorTest, StoresTheColourOnlyOnOk)
{
    COLORREF colour = RGB(1, 2, 3);
    WhenModalOpens<QColorDialog>([](QColorDialog* d) {
        // The colour dialog opens on the current colour.
        EXPECT_EQ(d->currentColor(), QColor(1, 2, 3));
        d->setCurrentColor(QColor(200, 150, 100));
        d->accept();
    });
    EXPECT_TRUE(DoChooseColorDlg(&colour));
    EXPECT_EQ(colour, RGB(200, 150, 100));

    WhenModalOpens<QColorDialog>([](QColorDialog* d) {
        d->setCurrentColor(QColor(0, 0, 0));
        d->reject();
    });
    // Cancel returns false and keeps the last accepted colour, even though the dialog's colour was
    // changed.
    EXPECT_FALSE(DoChooseColorDlg(&colour));
    EXPECT_EQ(colour, RGB(200, 150, 100));
}
