/*
 * Checks the abstract effect's settings dialog, opened through CFilSpec::DoChangeParamsDlg on a
 * filter whose parameters the program chose (m_bAutoParams set). Picking the colour source by hand
 * must clear that flag in the dialog's working copy, and after OK the filter must carry both
 * changes with no message box shown.
 */
#include "effects/ui/AbsDlg.h"

#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "engine/FilSpec.h"
#include "support/TestSupport.h"
#include "ui/UiTestSupport.h"

TEST(AbsDlg, AChangeMadeByHandKeepsTheSettingsFromTheProgramsChoice)
{
    MessageRecorder boxes;
    FakeUiServices services;
    CFilSpec spec;
    spec.SetFilter(CAbstract::kType, true);
    ASSERT_TRUE(spec.GetFilter()->m_bAutoParams);
    // The answer is queued before DoChangeParamsDlg runs, so it acts once the dialog's modal loop
    // is open. A failed expectation inside does not stop it, so OK is still clicked and the test
    // cannot hang.
    WhenModalOpens<CAbsDlg>([](CAbsDlg* d) {
        EXPECT_TRUE(ItemOf<QRadioButton>(d, CAbsDlg::IDC_FROM_IMAGE)->isChecked());
        ItemOf<QRadioButton>(d, CAbsDlg::IDC_RANDOM_COLORS)->click();
        EXPECT_EQ(d->m_Work.m_eColSource, CAbstract::kRandomColors);
        EXPECT_FALSE(d->m_Work.m_bAutoParams);
        ItemOf<QPushButton>(d, IDOK)->click();
    });
    ASSERT_TRUE(spec.DoChangeParamsDlg());
    const auto* abstract = static_cast<const CAbstract*>(spec.GetFilter());
    EXPECT_EQ(abstract->m_eColSource, CAbstract::kRandomColors);
    EXPECT_FALSE(abstract->m_bAutoParams);
    EXPECT_TRUE(boxes.messages.empty());
}
