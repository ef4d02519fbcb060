/*
 * Tests the colour-block dialog CHlsRgb. Its controls open on a CHsvColor, and Default, OK or
 * Cancel decide what EditAreaSelection leaves in the block. Edits made through the sliders, edit
 * boxes and the invert box reach m_Hsv on accept. The smoothing slider runs upside down, with the
 * level equal to 7 minus the position, and the thumbnail block carries a reduced level. Thumbnails
 * are the picture shrunk by a step and, when a static thumbnail filter is installed, painted by
 * that filter; the filter is global state, so FilterGuard clears it when each use ends.
 */
#include "engine/ui/HlsRgb.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include <gtest/gtest.h>

#include "imaging/DADC.h"
#include "support/TestSupport.h"
#include "ui/UiTestSupport.h"

namespace {

// A picture whose left half is red and right half blue.
CDADC MakeOriginal(int width, int height)
{
    CDADC image(SIZE(width, height));
    image.m_pDC->FillSolidRect(0, 0, width / 2, height, RGB(255, 0, 0));
    // The right half starts at width / 2 and takes width - width / 2 columns, so an odd width such
    // as 101 still has every column painted (50 red, 51 blue).
    image.m_pDC->FillSolidRect(width / 2, 0, width - width / 2, height, RGB(0, 0, 255));
    return image;
}

CHsvColor EditedBlock()
{
    // Hue 200, saturation 0.3, value 0.7 and smoothing level 5; the dialog shows the level as
    // slider position 2 (7 - 5), and the thumbnail block gets level 2.
    CHsvColor block(200.0, 0.3, 0.7, 5);
    block.m_bInvert = 1;
    return block;
}

QSlider* SmoothSlider(CHlsRgb* d)
{
    return ItemOf<QSlider>(d, CHlsRgb::IDC_SMOOTH_SLIDER);
}

// Puts the filter back to none however a test ends.
struct FilterGuard {
    // The filter is static on CHlsRgb, so a filter left installed would paint the thumbnails of
    // every later test; the destructor resets it even when an assertion leaves the scope early.
    explicit FilterGuard(CHlsRgb::ThumbnailFilter f) { CHlsRgb::SetThumbnailFilter(f); }
    ~FilterGuard() { CHlsRgb::SetThumbnailFilter(nullptr); }
};

// Holds the block the installed filter was last called with, so tests can compare it with
// ThumbnailBlock().
CHsvColor gFilteredWith;
bool PaintGrey(CDADC* out, CDADC* /*in*/, CHsvColor* block)
{
    gFilteredWith = *block;
    // Fills the whole output with grey 77, so any thumbnail pixel shows that the filter ran,
    // whatever the picture held.
    out->m_pDC->FillSolidRect(0, 0, out->Width(), out->Height(), RGB(77, 77, 77));
    return true;
}
bool Fail(CDADC*, CDADC*, CHsvColor*)
{
    // Reports failure to the dialog, which answers with one message box (see the last test).
    return false;
}

}  // namespace

TEST(HlsRgbTest, DefaultThenOkLeavesHalfSaturatedRed)
{
    MessageRecorder messages;
    const CDADC original = MakeOriginal(300, 200);
    CHsvColor block = EditedBlock();
    WhenModalOpens<CHlsRgb>([](CHlsRgb* d) {
        // The controls open on the block.
        EXPECT_EQ(ItemOf<QLineEdit>(d, CHlsRgb::IDC_HUE_EDIT)->text(), "200.0");
        EXPECT_EQ(ItemOf<QLineEdit>(d, CHlsRgb::IDC_SAT_EDIT)->text(), "  0.3");
        EXPECT_EQ(ItemOf<QSlider>(d, CHlsRgb::IDC_VAL_SLIDER)->value(), 3000);  // 0.7, largest at the top
        EXPECT_EQ(SmoothSlider(d)->value(), 2);
        EXPECT_TRUE(ItemOf<QCheckBox>(d, CHlsRgb::IDC_INVERT)->isChecked());
        // Default clears invert, sets smoothing level 0 (slider position 7) and saturation 0.5.
        ItemOf<QPushButton>(d, CHlsRgb::IDC_DEFAULT)->click();
        EXPECT_FALSE(ItemOf<QCheckBox>(d, CHlsRgb::IDC_INVERT)->isChecked());
        EXPECT_EQ(SmoothSlider(d)->value(), 7);
        EXPECT_EQ(ItemOf<QLineEdit>(d, CHlsRgb::IDC_SAT_EDIT)->text(), "  0.5");
        ItemOf<QPushButton>(d, IDOK)->click();
    });
    EXPECT_TRUE(CHlsRgb::EditAreaSelection(&block, &original));
    // Default leaves hue 0, saturation 0.5 and value 1.0, and OK copies that into the block; the
    // test pins the resulting red at 255 and green at 127.
    EXPECT_EQ(block, CHsvColor(0.0, 0.5, 1.0));
    EXPECT_EQ(block.m_iRed, 255);
    EXPECT_EQ(block.m_iGreen, 127);
    EXPECT_TRUE(messages.messages.empty());
}

