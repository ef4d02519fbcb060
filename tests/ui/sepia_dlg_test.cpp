/*
 * Tests the sepia dialog opened by CFilSpec::DoChangeParamsDlg, using a callback that drives it
 * while it is modal. A helper builds a spec with a rectangular frame, a fixed seed and a block
 * colour. The first test checks that the controls show these values and that slider moves reach
 * the working copy. It also checks that the preview renders only after a change, and that OK
 * writes the frame, the mix and a once-kept seed back. The second test changes several things,
 * cancels, and checks the spec is as before.
 */
#include "effects/ui/SepiaDlg.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include <gtest/gtest.h>

#include <string>

#include "engine/FilSpec.h"
#include "support/TestSupport.h"
#include "ui/UiTestSupport.h"

namespace {

// The filter type given to SetFilter. GetFilter's result is then cast to CSepia.
constexpr int kSepia = 102;

// Frame width and smoothing use different precisions, so the two edit boxes show different
// formats: 12.500 and "  5.00".
CFilSpec FramedSepiaSpec()
{
    CFilSpec spec;
    spec.SetFilter(kSepia, true);
    auto* sepia = static_cast<CSepia*>(spec.GetFilter());
    sepia->m_eFrameType = FRAME_RECTANGLE;
    sepia->m_FrameWidthPcent = 12.5;
    sepia->m_SmoothingPcent = 5.0;
    // Seed 77 is checked after both OK and Cancel, so any change to it by the dialog would show.
    spec.SetSeed(77);
    spec.m_HsvColor.SetHsv(30.0, 0.5, 0.8);
    return spec;
}

// The picture as it is now, to compare with a later one.
std::string PixelsOf(const CDADC* picture)
{
    if (!picture)
        return {};
    // Copies exactly m_iImageSize bytes from pBits, so two snapshots compare byte for byte. A null
    // picture gives an empty string, which the first check rejects.
    return std::string(reinterpret_cast<const char*>(picture->pBits), picture->m_iImageSize);
}

// Paints the preview frame as the screen would.
const CDADC* PaintPreview(CSepDlg* d)
{
    // grab paints the frame offscreen, which is what makes the preview render. The picture is read
    // only after that paint.
    d->Preview().GetFrame()->grab();
    return d->Preview().GetPicture();
}

void SelectFrameType(CSepDlg* d, int type)
{
    // Emitting activated by hand mimics a user's pick, since setCurrentIndex does not emit it.
    auto* combo = ItemOf<QComboBox>(d, CSepDlg::IDC_FRAME_TYPE);
    combo->setCurrentIndex(type);
    emit combo->activated(type);
}

}  // namespace

