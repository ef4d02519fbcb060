/*
 * Clicks the bottom-right corner of the PixelDis dialog's preview. The centre should move to about
 * (1, -1), and both edit pairs should show exactly the new values.
 */
#include "effects/ui/PixelDisDlg.h"

#include <gtest/gtest.h>

#include "ui/PreviewClickSupport.h"

TEST(PixelDisDlg, AClickOnThePreviewMovesTheCentreAndItsSliders)
{
    ClickPreviewBottomRight<CPixelDisDlg>([](CPixelDisDlg& dialog) {
        EXPECT_NEAR(dialog.m_Work.m_Posx, 1.0, 0.05);
        EXPECT_NEAR(dialog.m_Work.m_Posy, -1.0, 0.05);
        EXPECT_NEAR(dialog.RealPairOf(CPixelDisDlg::IDC_POSX_EDIT)->GetVal(), dialog.m_Work.m_Posx, 1e-9);
        EXPECT_NEAR(dialog.RealPairOf(CPixelDisDlg::IDC_POSY_EDIT)->GetVal(), dialog.m_Work.m_Posy, 1e-9);
    });
}
