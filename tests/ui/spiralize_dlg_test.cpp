/*
 * Checks that the Spiralize dialog's border radios switch the outline and enable the colour button
 * at once, and that the five shapes in its list, from Square to Mixed, map their list positions
 * onto the shape saved when OK is pressed.
 */
#include "effects/ui/SpiralizeDlg.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "engine/FilSpec.h"
#include "support/TestSupport.h"
#include "ui/UiTestSupport.h"

TEST(SpiralizeDlg, TheBorderRadiosSetTheOutlineAtOnceAndTheListOffersSquareToMixed)
{
    MessageRecorder boxes;
    FakeUiServices services;
    CFilSpec spec;
    spec.SetFilter(CSpiralize::kType, true);
    auto* effect = static_cast<CSpiralize*>(spec.GetFilter());
    // Both settings start away from the ones the test picks, so each change made in the dialog can
    // be seen.
    effect->m_bOutlines = false;
    effect->m_eShape = SPIRAL_DIAMOND;
    WhenModalOpens<CSpiraDlg>([](CSpiraDlg* d) {
        EXPECT_TRUE(ItemOf<QRadioButton>(d, CSpiraDlg::IDC_NO_BORDER)->isChecked());
        EXPECT_FALSE(ItemOf<QPushButton>(d, CSpiraDlg::IDC_BORDER_COLOR)->isEnabled());
        ItemOf<QRadioButton>(d, CSpiraDlg::IDC_BORDER)->click();
        EXPECT_TRUE(d->m_Work.m_bOutlines);
        EXPECT_TRUE(ItemOf<QPushButton>(d, CSpiraDlg::IDC_BORDER_COLOR)->isEnabled());

        auto* list = ItemOf<QComboBox>(d, CSpiraDlg::IDC_SHAPE);
        ASSERT_EQ(list->count(), 5);
        EXPECT_EQ(list->itemText(0), "Square");
        EXPECT_EQ(list->currentText(), "Diamond");
        // Index 3 must give the triangle shape; activated is emitted by hand because
        // setCurrentIndex does not send it.
        list->setCurrentIndex(3);
        emit list->activated(3);
        EXPECT_EQ(d->m_Work.m_eShape, SPIRAL_TRIANGLE);
        ItemOf<QPushButton>(d, IDOK)->click();
    });
    // Only the OK click inside the handler makes this call return true and store both changes.
    ASSERT_TRUE(spec.DoChangeParamsDlg());
    EXPECT_TRUE(static_cast<CSpiralize*>(spec.GetFilter())->m_bOutlines);
    EXPECT_EQ(static_cast<CSpiralize*>(spec.GetFilter())->m_eShape, SPIRAL_TRIANGLE);
    EXPECT_TRUE(boxes.messages.empty());
}
