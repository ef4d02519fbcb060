/*
 * Checks that the Text Print dialog copies the phrase into its working copy as it is typed, greys
 * each colour select button when its image radio is chosen, and saves the phrase and both image
 * choices on OK.
 */
#include "effects/ui/TextDlg.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "engine/FilSpec.h"
#include "support/TestSupport.h"
#include "ui/UiTestSupport.h"

TEST(TextDlg, ThePhraseFollowsTheTypingAndTheColourButtonTheSolidMode)
{
    MessageRecorder boxes;
    FakeUiServices services;
    CFilSpec spec;
    spec.SetFilter(CTextPrint::kType, true);
    WhenModalOpens<CTextDlg>([](CTextDlg* d) {
        auto* phrase = ItemOf<QLineEdit>(d, CTextDlg::IDC_PHRASE);
        EXPECT_EQ(phrase->text(), "Double click to change this phrase.");
        EXPECT_EQ(phrase->maxLength(), CTextPrint::kPhraseChars);
        TypeText(phrase, "Caves of ice");
        // Typing needs no OK and no change of focus: m_szPhrase already holds the text.
        EXPECT_STREQ(d->m_Work.m_szPhrase, "Caves of ice");

        auto* select = ItemOf<QPushButton>(d, CTextDlg::IDC_SELECT);
        EXPECT_TRUE(select->isEnabled());
        // The text colour and the paper have separate radios and select buttons; each image radio
        // greys only its own button.
        ItemOf<QRadioButton>(d, CTextDlg::IDC_IMAGE)->click();
        EXPECT_FALSE(select->isEnabled());
        auto* paperSelect = ItemOf<QPushButton>(d, CTextDlg::IDC_PAPER_SELECT);
        EXPECT_TRUE(paperSelect->isEnabled());
        ItemOf<QRadioButton>(d, CTextDlg::IDC_PAPER_IMAGE)->click();
        EXPECT_FALSE(paperSelect->isEnabled());
        ItemOf<QPushButton>(d, IDOK)->click();
    });
    ASSERT_TRUE(spec.DoChangeParamsDlg());
    const auto* print = static_cast<const CTextPrint*>(spec.GetFilter());
    EXPECT_STREQ(print->m_szPhrase, "Caves of ice");
    EXPECT_EQ(print->m_eColoringType, CTextPrint::kImageColors);
    EXPECT_EQ(print->m_Bkg.m_eImageType, CBkg::kImage);
    EXPECT_TRUE(boxes.messages.empty());
}