TEST(HlsRgbTest, CancelLeavesTheBlockAsItWasAfterEdits)
{
    const CDADC original = MakeOriginal(300, 200);
    const CHsvColor before = EditedBlock();
    CHsvColor block = before;
    WhenModalOpens<CHlsRgb>([](CHlsRgb* d) {
        DragSlider(ItemOf<QSlider>(d, CHlsRgb::IDC_HUE_SLIDER), 1234);
        QLineEdit* sat = ItemOf<QLineEdit>(d, CHlsRgb::IDC_SAT_EDIT);
        TypeText(sat, "0.9");
        LeaveEdit(sat);
        ItemOf<QCheckBox>(d, CHlsRgb::IDC_INVERT)->click();
        DragSlider(SmoothSlider(d), 8);
        ItemOf<QPushButton>(d, IDCANCEL)->click();
    });
    // Cancel makes EditAreaSelection return false and leaves every field of the block, including
    // its stored red, as it was before the drags and the typing.
    EXPECT_FALSE(CHlsRgb::EditAreaSelection(&block, &original));
    EXPECT_EQ(block, before);
    EXPECT_EQ(block.m_iRed, before.m_iRed);
}

TEST(HlsRgbTest, EditsReachTheBlockOnOk)
{
    MessageRecorder messages;
    CHlsRgb dialog;
    dialog.m_Hsv = EditedBlock();
    dialog.InitDialog();
    DragSlider(ItemOf<QSlider>(&dialog, CHlsRgb::IDC_HUE_SLIDER), 10000);  // the foot: hue 0
    TypeText(ItemOf<QLineEdit>(&dialog, CHlsRgb::IDC_SAT_EDIT), "1.5");      // clamped to 1
    // The block came in inverted, so this click turns invert off.
    ItemOf<QCheckBox>(&dialog, CHlsRgb::IDC_INVERT)->click();
    // Hue 0 and saturation 1 at value 0.7 give red 0.7 × 255 = 178.5, shown as 178; the swatch
    // already shows that colour before OK.
    EXPECT_EQ(dialog.SelectionColor(), RGB(178, 0, 0));
    EXPECT_EQ(GetDlgItemColor(&dialog, CHlsRgb::IDC_SWATCH), dialog.SelectionColor());
    dialog.accept();
    EXPECT_TRUE(dialog.m_bOkPressed);
    EXPECT_DOUBLE_EQ(dialog.m_Hsv.GetHue(), 0.0);
    EXPECT_DOUBLE_EQ(dialog.m_Hsv.GetSat(), 1.0);
    EXPECT_NEAR(dialog.m_Hsv.GetVal(), 0.7, 1e-12);
    EXPECT_EQ(dialog.m_Hsv.m_bInvert, 0);
    EXPECT_EQ(dialog.m_Hsv.GetSmooth(), 5);
    EXPECT_EQ(dialog.m_Hsv.GetColorRef(), RGB(178, 0, 0));
    EXPECT_TRUE(messages.messages.empty());
}

TEST(HlsRgbTest, SmoothingSliderRunsFromLevelEightDownToTheEdgeMap)
{
    CHlsRgb dialog;
    dialog.m_Hsv.SetSmooth(8);
    dialog.InitDialog();
    EXPECT_EQ(SmoothSlider(&dialog)->value(), -1);  // level 8 at the top
    EXPECT_EQ(dialog.ThumbnailBlock().GetSmooth(), 4);  // halved for the small thumbnail

    struct Case {
        int position, level, thumbnailLevel;
    };
    // The level is 7 minus the position. The thumbnail level is half the level rounded down,
    // except that -1 stays -1: position 4 gives level 3 and thumbnail level 1, and position -1
    // gives 8 and 4.
    const Case cases[] = {{8, -1, -1}, {7, 0, 0}, {4, 3, 1}, {0, 7, 3}, {-1, 8, 4}};
    for (const Case& c : cases) {
        DragSlider(SmoothSlider(&dialog), c.position);
        EXPECT_EQ(dialog.m_Hsv.GetSmooth(), c.level) << c.position;
        EXPECT_EQ(dialog.ThumbnailBlock().GetSmooth(), c.thumbnailLevel) << c.position;
    }
    // Whatever level the slider shows last is what accept keeps in m_Hsv.
    DragSlider(SmoothSlider(&dialog), 8);
    dialog.accept();
    EXPECT_EQ(dialog.m_Hsv.GetSmooth(), -1);
}

