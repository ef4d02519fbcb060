/*
 * Tests the helpers that fill a combo box from a value table and read a value back from its
 * selection. Filling replaces any old items and selects the text for a value. Reading maps the
 * selected text to its value and raises a message box when it cannot.
 */
#include "engine/ui/ValueTableCombos.h"

#include <QComboBox>

#include <gtest/gtest.h>

#include <string>

#include "support/TestSupport.h"

TEST(ValueTableCombos, FillListsTheTextsInValueOrderAndSelectsTheValuesText)
{
    struct Case {
        void (*fill)(QComboBox*, int);
        int value;
        int count;
        const char* selected;
        const char* message;  // null: none expected
    };
    // Out-of-range values, 7 for light direction and 3 for the distribution list, still leave a
    // text selected but each raises one error message.
    const Case cases[] = {
        {FillFrameTypeCombo, 2, 4, "Oval", nullptr},
        {FillLightDirCombo, 7, 5, "None", "GetLightDirDesc(7) error"},
        {FillDistiCombo, 3, 3, "depends on image", "Error: GetDistiDesc(3), ikNumDistis=3"},
        {FillKaleidoBordCombo, 1, 2, "Cylindrical", nullptr},
        {FillColSrcCombo, 2, 3, "From Palette", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected);
        MessageRecorder boxes;
        QComboBox combo;
        // The stray item must be gone afterwards, since each expected count covers only the
        // table's texts.
        combo.addItem("left over");
        c.fill(&combo, c.value);
        EXPECT_EQ(combo.count(), c.count);
        EXPECT_EQ(combo.currentText().toStdString(), c.selected);
        if (c.message) {
            ASSERT_EQ(boxes.messages.size(), 1u);
            EXPECT_EQ(boxes.messages[0].text, c.message);
        } else {
            EXPECT_TRUE(boxes.messages.empty());
        }
    }
}

TEST(ValueTableCombos, ReadGivesTheSelectedValueOrTheTablesFallback)
{
    {
        MessageRecorder boxes;
        QComboBox combo;
        // Index 1 of the filled frame-type list reads back as value 1, which matches texts listed
        // in value order.
        FillFrameTypeCombo(&combo, 0);
        combo.setCurrentIndex(1);
        EXPECT_EQ(OnChangeFrameTypeCombo(&combo), 1);
        EXPECT_TRUE(boxes.messages.empty());
    }

    struct Case {
        int (*read)(QComboBox*);
        int fallback;
        const char* message;
    };
    const Case cases[] = {
        {OnChangeFrameTypeCombo, 3, "OnChangeFrameTypeCombo:\nCould not get string selection"},
        {OnChangeLightDirCombo, 1, "OnChangeLightDirCombo:\nCould not get string selection"},
        {OnChangeKaleidoFlipCombo, 0, "OnChangeKaleidoFlipCombo:\nCould not get string selection"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        MessageRecorder inner;
        QComboBox empty;
        // An empty combo has no selection, so each reader returns its own fallback and names
        // itself in the message.
        EXPECT_EQ(c.read(&empty), c.fallback);
        ASSERT_EQ(inner.messages.size(), 1u);
        EXPECT_EQ(inner.messages[0].text, c.message);
    }

    // A text the table does not know (an editable list) reads as 0.
    MessageRecorder boxes;
    QComboBox odd;
    odd.addItem("Hexagon");
    odd.setCurrentIndex(0);
    // An unknown text reads as 0 with an error, unlike the empty combo, which gives the fallback 3
    // for frame types.
    EXPECT_EQ(OnChangeFrameTypeCombo(&odd), 0);
    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_EQ(boxes.messages[0].text, "GetFrameTypeFromDesc(Hexagon) error");
}
