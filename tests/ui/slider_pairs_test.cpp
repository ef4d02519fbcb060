/*
 * Tests the pairs that tie a value to an edit box and a slider. CDblSldrPair maps a double range
 * onto slider positions 0 to 10000, and CIntSldrPair uses the integer range itself as the slider
 * range. A pair is set up with Init, which binds an outside variable, or with InitLocal, which
 * keeps the value inside the pair. After that, slider drags, typed text and leaving the edit each
 * update the value and the other control, and each reports an event to the change notifier. Setup
 * and SetVal send no event, and a bad setup shows a single exclamation message and leaves the
 * controls and the value untouched.
 */
#include "imaging/ui/SliderPairs.h"

#include <string>
#include <vector>

#include <QLineEdit>
#include <QSlider>
#include <QWidget>

#include <gtest/gtest.h>

#include "support/TestSupport.h"
#include "ui/UiTestSupport.h"

namespace {

// A dialog with one edit box and one slider, as a pair needs them.
class SliderPairTest : public ::testing::Test {
protected:
    // Both controls are children of the dialog, so Qt deletes them with it; each test gets a fresh
    // set.
    SliderPairTest()
    {
        edit = new QLineEdit(&dialog);
        slider = new QSlider(Qt::Horizontal, &dialog);
    }

    QWidget dialog;
    QLineEdit* edit;
    QSlider* slider;
    // Filled in order by the notifier lambdas that the tests install.
    std::vector<CtlEvent> events;
};

}  // namespace

// ---------------------------------------------------------------- real pairs

