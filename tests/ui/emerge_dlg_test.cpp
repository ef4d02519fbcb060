/*
 * Checks that opening the Emerge dialog turns a picture background back into the design, and that
 * OK then stores the design type in the effect without raising any message box.
 */
#include "effects/ui/EmergeDlg.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include "engine/FilSpec.h"
#include "support/TestSupport.h"
#include "ui/UiTestSupport.h"

TEST(EmergeDlg, OpeningTurnsAPictureBackgroundBackIntoTheDesign)
{
    MessageRecorder boxes;
    FakeUiServices services;
    CFilSpec spec;
    spec.SetFilter(CEmerge::kType, true);
    // The picture type is set before the dialog opens, so the check inside the dialog sees what
    // opening did to it.
    static_cast<CEmerge*>(spec.GetFilter())->m_Bkg.m_eImageType = CBkg::kImage;

    WhenModalOpens<CEmrgDlg>([](CEmrgDlg* d) {
        EXPECT_EQ(d->m_Work.m_Bkg.m_eImageType, CBkg::kDesign);
        ItemOf<QPushButton>(d, IDOK)->click();
    });
    ASSERT_TRUE(spec.DoChangeParamsDlg());
    EXPECT_EQ(static_cast<const CEmerge*>(spec.GetFilter())->m_Bkg.m_eImageType, CBkg::kDesign);
    EXPECT_TRUE(boxes.messages.empty());
}
