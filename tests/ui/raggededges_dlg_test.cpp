/*
 * Checks the RaggedDlg dialog's edge check boxes. Each box enables or greys only its own count
 * edit, and OK is refused with a message while neither box is ticked. The dialog starts with
 * jagged edges on. Unticking both boxes leads to the refusal. Ticking the hairy box again lets OK
 * close, and the spec ends with jagged off and hairy on.
 */
#include "effects/ui/RaggedEdgesDlg.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "engine/FilSpec.h"
#include "support/TestSupport.h"
#include "ui/UiTestSupport.h"

TEST(RaggedDlg, EachEdgeGreysItsCountAndOneMustBeChosen)
{
    MessageRecorder boxes;
    FakeUiServices services;
    CFilSpec spec;
    spec.SetFilter(CRaggedEdges::kType, true);

    WhenModalOpens<CRaggedDlg>([&boxes](CRaggedDlg* d) {
        auto* jagged = ItemOf<QCheckBox>(d, CRaggedDlg::IDC_JAGGED_CHECK);
        auto* hairy = ItemOf<QCheckBox>(d, CRaggedDlg::IDC_HAIRY_CHECK);
        EXPECT_TRUE(ItemOf<QLineEdit>(d, CRaggedDlg::IDC_JAGGED_EDIT)->isEnabled());
        jagged->click();
        EXPECT_FALSE(d->m_Work.m_bJaggedEdges);
        EXPECT_FALSE(ItemOf<QLineEdit>(d, CRaggedDlg::IDC_JAGGED_EDIT)->isEnabled());
        // The hairy edit stays enabled, so each box controls only its own edit.
        EXPECT_TRUE(ItemOf<QLineEdit>(d, CRaggedDlg::IDC_HAIRY_EDIT)->isEnabled());
        hairy->click();
        EXPECT_FALSE(ItemOf<QLineEdit>(d, CRaggedDlg::IDC_HAIRY_EDIT)->isEnabled());

        ItemOf<QPushButton>(d, IDOK)->click();
        ASSERT_EQ(boxes.messages.size(), 1u);
        EXPECT_EQ(boxes.messages[0].text, "Select Jagged Edges or Rough Edges or both");
        // Still open: the failed check keeps the modal dialog running.
        EXPECT_TRUE(d->isVisible());
        // Ticking the hairy box again meets the rule that at least one edge is chosen, so the next
        // OK closes the dialog.
        hairy->click();
        ItemOf<QPushButton>(d, IDOK)->click();
    });
    ASSERT_TRUE(spec.DoChangeParamsDlg());
    const auto* ragged = static_cast<const CRaggedEdges*>(spec.GetFilter());
    EXPECT_FALSE(ragged->m_bJaggedEdges);
    EXPECT_TRUE(ragged->m_bHairyEdges);
}