TEST(HlsRgbTest, ThumbnailsAreAtMostAHundredPixelsWide)
{
    struct Case {
        int width, height, step, thumbWidth, thumbHeight;
    };
    // In these cases the step is the width over 100 rounded up (1000 gives 10, 150 gives 2), so no
    // thumbnail is wider than 100; the 100 × 1 picture still yields a 100 × 2 thumbnail.
    const Case cases[] = {{1000, 300, 10, 100, 30}, {150, 40, 2, 75, 20}, {100, 1, 1, 100, 2}};
    for (const Case& c : cases) {
        const CDADC original = MakeOriginal(c.width, c.height);
        EXPECT_EQ(original.GetThumbnailStep(), c.step);
        CHlsRgb dialog;
        ASSERT_TRUE(dialog.CreateThumbnails(&original, original.GetThumbnailStep()));
        ASSERT_NE(dialog.FilteredThumbnail(), nullptr);
        EXPECT_EQ(dialog.FilteredThumbnail()->GetSize(), SIZE(c.thumbWidth, c.thumbHeight)) << c.width;
    }
    // Without a force-field filter the thumbnail shows the picture itself.
    const CDADC original = MakeOriginal(200, 100);
    CHlsRgb dialog;
    dialog.CreateThumbnails(&original, 2);
    dialog.InitDialog();
    // With step 2 the thumbnail is 100 × 50; pixel (10, 10) lies in the red half and (90, 40) in
    // the blue half.
    EXPECT_EQ(dialog.FilteredThumbnail()->m_pDC->GetPixel(10, 10), RGB(255, 0, 0));
    EXPECT_EQ(dialog.FilteredThumbnail()->m_pDC->GetPixel(90, 40), RGB(0, 0, 255));
}

TEST(HlsRgbTest, BadThumbnailRequestsAreRefused)
{
    MessageRecorder messages;
    const CDADC original = MakeOriginal(50, 50);
    CHlsRgb dialog;
    EXPECT_FALSE(dialog.CreateThumbnails(nullptr, 2));
    EXPECT_FALSE(dialog.CreateThumbnails(&original, 0));  // would divide by zero
    EXPECT_FALSE(dialog.CreateThumbnails(&original, -1));
    // Steps outside 1 to 64 are refused with a message, and every refusal leaves no thumbnail; 64
    // itself is allowed and turns the 50 × 50 picture into a 2 × 2 thumbnail.
    EXPECT_FALSE(dialog.CreateThumbnails(&original, 65));
    EXPECT_EQ(dialog.FilteredThumbnail(), nullptr);
    ASSERT_EQ(messages.messages.size(), 4u);
    EXPECT_EQ(messages.messages[0].text, "Bad pOrgDC handle");
    EXPECT_EQ(messages.messages[1].text, "Bad divisor : 0");
    EXPECT_EQ(messages.messages[3].text, "Bad divisor : 65");
    EXPECT_TRUE(dialog.CreateThumbnails(&original, 64));
    EXPECT_EQ(dialog.FilteredThumbnail()->GetSize(), SIZE(2, 2));
}

TEST(HlsRgbTest, InstalledFilterPaintsTheThumbnailUnderTheThumbnailBlock)
{
    MessageRecorder messages;
    const CDADC original = MakeOriginal(200, 100);
    {
        FilterGuard guard(PaintGrey);
        CHlsRgb dialog;
        dialog.CreateThumbnails(&original, 2);
        dialog.m_Hsv = EditedBlock();
        dialog.InitDialog();
        EXPECT_EQ(dialog.FilteredThumbnail()->m_pDC->GetPixel(10, 10), RGB(77, 77, 77));
        // The filter gets the thumbnail block, not m_Hsv itself: smoothing 5 arrives as 2, while
        // invert passes through unchanged.
        EXPECT_EQ(gFilteredWith, dialog.ThumbnailBlock());
        EXPECT_EQ(gFilteredWith.GetSmooth(), 2);
        EXPECT_EQ(gFilteredWith.m_bInvert, 1);
        // Typing gives no new thumbnail; leaving the edit box does.
        QLineEdit* hue = ItemOf<QLineEdit>(&dialog, CHlsRgb::IDC_HUE_EDIT);
        TypeText(hue, "90");
        EXPECT_DOUBLE_EQ(gFilteredWith.GetHue(), 200.0);
        LeaveEdit(hue);
        EXPECT_DOUBLE_EQ(gFilteredWith.GetHue(), 90.0);
    }
    EXPECT_TRUE(messages.messages.empty());
    {
        // A filter that returns false leads to exactly one message box while the dialog
        // initialises.
        FilterGuard guard(Fail);
        CHlsRgb dialog;
        dialog.CreateThumbnails(&original, 2);
        dialog.InitDialog();
    }
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, "ERROR UT::AHRF, oops!");
}
