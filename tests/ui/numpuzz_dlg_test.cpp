/*
 * Checks that the Number Puzzle dialog enables each colour button only while its own check box is
 * on. Clearing Bevelled greys the tile colour and leaves the number colour alone, clearing
 * Numbered greys the number colour, and OK saves both boxes off.
 */
#include "effects/ui/NumPuzzDlg.h"

#include <QCheckBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include "engine/FilSpec.h"
#include "support/TestSupport.h"
#include "ui/UiTestSupport.h"

TEST(NumPuzzDlg, EachColourButtonFollowsItsCheckBox)
{
    MessageRecorder boxes;
    FakeUiServices services;
    CFilSpec spec;
    spec.SetFilter(CNumPuzz::kType, true);
    WhenModalOpens<CNumPuzzDlg>([](CNumPuzzDlg* d) {
        auto* tiles = ItemOf<QPushButton>(d, CNumPuzzDlg::IDC_TILES_COLOR);
        auto* numbers = ItemOf<QPushButton>(d, CNumPuzzDlg::IDC_NUMBERS_COLOR);
        EXPECT_TRUE(tiles->isEnabled());
        EXPECT_TRUE(numbers->isEnabled());
        // Both boxes start checked, so each click turns one off.
        ItemOf<QCheckBox>(d, CNumPuzzDlg::IDC_BEVELLED)->click();
        EXPECT_FALSE(tiles->isEnabled());
        EXPECT_TRUE(numbers->isEnabled());
        ItemOf<QCheckBox>(d, CNumPuzzDlg::IDC_NUMBERED)->click();
        EXPECT_FALSE(numbers->isEnabled());
        ItemOf<QPushButton>(d, IDOK)->click();
    });
    ASSERT_TRUE(spec.DoChangeParamsDlg());
    const auto* puzzle = static_cast<const CNumPuzz*>(spec.GetFilter());
    EXPECT_FALSE(puzzle->m_bBevelled);
    EXPECT_FALSE(puzzle->m_bNumbered);
}