TEST_F(SliderPairTest, RealPairFollowsSliderAndTypedText)
{
    MessageRecorder messages;
    double value = 1.0;
    CDblSldrPair pair;
    pair.SetChangeNotifier([this](CtlEvent e) { events.push_back(e); });
    pair.Init(&value, 0.0, 2.0, edit, slider, &dialog, false);
    EXPECT_EQ(slider->minimum(), 0);
    EXPECT_EQ(slider->maximum(), 10000);
    // 1.0 is halfway through the range 0 to 2, so the slider sits at 5000 of 10000.
    EXPECT_EQ(slider->value(), 5000);
    EXPECT_EQ(edit->text(), "  1.00");
    EXPECT_TRUE(events.empty()) << "setting up is no user change";

    // 2500 of 10000 is a quarter of the range 2, which gives 0.5, and the edit is refreshed at
    // once.
    DragSlider(slider, 2500);
    EXPECT_DOUBLE_EQ(value, 0.5);
    EXPECT_EQ(edit->text(), "  0.50");

    // Typed text is read in single precision; the text is left as typed.
    TypeText(edit, "0.1");
    // 0.1 read as a float and then widened is not the double 0.1, so the exact comparisons prove
    // single-precision parsing.
    EXPECT_EQ(value, static_cast<double>(0.1f));
    EXPECT_NE(value, 0.1);
    // The value 0.1 is a twentieth of the range 2, which puts the slider at about 500.
    EXPECT_EQ(slider->value(), 500);
    EXPECT_EQ(edit->text(), "0.1");
    // Leaving the edit rewrites the text with the pair's format, here the default padded
    // two-decimal form.
    LeaveEdit(edit);
    EXPECT_EQ(edit->text(), "  0.10");

    // There is one event per user action, in order: the drag, the typing and the leaving; setup
    // adds none.
    EXPECT_EQ(events, (std::vector<CtlEvent>{CtlEvent::Scrolled, CtlEvent::TextChanged, CtlEvent::EditDone}));
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(SliderPairTest, RealPairClampsTypedTextAndReformatsOnLeaving)
{
    double value = 1.0;
    CDblSldrPair pair;
    // Here the pair is given its own format, so the text on leaving shows three decimals.
    pair.Init(&value, 0.0, 2.0, edit, slider, &dialog, true, "%5.3f");
    struct Case {
        const char* typed;
        double value;
        int slider;
        const char* shownAfterLeaving;
    };
    // Out-of-range text is clamped to 0 and 2, unreadable text gives the minimum, and " 1.5xyz"
    // reads as 1.5, which is position 7500.
    const Case cases[] = {
        {"5", 2.0, 10000, "2.000"},
        {"-3", 0.0, 0, "0.000"},
        {"abc", 0.0, 0, "0.000"},  // no number: the minimum
        {"nan", 0.0, 0, "0.000"},
        {" 1.5xyz", 1.5, 7500, "1.500"},
    };
    for (const Case& c : cases) {
        // The slider is put back to the middle before each case, so every result starts from the
        // same known position.
        DragSlider(slider, 5000);
        TypeText(edit, c.typed);
        LeaveEdit(edit);
        EXPECT_EQ(value, c.value) << c.typed;
        EXPECT_EQ(slider->value(), c.slider) << c.typed;
        EXPECT_EQ(edit->text(), c.shownAfterLeaving) << c.typed;
    }
}

TEST_F(SliderPairTest, SetValClampsAndIsNoUserChange)
{
    CDblSldrPair pair;
    pair.SetChangeNotifier([this](CtlEvent e) { events.push_back(e); });
    // InitLocal keeps the value in the pair's own m_dLocalVal and points m_pVal at it, so no
    // outside variable is needed.
    pair.InitLocal(0.5, 0.0, 2.0, edit, slider, &dialog, true);
    EXPECT_EQ(pair.m_pVal, &pair.m_dLocalVal);
    EXPECT_DOUBLE_EQ(pair.GetVal(), 0.5);
    // 7.0 is clamped to the maximum 2.0, which moves the slider to its full position of 10000.
    pair.SetVal(7.0);
    EXPECT_DOUBLE_EQ(pair.GetVal(), 2.0);
    EXPECT_EQ(slider->value(), 10000);
    EXPECT_EQ(edit->text(), "  2.00");
    pair.SetVal(-1.0);
    EXPECT_DOUBLE_EQ(pair.GetVal(), 0.0);
    // Changes made through SetVal are not user changes, so the notifier is never called.
    EXPECT_TRUE(events.empty());
}

TEST_F(SliderPairTest, InvertedPairHasItsLargestValueAtPositionZero)
{
    MessageRecorder messages;
    double value = 0.25;
    CDblSldrPair pair;
    // A null format means the default one, and the last argument turns the slider direction
    // around.
    pair.Init(&value, 0.0, 1.0, edit, slider, &dialog, true, nullptr, true);
    // Inverted, the position is (1 - 0.25) * 10000 = 7500, so position 10000 means 0 and position
    // 0 means 1.
    EXPECT_EQ(slider->value(), 7500);
    DragSlider(slider, 10000);
    EXPECT_DOUBLE_EQ(value, 0.0);
    DragSlider(slider, 0);
    EXPECT_DOUBLE_EQ(value, 1.0);
    TypeText(edit, "0.75");
    EXPECT_EQ(slider->value(), 2500);
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(SliderPairTest, InvertedPairAwayFromZeroKeepsItsSliderForTypedText)
{
    MessageRecorder messages;
    double value = 1.5;
    CDblSldrPair pair;
    // With the range 1 to 3, the value 1.5 sits at (3 - 1.5) / 2 * 10000 = 7500, and a drag to
    // 2500 gives 3 - 0.25 * 2 = 2.5.
    pair.Init(&value, 1.0, 3.0, edit, slider, &dialog, true, nullptr, true);
    EXPECT_EQ(slider->value(), 7500);
    DragSlider(slider, 2500);
    EXPECT_DOUBLE_EQ(value, 2.5);
    TypeText(edit, "2");
    EXPECT_DOUBLE_EQ(value, 2.0);
    // For this range, typed text changes the value but the slider stays where it was, and exactly
    // one message with the text below is shown.
    EXPECT_EQ(slider->value(), 2500);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, "OKFDSB");
}

TEST_F(SliderPairTest, RealPairBadSetupsAreNamedAndLeaveEverythingAlone)
{
    struct Case {
        bool value, dialog, slider, buddy;
        double min, max;
        const char* format;
        const char* message;
    };
    // Each case breaks one setup rule, and the checks run in this order: value, dialog, slider,
    // buddy, min below max, then format. The first case breaks two rules but names only the value.
    // A format without '%' and an integer conversion are both rejected, each with its own wording.
    const Case cases[] = {
        {false, false, true, true, 0, 1, nullptr, "Dsp1 : pVal==NULL"},  // the first fault only
        {true, false, false, true, 0, 1, nullptr, "Dsp2 : pDlg==NULL"},
        {true, true, false, true, 0, 1, nullptr, "Dsp3 : pSld==NULL"},
        {true, true, true, false, 0, 1, nullptr, "Dsp4 : pcsBuddy==NULL"},
        {true, true, true, true, 1, 1, nullptr, "Dsp5 :  1.000 <=  1.000 "},
        {true, true, true, true, 2, 1, nullptr, "Dsp5 :  1.000 <=  2.000 "},
        {true, true, true, true, 0, 1, "6.2f", "Dsp6 : Format=<6.2f>"},
        {true, true, true, true, 0, 1, "%6.2d", "Dsp:Format=<%6.2d>"},
    };
    for (const Case& c : cases) {
        MessageRecorder messages;
        // The controls get known contents first, so the checks afterwards show that the failed
        // Init changed nothing.
        edit->setText("keep");
        slider->setRange(0, 99);
        slider->setValue(33);
        double value = 0.5;
        CDblSldrPair pair;
        pair.Init(c.value ? &value : nullptr, c.min, c.max, c.buddy ? edit : nullptr, c.slider ? slider : nullptr,
                  c.dialog ? &dialog : nullptr, true, c.format);
        ASSERT_EQ(messages.messages.size(), 1u) << c.message;
        EXPECT_EQ(messages.messages[0].text, c.message);
        EXPECT_EQ(messages.messages[0].icon, MB_ICONEXCLAMATION);
        EXPECT_EQ(edit->text(), "keep");
        EXPECT_EQ(slider->maximum(), 99);
        EXPECT_EQ(slider->value(), 33);
        EXPECT_EQ(value, 0.5);
        // An unbound pair does not connect to the slider, so a drag leaves the variable as it was.
        DragSlider(slider, 50);  // an unbound pair does not listen
        EXPECT_EQ(value, 0.5);
        // GetVal on a failed pair returns 0 and also shows a message, which is checked next.
        EXPECT_EQ(pair.GetVal(), 0.0);
        EXPECT_TRUE(messages.Saw("GetVal on empty double slider pair"));
    }
}

TEST_F(SliderPairTest, RealPairScrollWithoutSliderIsReported)
{
    MessageRecorder messages;
    CDblSldrPair pair;
    // OnScroll on a pair that was never set up reports the null slider instead of using it.
    pair.OnScroll();
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, "CDblSldrPair::OnScroll(), m_pSld is a bad pointer:=0");
}

