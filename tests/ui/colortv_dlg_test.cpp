/*
 * Tests the CColTvDlg dialog, whose slider shows the tile width in thirds. ColorTVSpec builds the
 * effect of type kColorTV with a chosen tile width. The first test shows the rounding on OK; the
 * second shows that a slider move redraws the preview and that cancelling leaves the effect
 * unchanged.
 */
#include "effects/ui/ColorTVDlg.h"

#include <QPushButton>
#include <QSlider>

#include <gtest/gtest.h>

#include "engine/FilSpec.h"
#include "support/TestSupport.h"
#include "ui/UiTestSupport.h"

namespace {

constexpr int kColorTV = 18;

CFilSpec ColorTVSpec(int tileWidth)
{
    CFilSpec spec;
    spec.SetFilter(kColorTV, true);
    static_cast<CColorTV*>(spec.GetFilter())->m_iTileWidth = tileWidth;
    return spec;
}

int TileWidthOf(const CFilSpec& spec) { return static_cast<const CColorTV*>(spec.GetFilter())->m_iTileWidth; }

}  // namespace

TEST(ColorTVDlg, TheSliderCountsThirdsAndOkStoresAMultipleOfThree)
{
    MessageRecorder boxes;
    FakeUiServices services;
    // Width 19 shows as slider position 6 (19 / 3 rounded down). The working copy keeps 19 until
    // OK, which stores 6 × 3 = 18.
    CFilSpec spec = ColorTVSpec(19);
    WhenModalOpens<CColTvDlg>([](CColTvDlg* d) {
        auto* slider = ItemOf<QSlider>(d, CColTvDlg::IDC_PIXEL_SIZE);
        EXPECT_EQ(slider->minimum(), 1);
        EXPECT_EQ(slider->maximum(), 12);
        EXPECT_EQ(slider->value(), 6);
        EXPECT_EQ(d->m_Work.m_iTileWidth, 19);  // the preview draws what the effect holds
        ItemOf<QPushButton>(d, IDOK)->click();
    });
    EXPECT_TRUE(spec.DoChangeParamsDlg());
    EXPECT_EQ(TileWidthOf(spec), 18);
    EXPECT_TRUE(boxes.messages.empty());
}

TEST(ColorTVDlg, MovingTheSliderRedrawsThePreviewAndCancelKeepsTheEffect)
{
    MessageRecorder boxes;
    FakeUiServices services;
    CFilSpec spec = ColorTVSpec(21);
    WhenModalOpens<CColTvDlg>([](CColTvDlg* d) {
        CPrevControl& preview = d->Preview();
        preview.GetFrame()->grab();
        ASSERT_EQ(preview.GetRenderCount(), 1);
        // Position 4 sets the working tile width to 4 × 3 = 12 at once, and the next grab renders
        // the preview a second time.
        DragSlider(ItemOf<QSlider>(d, CColTvDlg::IDC_PIXEL_SIZE), 4);
        EXPECT_EQ(d->m_Work.m_iTileWidth, 12);
        preview.GetFrame()->grab();
        EXPECT_EQ(preview.GetRenderCount(), 2);
        d->reject();
    });
    EXPECT_FALSE(spec.DoChangeParamsDlg());
    EXPECT_EQ(TileWidthOf(spec), 21);
    EXPECT_TRUE(boxes.messages.empty());
}
