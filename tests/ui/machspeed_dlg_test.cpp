/*
 * Shows the Mach Speed dialog without a modal loop and checks the preview's title. A press on the
 * picture's top-left corner sets the centre to (-1, -1), and the following paint renders the
 * preview a second time.
 */
#include "effects/ui/MachSpeedDlg.h"

#include <gtest/gtest.h>

#include "engine/FilSpec.h"
#include "support/TestSupport.h"
#include "ui/UiTestSupport.h"

TEST(MachSpeedDlg, AClickOnThePreviewPutsTheCentreThere)
{
    MessageRecorder boxes;
    FakeUiServices services;
    CFilSpec spec;
    spec.SetFilter(CMachSpeed::kType, true);
    CMachSpeedDlg dialog(&spec);
    dialog.show();
    CPrevControl& preview = dialog.Preview();
    EXPECT_EQ(preview.GetTitle(), "Click on image to change center");
    preview.GetFrame()->grab();
    // The first grab paints the preview once, so the count starts at 1 before any click.
    ASSERT_EQ(preview.GetRenderCount(), 1);

    // The top-left corner: the centre's y counts downwards, so -1 there.
    const RECT r = preview.GetPictureRect();
    Press(preview.GetFrame(), QPoint(r.left, r.top));
    EXPECT_DOUBLE_EQ(dialog.m_Work.m_Center.x, -1.0);
    EXPECT_DOUBLE_EQ(dialog.m_Work.m_Center.y, -1.0);
    preview.GetFrame()->grab();
    EXPECT_EQ(preview.GetRenderCount(), 2);
    dialog.reject();
    EXPECT_TRUE(boxes.messages.empty());
}