TEST_F(SliderPairTest, PairStopsListeningWhenDestroyed)
{
    double value = 0.5;
    {
        // The pair goes out of scope here, and the drag and typing afterwards must not reach the
        // variable it was bound to.
        CDblSldrPair pair;
        pair.Init(&value, 0.0, 1.0, edit, slider, &dialog, true);
    }
    DragSlider(slider, 10000);
    TypeText(edit, "0.9");
    EXPECT_EQ(value, 0.5);
}

// ---------------------------------------------------------------- integer pairs

TEST_F(SliderPairTest, IntPairReadsTypedTextWithoutBlanks)
{
    MessageRecorder messages;
    int value = 5;
    CIntSldrPair pair;
    // An integer pair uses min and max as the slider range directly, with no scaling to 10000.
    pair.Init(&value, 1, 10, edit, slider, &dialog, false);
    EXPECT_EQ(slider->minimum(), 1);
    EXPECT_EQ(slider->maximum(), 10);
    EXPECT_EQ(slider->value(), 5);
    EXPECT_EQ(edit->text(), "5");

    struct Case {
        const char* typed;
        int value;
        const char* textAfterTyping;
    };
    // Typed text is read at once. Blanks are removed from the edit's own text, text with no number
    // gives the minimum, trailing junk is ignored, and out-of-range numbers, even ones too long
    // for an int, are clamped to 1 and 10. Otherwise the text stays as typed.
    const Case cases[] = {
        {"", 1, ""},          // empty: the minimum
        {" 7 ", 7, "7"},      // blanks are taken out of the text itself
        {"99", 10, "99"},
        {"-5", 1, "-5"},      // clamped as a signed number
        {"abc", 1, "abc"},
        {"3x", 3, "3x"},
        {"99999999999", 10, "99999999999"},
    };
    for (const Case& c : cases) {
        TypeText(edit, c.typed);
        EXPECT_EQ(value, c.value) << '"' << c.typed << '"';
        EXPECT_EQ(slider->value(), c.value) << '"' << c.typed << '"';
        EXPECT_EQ(edit->text(), c.textAfterTyping) << '"' << c.typed << '"';
    }
    TypeText(edit, "12");
    // Leaving the edit writes the clamped value back, so the typed "12" is shown as "10".
    LeaveEdit(edit);
    EXPECT_EQ(edit->text(), "10");

    DragSlider(slider, 4);
    EXPECT_EQ(value, 4);
    EXPECT_EQ(edit->text(), "4");
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(SliderPairTest, IntPairSetValClampsAndFormats)
{
    CIntSldrPair pair;
    // "%03d" pads the shown number to three digits with zeros.
    pair.InitLocal(3, 1, 10, edit, slider, &dialog, true, "%03d");
    EXPECT_EQ(edit->text(), "003");
    // 0 is below the minimum, so it is clamped to 1 and shown as "001".
    pair.SetIntVal(0);
    EXPECT_EQ(pair.GetIntVal(), 1);
    EXPECT_EQ(edit->text(), "001");
    pair.SetIntVal(25);
    // GetVal works on the integer pair too and gives the clamped 10.
    EXPECT_EQ(pair.GetVal(), 10);
    EXPECT_EQ(slider->value(), 10);
}

TEST_F(SliderPairTest, IntPairBadSetupsAreNamed)
{
    struct Case {
        bool value, dialog, slider, buddy;
        int min, max;
        const char* format;
        const char* message;
    };
    // The integer checks cover a missing dialog, slider or buddy, a min that is not below the max,
    // a min or max outside the 16-bit slider range, and a format that is not a %d form. A null
    // value pointer is tested after the loop.
    const Case cases[] = {
        {true, false, false, true, 0, 10, nullptr, "USP : m_pDlg==NULL"},
        {true, true, false, true, 0, 10, nullptr, "USP : m_pSld==NULL"},
        {true, true, true, false, 0, 10, nullptr, "USP : m_pcsBuddy==NULL"},
        {true, true, true, true, 5, 5, nullptr, "USP : min max errors : \n5 <= 5 "},
        {true, true, true, true, -40000, 0, nullptr, "USP : min(-40000) max(0) out of 16 bit slider range : \n"},
        {true, true, true, true, 0, 32001, nullptr, "USP : min(0) max(32001) out of 16 bit slider range : \n"},
        {true, true, true, true, 0, 10, "%x", "Cisp::USP : Format error: <%x>"},
        {true, true, true, true, 0, 10, "d", "Cisp::USP : Format error: <d>"},
    };
    for (const Case& c : cases) {
        MessageRecorder messages;
        edit->setText("keep");
        int value = 4;
        CIntSldrPair pair;
        pair.Init(c.value ? &value : nullptr, c.min, c.max, c.buddy ? edit : nullptr, c.slider ? slider : nullptr,
                  c.dialog ? &dialog : nullptr, true, c.format);
        ASSERT_EQ(messages.messages.size(), 1u) << c.message;
        EXPECT_EQ(messages.messages[0].text, c.message);
        EXPECT_EQ(edit->text(), "keep");
        EXPECT_EQ(value, 4);
        // GetIntVal on a failed pair returns 0 and shows its own message.
        EXPECT_EQ(pair.GetIntVal(), 0);
        EXPECT_TRUE(messages.Saw("GetIntVal on empty Int Slider Pair"));
    }
    MessageRecorder messages;
    CIntSldrPair unbound;
    // The message for a null value pointer holds the pointer's text in parentheses, so only its
    // start and its end are matched.
    unbound.Init(nullptr, 0, 10, edit, slider, &dialog, true);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text.rfind("USP m_piVal (", 0), 0u);
    EXPECT_NE(messages.messages[0].text.find(") error.\nm_iMin=0, m_iMax=10"), std::string::npos);
}
