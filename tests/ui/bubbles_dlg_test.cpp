/*
 * Opens the bubbles dialog through the filter spec with default settings. The compass radios sit
 * at IDC_DIR_FIRST plus a direction and exclude one another. The first direction leaves the
 * highlight colour button disabled, and direction 5 enables it. Choosing an image background
 * disables the background select button. OK stores direction 7 and the image background in the
 * filter.
 */
#include "effects/ui/BubDlg.h"

#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "engine/FilSpec.h"
#include "support/TestSupport.h"
#include "ui/UiTestSupport.h"

TEST(BubDlg, TheCompassSetsTheSideAndEnablesItsColour)
{
    MessageRecorder boxes;
    FakeUiServices services;
    CFilSpec spec;
    spec.SetFilter(CBubbles::kType, true);
    WhenModalOpens<CBubDlg>([](CBubDlg* d) {
        auto* colour = ItemOf<QPushButton>(d, CBubDlg::IDC_HILITE_COLOR);
        EXPECT_TRUE(ItemOf<QRadioButton>(d, CBubDlg::IDC_DIR_FIRST)->isChecked());
        EXPECT_FALSE(colour->isEnabled());
        ItemOf<QRadioButton>(d, CBubDlg::IDC_DIR_FIRST + 5)->click();
        EXPECT_TRUE(colour->isEnabled());
        EXPECT_FALSE(ItemOf<QRadioButton>(d, CBubDlg::IDC_DIR_FIRST)->isChecked());
        ItemOf<QRadioButton>(d, CBubDlg::IDC_DIR_FIRST + 7)->click();
        EXPECT_FALSE(ItemOf<QRadioButton>(d, CBubDlg::IDC_DIR_FIRST + 5)->isChecked());

        auto* select = ItemOf<QPushButton>(d, CBubDlg::IDC_BKG_SELECT);
        EXPECT_TRUE(select->isEnabled());
        ItemOf<QRadioButton>(d, CBubDlg::IDC_BKG_IMAGE)->click();
        EXPECT_FALSE(select->isEnabled());
        ItemOf<QPushButton>(d, IDOK)->click();
    });
    ASSERT_TRUE(spec.DoChangeParamsDlg());
    const auto* bubbles = static_cast<const CBubbles*>(spec.GetFilter());
    EXPECT_EQ(bubbles->m_eDir, 7);
    EXPECT_EQ(bubbles->m_Bkg.m_eImageType, CBkg::kImage);
}