TEST(SepiaDlg, OpensOnTheFilterSpecPreviewFollowsTheSlidersAndOkWritesBack)
{
    MessageRecorder boxes;
    FakeUiServices services;
    CFilSpec spec = FramedSepiaSpec();
    // The block colour is kept to show that OK leaves it untouched.
    const CHsvColor block = spec.m_HsvColor;

    WhenModalOpens<CSepDlg>([](CSepDlg* d) {
        EXPECT_EQ(d->windowTitle(), "Sepia Settings");
        EXPECT_FALSE(d->Preview().IsTwoTimes());
        EXPECT_EQ(ItemOf<QLineEdit>(d, CSepDlg::IDC_FRAME_WIDTH_EDIT)->text(), "12.500");
        EXPECT_EQ(ItemOf<QLineEdit>(d, CSepDlg::IDC_SMOOTHING_EDIT)->text(), "  5.00");
        EXPECT_EQ(ItemOf<QComboBox>(d, CSepDlg::IDC_FRAME_TYPE)->currentText(), "Rectangle");
        EXPECT_TRUE(GetDlgItem(d, CSepDlg::IDC_FRAME_COLOR)->isEnabled());
        // The first colour swatch shows RGB(30, 12, 0) when the dialog opens.
        EXPECT_EQ(GetDlgItemColor(d, CSepDlg::IDC_COLOR_SWATCHES[0]), RGB(30, 12, 0));

        const std::string first = PixelsOf(PaintPreview(d));
        ASSERT_FALSE(first.empty());
        // The first paint rendered once. The count then tells a real render apart from a plain
        // repaint.
        EXPECT_EQ(d->Preview().GetRenderCount(), 1);
        SaveScreenshot(d, "sepia_dialog");

        // A wider frame: the working copy follows, the preview is drawn anew.
        DragSlider(ItemOf<QSlider>(d, CSepDlg::IDC_FRAME_WIDTH_SLIDER), 8000);
        // Slider position 8000 reads as a 24.0 percent frame width, and the edit box shows it with
        // three decimals.
        EXPECT_DOUBLE_EQ(d->m_Work.m_FrameWidthPcent, 24.0);
        EXPECT_EQ(ItemOf<QLineEdit>(d, CSepDlg::IDC_FRAME_WIDTH_EDIT)->text(), "24.000");
        const std::string wider = PixelsOf(PaintPreview(d));
        // The changed width made the next paint render again, so the count is 2 and the pixels
        // differ.
        EXPECT_EQ(d->Preview().GetRenderCount(), 2);
        EXPECT_NE(wider, first);
        PaintPreview(d);
        EXPECT_EQ(d->Preview().GetRenderCount(), 2) << "a plain repaint rendered again";

        // No frame: the frame's controls are disabled, the picture changes.
        SelectFrameType(d, FRAME_NONE);
        EXPECT_EQ(d->m_Work.m_eFrameType, FRAME_NONE);
        // With no frame, all six controls for colour, width and smoothing are disabled.
        for (int id : {CSepDlg::IDC_FRAME_COLOR, CSepDlg::IDC_FRAME_SWATCH, CSepDlg::IDC_FRAME_WIDTH_EDIT,
                       CSepDlg::IDC_FRAME_WIDTH_SLIDER, CSepDlg::IDC_SMOOTHING_EDIT, CSepDlg::IDC_SMOOTHING_SLIDER})
            EXPECT_FALSE(GetDlgItem(d, id)->isEnabled()) << id;
        EXPECT_NE(PixelsOf(PaintPreview(d)), wider);

        // A mix chosen in the panel.
        auto* mixList = ItemOf<QComboBox>(d, d->Preview().m_iMixListId);
        mixList->setCurrentIndex(MIX_CIRCULAR_VIGNETTE);
        emit mixList->activated(MIX_CIRCULAR_VIGNETTE);
        // The circular vignette mix enables the sharpness slider of the preview panel.
        EXPECT_TRUE(GetDlgItem(d, d->Preview().m_iSharpSliderId)->isEnabled());
        SaveScreenshot(d, "sepia_dialog_vignette");
        ItemOf<QPushButton>(d, IDOK)->click();
    });
    ASSERT_TRUE(spec.DoChangeParamsDlg());

    const auto* sepia = static_cast<const CSepia*>(spec.GetFilter());
    EXPECT_EQ(sepia->m_eFrameType, FRAME_NONE);
    EXPECT_DOUBLE_EQ(sepia->m_FrameWidthPcent, 24.0);
    EXPECT_DOUBLE_EQ(sepia->m_SmoothingPcent, 5.0);
    // After OK the parameters no longer count as decided by the program.
    EXPECT_FALSE(spec.VaristDecidesFilterParams());
    EXPECT_EQ(spec.m_MixSpec.m_eMixGeom, MIX_CIRCULAR_VIGNETTE);
    EXPECT_EQ(spec.m_HsvColor, block);
    EXPECT_EQ(spec.GetSeed(), 77);
    // OK marks the seed to be kept once, so the next NewSeed leaves 77 in place. Cancel leaves
    // this flag off, as the second test shows.
    spec.NewSeed();
    EXPECT_EQ(spec.GetSeed(), 77) << "the seed of the preview is kept once";
    EXPECT_TRUE(boxes.messages.empty());
}

TEST(SepiaDlg, CancelLeavesTheFilterSpecAsItWas)
{
    MessageRecorder boxes;
    FakeUiServices services;
    CFilSpec spec = FramedSepiaSpec();
    // A whole copy of the spec, so filter, mix, colour and seed can each be compared after Cancel.
    const CFilSpec before = spec;

    WhenModalOpens<CSepDlg>([](CSepDlg* d) {
        // Several kinds of change follow: smoothing, a colour, the default colours, the mix slider
        // and the preview seed. None of them may survive Cancel.
        DragSlider(ItemOf<QSlider>(d, CSepDlg::IDC_SMOOTHING_SLIDER), 9000);
        d->m_Work.m_Colors[2] = RGB(1, 2, 3);
        ItemOf<QPushButton>(d, CSepDlg::IDC_SET_DEFAULT_COLORS)->click();
        // Set default colours puts RGB(146, 123, 75) back over the colour written at index 2.
        EXPECT_EQ(d->m_Work.m_Colors[2], RGB(146, 123, 75));
        DragSlider(ItemOf<QSlider>(d, d->Preview().m_iMixSliderId), 10);
        d->Preview().SetRandomSeed(1234);
        PaintPreview(d);
        ItemOf<QPushButton>(d, IDCANCEL)->click();
    });
    EXPECT_FALSE(spec.DoChangeParamsDlg());

    EXPECT_TRUE(spec.GetFilter()->IsEqual(before.GetFilter()));
    EXPECT_EQ(spec.m_MixSpec, before.m_MixSpec);
    EXPECT_EQ(spec.m_HsvColor, before.m_HsvColor);
    EXPECT_EQ(spec.GetSeed(), 77);
    // Unlike OK, Cancel leaves the parameters to be decided by the program.
    EXPECT_TRUE(spec.VaristDecidesFilterParams());
    EXPECT_FALSE(spec.m_bKeepSeedOnce);
    EXPECT_TRUE(boxes.messages.empty());
}
