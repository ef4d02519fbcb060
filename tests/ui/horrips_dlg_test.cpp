/*
 * Checks that a press on the Horizon Ripples preview moves the horizon to the height pressed, as a
 * percentage counted up from the picture's bottom. The new value is written into the edit box with
 * two decimals, and the next paint renders the preview again. OK then stores the horizon from the
 * last press.
 */
#include "effects/ui/HorRipsDlg.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "engine/FilSpec.h"
#include "support/TestSupport.h"
#include "ui/UiTestSupport.h"

TEST(HorRipsDlg, AClickOnThePreviewSetsTheHorizonAtItsHeight)
{
    MessageRecorder boxes;
    FakeUiServices services;
    CFilSpec spec;
    spec.SetFilter(CHorRips::kType, true);

    WhenModalOpens<CHorRipsDlg>([](CHorRipsDlg* d) {
        CPrevControl& preview = d->Preview();
        preview.GetFrame()->grab();
        const RECT r = preview.GetPictureRect();
        auto* edit = ItemOf<QLineEdit>(d, CHorRipsDlg::IDC_HORIZON_EDIT);
        const int height = preview.GetPicture()->Height();
        // The top makes all water, the middle half, lower clicks less.
        for (int y : {r.top, r.top + height / 2, r.top + 3 * height / 4}) {
            // Heights are taken relative to the picture rectangle, not the frame: a press at the
            // top gives 100, halfway gives 50, and three quarters down gives 25.
            const double expected = 100.0 * (1.0 - static_cast<double>(y - r.top) / height);
            Press(preview.GetFrame(), QPoint(r.left + 3, y));
            EXPECT_DOUBLE_EQ(d->m_Work.m_HorizonPcent, expected) << y;
            EXPECT_EQ(edit->text(), QString::asprintf("%6.2f", expected)) << y;
        }
        EXPECT_EQ(edit->text(), QString::asprintf("%6.2f", d->m_Work.m_HorizonPcent));
        const int renders = preview.GetRenderCount();
        preview.GetFrame()->grab();
        EXPECT_EQ(preview.GetRenderCount(), renders + 1) << "the preview did not follow the click";
        ItemOf<QPushButton>(d, IDOK)->click();
    });
    ASSERT_TRUE(spec.DoChangeParamsDlg());
    // The last press was three quarters down, hence about 25; the tolerance of 1 allows for
    // integer pixel rounding of the height.
    EXPECT_NEAR(static_cast<const CHorRips*>(spec.GetFilter())->m_HorizonPcent, 25.0, 1.0);
    EXPECT_TRUE(boxes.messages.empty());
}
