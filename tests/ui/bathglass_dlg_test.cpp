/*
 * Opens the bath-glass dialog through the filter spec. The combo should list three glass types
 * with the stored one current, and the feature size edit should show the value with a leading
 * space. The render count is read after grab forces a paint, so a change of combo must cause
 * exactly one more render. activated is emitted by hand because setCurrentIndex does not emit it,
 * and the test relies on the dialog following that signal.
 */
#include "effects/ui/BathGlassDlg.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "engine/FilSpec.h"
#include "support/TestSupport.h"
#include "ui/UiTestSupport.h"

TEST(BathGlassDlg, TheComboShowsTheGlassTypeAndOkKeepsTheOneChosen)
{
    MessageRecorder boxes;
    FakeUiServices services;
    CFilSpec spec;
    spec.SetFilter(CBathGlass::kType, true);

    WhenModalOpens<CBathGlassDlg>([](CBathGlassDlg* d) {
        auto* combo = ItemOf<QComboBox>(d, CBathGlassDlg::IDC_GLASS_TYPE);
        ASSERT_EQ(combo->count(), 3);
        EXPECT_EQ(combo->itemText(0), "Horizontal");
        EXPECT_EQ(combo->itemText(2), "Square");
        EXPECT_EQ(combo->currentText(), "Square");
        EXPECT_EQ(ItemOf<QLineEdit>(d, CBathGlassDlg::IDC_FEATURE_SIZE_EDIT)->text(), " 10.50");
        d->Preview().GetFrame()->grab();
        const int renders = d->Preview().GetRenderCount();

        combo->setCurrentIndex(1);
        emit combo->activated(1);
        EXPECT_EQ(d->m_Work.m_eGlassType, GLASS_VERTICAL);
        d->Preview().GetFrame()->grab();
        EXPECT_EQ(d->Preview().GetRenderCount(), renders + 1) << "the preview did not follow the combo";
        ItemOf<QPushButton>(d, IDOK)->click();
    });
    ASSERT_TRUE(spec.DoChangeParamsDlg());
    EXPECT_EQ(static_cast<const CBathGlass*>(spec.GetFilter())->m_eGlassType, GLASS_VERTICAL);
    EXPECT_TRUE(boxes.messages.empty());
}
