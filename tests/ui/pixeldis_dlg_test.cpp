#include "effects/ui/PixelDisDlg.h"

#include <gtest/gtest.h>

#include "engine/FilSpec.h"
#include "support/TestSupport.h"
#include "ui/UiTestSupport.h"

TEST(PixelDisDlg, AClickOnThePreviewMovesTheCentreAndItsSliders)
{
    MessageRecorder boxes;
    FakeUiServices services;
    CFilSpec spec;
    spec.SetFilter(CPixelDis::kType, true);
    CPixelDisDlg dialog(&spec);
    dialog.show();
    CPrevControl& preview = dialog.Preview();
    EXPECT_EQ(preview.GetTitle(), "Click on image to change center");
    preview.GetFrame()->grab();
    const int renders = preview.GetRenderCount();

    // The bottom-right corner: x 1, y -1 (y counts upwards).
    const RECT r = preview.GetPictureRect();
    Press(preview.GetFrame(), QPoint(r.right - 1, r.bottom - 1));
    EXPECT_NEAR(dialog.m_Work.m_Posx, 1.0, 0.05);
    EXPECT_NEAR(dialog.m_Work.m_Posy, -1.0, 0.05);
    EXPECT_NEAR(dialog.RealPairOf(CPixelDisDlg::IDC_POSX_EDIT)->GetVal(), dialog.m_Work.m_Posx, 1e-9);
    EXPECT_NEAR(dialog.RealPairOf(CPixelDisDlg::IDC_POSY_EDIT)->GetVal(), dialog.m_Work.m_Posy, 1e-9);
    preview.GetFrame()->grab();
    EXPECT_EQ(preview.GetRenderCount(), renders + 1);
    dialog.reject();
    EXPECT_TRUE(boxes.messages.empty());
}
