/*
 * Checks that the Underwater dialog caps out-of-range defaults at the sliders' maxima, and that a
 * press on the preview sets the ripple centre, updates its two edits and triggers a fresh render,
 * all of which OK keeps.
 */
#include "effects/ui/UnderwaterDlg.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "engine/FilSpec.h"
#include "support/TestSupport.h"
#include "ui/UiTestSupport.h"

TEST(UnderwaterDlg, AClickOnThePreviewMovesTheRippleCentreThere)
{
    MessageRecorder boxes;
    FakeUiServices services;
    CFilSpec spec;
    spec.SetFilter(CUnderwater::kType, true);

    WhenModalOpens<CUWaterDlg>([](CUWaterDlg* d) {
        // The defaults above the sliders' ranges are held at their tops.
        EXPECT_EQ(d->m_Work.m_RippleFreq, CUnderwater::kMaxRippleFreq);
        EXPECT_EQ(d->m_Work.m_RippleHeight, CUnderwater::kMaxRippleHeight);
        CPrevControl& preview = d->Preview();
        EXPECT_EQ(preview.GetTitle(), "Click on image to change ripple center");
        preview.GetFrame()->grab();
        // The first grab paints the preview, so the count taken here excludes the initial render
        // and the picture rectangle is known.
        const int renders = preview.GetRenderCount();

        const RECT r = preview.GetPictureRect();
        Press(preview.GetFrame(), QPoint(r.left, r.top));  // x = -1, y = 1: the top left corner
        // The corner press yields -0.5 for both centre values, which the edits show with two
        // decimals and a leading space.
        EXPECT_EQ(d->m_Work.m_CenterX, -0.5);
        EXPECT_EQ(d->m_Work.m_CenterY, -0.5);
        EXPECT_EQ(ItemOf<QLineEdit>(d, CUWaterDlg::IDC_CENTER_X_EDIT)->text(), " -0.50");
        EXPECT_EQ(ItemOf<QLineEdit>(d, CUWaterDlg::IDC_CENTER_Y_EDIT)->text(), " -0.50");
        preview.GetFrame()->grab();
        // Exactly one more render after the second grab shows that the click asked for a redraw.
        EXPECT_EQ(preview.GetRenderCount(), renders + 1) << "the preview did not follow the click";
        ItemOf<QPushButton>(d, IDOK)->click();
    });
    ASSERT_TRUE(spec.DoChangeParamsDlg());
    const auto* water = static_cast<const CUnderwater*>(spec.GetFilter());
    EXPECT_EQ(water->m_CenterX, -0.5);
    EXPECT_EQ(water->m_CenterY, -0.5);
    EXPECT_TRUE(boxes.messages.empty());
}
