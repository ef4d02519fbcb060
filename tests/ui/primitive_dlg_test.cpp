/*
 * Checks the shape list of the primitive dialog. A spec set to square opens the list with four
 * entries and "Square" shown. Picking index 3 gives triangle and index 0 gives none, and OK stores
 * none in the spec.
 */
#include "effects/ui/PrimitiveDlg.h"

#include <QComboBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include "engine/FilSpec.h"
#include "support/TestSupport.h"
#include "ui/UiTestSupport.h"

TEST(PrimDlg, TheShapeListShowsAndReadsTheShapeByItsText)
{
    MessageRecorder boxes;
    FakeUiServices services;
    CFilSpec spec;
    spec.SetFilter(CPrimitive::kType, true);
    static_cast<CPrimitive*>(spec.GetFilter())->m_eNodeShape = PRIM_SHAPE_SQUARE;

    WhenModalOpens<CPrimDlg>([](CPrimDlg* d) {
        auto* combo = ItemOf<QComboBox>(d, CPrimDlg::IDC_SHAPE);
        ASSERT_EQ(combo->count(), 4);
        EXPECT_EQ(combo->currentText(), "Square");
        // setCurrentIndex alone does not emit activated, so each pick is followed by the signal a
        // user's choice would send.
        combo->setCurrentIndex(3);
        emit combo->activated(3);
        EXPECT_EQ(d->m_Work.m_eNodeShape, PRIM_SHAPE_TRIANGLE);
        combo->setCurrentIndex(0);
        emit combo->activated(0);
        // None is a valid choice and must survive OK.
        EXPECT_EQ(d->m_Work.m_eNodeShape, PRIM_SHAPE_NONE);
        ItemOf<QPushButton>(d, IDOK)->click();
    });
    ASSERT_TRUE(spec.DoChangeParamsDlg());
    EXPECT_EQ(static_cast<const CPrimitive*>(spec.GetFilter())->m_eNodeShape, PRIM_SHAPE_NONE);
    EXPECT_TRUE(boxes.messages.empty());
}
