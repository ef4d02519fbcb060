/*
 * Checks that the Monitor dialog shows a grey-image background under the colours radio with its
 * designer button enabled, and that OK, with nothing changed, stores the design type in place of
 * the grey image.
 */
#include "effects/ui/MoniDlg.h"

#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "engine/FilSpec.h"
#include "support/TestSupport.h"
#include "ui/UiTestSupport.h"

TEST(MoniDlg, AGreyImageBackgroundShowsAsColorsAndLeavesAsTheDesign)
{
    MessageRecorder boxes;
    FakeUiServices services;
    CFilSpec spec;
    spec.SetFilter(CMonitor::kType, true);
    static_cast<CMonitor*>(spec.GetFilter())->m_Bkg.m_eImageType = CBkg::kGreyImage;
    WhenModalOpens<CMoniDlg>([](CMoniDlg* d) {
        EXPECT_TRUE(ItemOf<QRadioButton>(d, CMoniDlg::IDC_BKG_COLORS)->isChecked());
        EXPECT_TRUE(ItemOf<QPushButton>(d, CMoniDlg::IDC_BKG_SELECT)->isEnabled());
        ItemOf<QPushButton>(d, IDOK)->click();
    });
    ASSERT_TRUE(spec.DoChangeParamsDlg());
    EXPECT_EQ(static_cast<const CMonitor*>(spec.GetFilter())->m_Bkg.m_eImageType, CBkg::kDesign);
}
