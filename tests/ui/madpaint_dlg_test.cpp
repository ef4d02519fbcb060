#include "effects/ui/MadPaintDlg.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include "engine/FilSpec.h"
#include "support/TestSupport.h"
#include "ui/UiTestSupport.h"

// A click near the preview's top left corner moves the centre of madness
// there (x -1 at the left, y 1 at the top) and OK keeps it.
TEST(MadDlg, APreviewClickSetsTheCentreOfMadness)
{
    MessageRecorder boxes;
    FakeUiServices services;
    CFilSpec spec;
    spec.SetFilter(CMadPaint::kType, true);
    auto* mad = static_cast<CMadPaint*>(spec.GetFilter());

    WhenModalOpens<CMadDlg>([&](CMadDlg* d) {
        CPrevControl& preview = d->Preview();
        preview.GetFrame()->grab();
        const RECT r = preview.GetPictureRect();
        Press(preview.GetFrame(), QPoint(r.left + 1, r.top + 1));
        EXPECT_LT(d->m_Work.m_Posx, -0.9);
        EXPECT_GT(d->m_Work.m_Posy, 0.9);
        ItemOf<QPushButton>(d, IDOK)->click();
    });
    ASSERT_TRUE(spec.DoChangeParamsDlg());
    EXPECT_LT(mad->m_Posx, -0.9);
    EXPECT_GT(mad->m_Posy, 0.9);
    EXPECT_TRUE(boxes.messages.empty());
}
