/*
 * Drives the Banya parameters dialog through CFilSpec::DoChangeParamsDlg, with WhenModalOpens
 * setting up the answer before each call. A stored shape of 3 opens with the circle radio checked,
 * and OK writes it back as kCircle. Clicking the square radio updates the dialog's working copy at
 * once, and OK then stores that shape in the filter.
 */
#include "effects/ui/BanyaDlg.h"

#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "engine/FilSpec.h"
#include "support/TestSupport.h"
#include "ui/UiTestSupport.h"

TEST(BanyaDlg, AThirdShapeShowsAsACircleAndIsKeptAsOne)
{
    MessageRecorder boxes;
    FakeUiServices services;
    CFilSpec spec;
    spec.SetFilter(CBanya::kType, true);
    static_cast<CBanya*>(spec.GetFilter())->m_eShape = 3;
    WhenModalOpens<CBanDlg>([](CBanDlg* d) {
        EXPECT_TRUE(ItemOf<QRadioButton>(d, CBanDlg::IDC_CIRCLE)->isChecked());
        EXPECT_FALSE(ItemOf<QRadioButton>(d, CBanDlg::IDC_SQUARE)->isChecked());
        ItemOf<QPushButton>(d, IDOK)->click();
    });
    ASSERT_TRUE(spec.DoChangeParamsDlg());
    EXPECT_EQ(static_cast<const CBanya*>(spec.GetFilter())->m_eShape, CBanya::kCircle);

    WhenModalOpens<CBanDlg>([](CBanDlg* d) {
        ItemOf<QRadioButton>(d, CBanDlg::IDC_SQUARE)->click();
        EXPECT_EQ(d->m_Work.m_eShape, CBanya::kSquare);
        ItemOf<QPushButton>(d, IDOK)->click();
    });
    ASSERT_TRUE(spec.DoChangeParamsDlg());
    EXPECT_EQ(static_cast<const CBanya*>(spec.GetFilter())->m_eShape, CBanya::kSquare);
    EXPECT_TRUE(boxes.messages.empty());
}
