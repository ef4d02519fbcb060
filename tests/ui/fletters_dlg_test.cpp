/*
 * Drives the Fancy Letters dialog through its checks on the letters box. An empty entry and an
 * all-space entry each raise their own message and keep the dialog open. An entry that holds
 * spaces is accepted with the spaces removed. The test also checks that choosing the third
 * letter-colour mode greys the solid-colour button, and that OK stores that mode as random colour
 * with automatic parameters turned off.
 */
#include "effects/ui/FletDlg.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "engine/FilSpec.h"
#include "support/TestSupport.h"
#include "ui/UiTestSupport.h"

TEST(FletDlg, LettersLoseTheirSpacesAndBlankLettersAreRefused)
{
    MessageRecorder boxes;
    FakeUiServices services;
    CFilSpec spec;
    spec.SetFilter(CFletters::kType, true);
    WhenModalOpens<CFletDlg>([&boxes](CFletDlg* d) {
        auto* edit = ItemOf<QLineEdit>(d, CFletDlg::IDC_LETTERS);
        EXPECT_EQ(edit->text(), "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        EXPECT_EQ(edit->maxLength(), 26);
        auto* ok = ItemOf<QPushButton>(d, IDOK);

        TypeText(edit, "");
        ok->click();
        ASSERT_EQ(boxes.messages.size(), 1u);
        EXPECT_EQ(boxes.messages[0].text, "You must type at least one character\nin the \"Letters\" box");
        EXPECT_TRUE(d->isVisible());

        TypeText(edit, "   ");
        ok->click();
        ASSERT_EQ(boxes.messages.size(), 2u);
        EXPECT_EQ(boxes.messages[1].text, "You must type at least one (non space) character\nin the \"Letters\" box");
        EXPECT_TRUE(d->isVisible());

        // The solid colour is offered only for single-colour letters.
        auto* solid = ItemOf<QPushButton>(d, CFletDlg::IDC_SOLID);
        EXPECT_TRUE(solid->isEnabled());
        auto* mode = ItemOf<QComboBox>(d, CFletDlg::IDC_LETTER_COLOR);
        mode->setCurrentIndex(2);
        emit mode->activated(2);
        EXPECT_FALSE(solid->isEnabled());

        // Spaces at both ends and between the letters are all dropped, so " a b " is stored as
        // "ab".
        TypeText(edit, " a b ");
        ok->click();
    });
    ASSERT_TRUE(spec.DoChangeParamsDlg());
    const auto* letters = static_cast<const CFletters*>(spec.GetFilter());
    EXPECT_STREQ(letters->m_szLetters, "ab");
    EXPECT_EQ(letters->m_iLetCol, CFletters::kRandomColor);
    EXPECT_FALSE(letters->m_bAutoParams);
}
