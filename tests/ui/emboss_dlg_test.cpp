/*
 * Drives the two light-direction combos of the CEmbossDlg dialog as a user would. Choosing "None"
 * for a light greys its colour button and width edit, while the other light stays editable. OK
 * with both lights at None shows one message box and keeps the dialog open. OK closes the dialog
 * only once a light is back on, and both directions are then stored in the effect.
 */
#include "effects/ui/EmbossDlg.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "engine/FilSpec.h"
#include "support/TestSupport.h"
#include "ui/UiTestSupport.h"

namespace {

// Picks the entry as a user would.
void Choose(QComboBox* combo, const char* text)
{
    // Setting the index alone sends no user event, so activated is emitted by hand as a real
    // choice would.
    const int index = combo->findText(text);
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

}  // namespace

TEST(EmbossDlg, ALightSwitchedOffGreysItsControlsAndOneMustStayOn)
{
    MessageRecorder boxes;
    FakeUiServices services;
    CFilSpec spec;
    spec.SetFilter(CEmboss::kType, true);

    WhenModalOpens<CEmbossDlg>([&boxes](CEmbossDlg* d) {
        auto* dir1 = ItemOf<QComboBox>(d, CEmbossDlg::IDC_DIR1);
        auto* dir2 = ItemOf<QComboBox>(d, CEmbossDlg::IDC_DIR2);
        EXPECT_TRUE(ItemOf<QPushButton>(d, CEmbossDlg::IDC_COLOR1)->isEnabled());
        Choose(dir1, "None");
        EXPECT_EQ(d->m_Work.m_eLightDir1, CEmboss::kNone);
        EXPECT_FALSE(ItemOf<QPushButton>(d, CEmbossDlg::IDC_COLOR1)->isEnabled());
        EXPECT_FALSE(ItemOf<QLineEdit>(d, CEmbossDlg::IDC_WIDTH1_EDIT)->isEnabled());
        EXPECT_TRUE(ItemOf<QLineEdit>(d, CEmbossDlg::IDC_WIDTH2_EDIT)->isEnabled());

        Choose(dir2, "None");
        ItemOf<QPushButton>(d, IDOK)->click();
        ASSERT_EQ(boxes.messages.size(), 1u);
        EXPECT_EQ(boxes.messages[0].text, "Both lights are set to None\nAt least one should be active");
        EXPECT_TRUE(d->isVisible()) << "the dialog stays open";

        Choose(dir2, "Left");
        ItemOf<QPushButton>(d, IDOK)->click();
    });
    ASSERT_TRUE(spec.DoChangeParamsDlg());
    const auto* emboss = static_cast<const CEmboss*>(spec.GetFilter());
    EXPECT_EQ(emboss->m_eLightDir1, CEmboss::kNone);
    EXPECT_EQ(emboss->m_eLightDir2, CEmboss::kLeft);
}
