// A click on the preview of the light effects moves their centre: Ellipse
// of Light and Star Flash count their y downwards, Lightning and Manga Rays
// upwards (Lightning moves its sliders with the centre).
#include <gtest/gtest.h>

#include "effects/ui/LightEllipseDlg.h"
#include "effects/ui/LighteningDlg.h"
#include "effects/ui/MangaDlg.h"
#include "effects/ui/StarFlashDlg.h"
#include "engine/FilSpec.h"
#include "support/TestSupport.h"
#include "ui/PreviewClickSupport.h"
#include "ui/UiTestSupport.h"

TEST(LightClickDlgs, AClickPutsTheCentreWhereTheUserClicked)
{
    {
        SCOPED_TRACE("Ellipse of Light");
        ClickPreviewBottomRight<CLightEllipseDlg>([](CLightEllipseDlg& dialog) {
            // After the click near the bottom right, both coordinates sit within 0.05 of 1, and
            // the depth coordinate stays exactly 0.
            EXPECT_NEAR(dialog.m_Work.m_Center.x, 1.0, 0.05);
            EXPECT_NEAR(dialog.m_Work.m_Center.y, 1.0, 0.05);
            EXPECT_EQ(dialog.m_Work.m_Center.z, 0.0);
        });
    }
    {
        SCOPED_TRACE("Star Flash");
        ClickPreviewBottomRight<CStarFlashDlg>([](CStarFlashDlg& dialog) {
            // Star Flash matches the ellipse: x and y near 1, z left at 0.
            EXPECT_NEAR(dialog.m_Work.m_Pos.x, 1.0, 0.05);
            EXPECT_NEAR(dialog.m_Work.m_Pos.y, 1.0, 0.05);
            EXPECT_EQ(dialog.m_Work.m_Pos.z, 0.0);
        });
    }
    {
        SCOPED_TRACE("Lightning");
        ClickPreviewBottomRight<CLighteningDlg>([](CLighteningDlg& dialog) {
            EXPECT_NEAR(dialog.m_Work.m_EffSrc.m_Posx, 1.0, 0.05);
            // Here y comes out near -1 at the bottom. The x and y edit pairs are refreshed to the
            // new centre, within 1e-9 of the working values.
            EXPECT_NEAR(dialog.m_Work.m_EffSrc.m_Posy, -1.0, 0.05);
            EXPECT_NEAR(dialog.RealPairOf(CLighteningDlg::IDC_POSX_EDIT)->GetVal(), dialog.m_Work.m_EffSrc.m_Posx, 1e-9);
            EXPECT_NEAR(dialog.RealPairOf(CLighteningDlg::IDC_POSY_EDIT)->GetVal(), dialog.m_Work.m_EffSrc.m_Posy, 1e-9);
        });
    }
    {
        SCOPED_TRACE("Manga Rays");
        ClickPreviewBottomRight<CMangaDlg>([](CMangaDlg& dialog) {
            // Manga Rays, like Lightning, gives about -1 for the bottom edge.
            EXPECT_NEAR(dialog.m_Work.m_Center.x, 1.0, 0.05);
            EXPECT_NEAR(dialog.m_Work.m_Center.y, -1.0, 0.05);
        });
    }
}
