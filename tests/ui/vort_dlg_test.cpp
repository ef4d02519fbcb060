#include "effects/ui/VortDlg.h"

#include <gtest/gtest.h>

#include "engine/FilSpec.h"
#include "support/TestSupport.h"
#include "ui/UiTestSupport.h"

TEST(VortDlg, AClickOnThePreviewMovesTheCentreWithYDownwards)
{
    MessageRecorder boxes;
    FakeUiServices services;
    CFilSpec spec;
    spec.SetFilter(CVorticist::kType, true);
    CVortDlg dialog(&spec);
    dialog.show();
    CPrevControl& preview = dialog.Preview();
    EXPECT_EQ(preview.GetTitle(), "Click on image to change center");
    preview.GetFrame()->grab();
    const int renders = preview.GetRenderCount();
    const RECT r = preview.GetPictureRect();
    Press(preview.GetFrame(), QPoint(r.right - 1, r.bottom - 1));
    EXPECT_NEAR(dialog.m_Work.m_Center.x, 1.0, 0.05);
    EXPECT_NEAR(dialog.m_Work.m_Center.y, 1.0, 0.05);
    preview.GetFrame()->grab();
    EXPECT_EQ(preview.GetRenderCount(), renders + 1);
    dialog.reject();
    EXPECT_TRUE(boxes.messages.empty());
}
