/*
 * Checks that the News Print dialog shows a grey-paper background under the colours radio, and
 * that OK, with nothing else changed, saves it as the design type without raising any message.
 */
#include "effects/ui/NewsPrintDlg.h"

#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "engine/FilSpec.h"
#include "support/TestSupport.h"
#include "ui/UiTestSupport.h"

TEST(NewsprintDlg, AGreyPaperShowsAsTheDesignAndIsKeptAsIt)
{
    MessageRecorder boxes;
    FakeUiServices services;
    CFilSpec spec;
    spec.SetFilter(CNewsPrint::kType, true);
    static_cast<CNewsPrint*>(spec.GetFilter())->m_Bkg.m_eImageType = CBkg::kGreyImage;
    WhenModalOpens<CNewsDlg>([](CNewsDlg* d) {
        EXPECT_TRUE(ItemOf<QRadioButton>(d, CNewsDlg::kBkgIds.colors)->isChecked());
        ItemOf<QPushButton>(d, IDOK)->click();
    });
    ASSERT_TRUE(spec.DoChangeParamsDlg());
    EXPECT_EQ(static_cast<const CNewsPrint*>(spec.GetFilter())->m_Bkg.m_eImageType, CBkg::kDesign);
    EXPECT_TRUE(boxes.messages.empty());
}
