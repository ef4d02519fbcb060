// One-bit masks: made, marked from a force-field range, blitted through;
// and the band levels.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Masks.h"
#include "imaging/DADC.h"
#include "imaging/Logger.h"
#include "imaging/Progress.h"
#include "platform/gdi/DC.h"
#include "support/ImageTestSupport.h"
#include "support/TestSupport.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

class MasksTest : public ::testing::Test {
protected:
    // Clears bAbort both before and after each test, so a stop flag left set elsewhere cannot
    // carry into or out of these tests.
    MasksTest() { bAbort = 0; }
    ~MasksTest() override { bAbort = 0; }
    // Catches the message boxes raised by the bad-argument calls below, which are checked through
    // Saw.
    MessageRecorder boxes;
};

// A mask of the size, deleted with the test.
struct Mask {
    // Create1bppDC stores the bitmap it displaced in previous, and the destructor hands that back
    // to Delete1bppDC. When creation fails, dc is null and the destructor skips deletion.
    explicit Mask(SIZE size) : dc(Create1bppDC(&previous, &size)) {}
    ~Mask()
    {
        if (dc)
            Delete1bppDC(dc, previous);
    }
    CBitmap* previous = nullptr;
    CDC* dc;
};

}  // namespace

TEST_F(MasksTest, LevelTablesRunInTwoLinesAroundTheCentre)
{
    // MakeLevelTable is called with 0.2 and 0.8 as its last two arguments. The 0.95 and 0.0 rows
    // expect the same tables as 0.8 and 0.2, so the centre is held inside that range. In every
    // four-level row the last level is 254.
    const struct {
        unsigned n;
        double centre;
        std::vector<int> levels;
    } cases[] = {
        {4, 0.5, {63, 126, 191, 254}},
        {4, 0.2, {25, 50, 76, 254}},
        {4, 0.8, {102, 204, 306, 254}},   // the third level above 255
        {4, 0.95, {102, 204, 306, 254}},  // held at the top of the range
        {4, 0.0, {25, 50, 76, 254}},      // and at its bottom
        {3, 0.5, {127, 191, 254}},
        {2, 0.4, {102, 204}},
    };
    for (const auto& c : cases) {
        // Filled with -1 so that any entry MakeLevelTable fails to write shows up in the
        // comparison.
        std::vector<int> levels(c.n, -1);
        MakeLevelTable(levels.data(), c.n, c.centre, 0.2, 0.8);
        EXPECT_EQ(levels, c.levels) << c.n << " levels at " << c.centre;
    }
}

TEST_F(MasksTest, AMaskIsMonochromeOfItsSizeAndStartsBlack)
{
    Mask mask(SIZE(7, 5));
    ASSERT_TRUE(mask.dc);
    const DibSurface& surface = mask.dc->GetSurface();
    EXPECT_EQ(surface.format, PixelFormat::Mono8);
    EXPECT_EQ(surface.width, 7);
    EXPECT_EQ(surface.height, 5);
    EXPECT_EQ(mask.dc->GetPixel(6, 4), kBlack);
    // A mid grey written to the monochrome mask comes back as white, the colour actually stored.
    EXPECT_EQ(mask.dc->SetPixel(3, 3, RGB(200, 200, 200)), kWhite);

    CBitmap* previous = nullptr;
    const SIZE huge(70000, 70000);
    // A 70000 by 70000 request fails and returns null, leaving its reason as the logger's pending
    // error.
    EXPECT_EQ(Create1bppDC(&previous, &huge), nullptr);
    EXPECT_EQ(gLogger.GetPendingError(), "Create1bppDC: Could not create monochrome\nbitmap of size 70000 70000\n");
}

TEST_F(MasksTest, ARangeMarksItsPixelsBlackInBlocksOfTheScale)
{
    const SIZE size(3, 2);
    // Three by two field values: with the inclusive range 20 to 30, the 20, 30 and 20 entries mark
    // black, while 10, 40 and 0 stay white.
    const BYTE field[] = {10, 20, 30,
                          40, 20, 0};
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        Mask mask(SIZE(3 * scale, 2 * scale));
        ASSERT_TRUE(mask.dc);
        SetMaskForRange(mask.dc, 20, 30, field, &size, scale);
        for (int y = 0; y < 2 * scale; ++y)
            for (int x = 0; x < 3 * scale; ++x) {
                // Each field byte covers a scale by scale block of mask pixels. At scale 2, pixel
                // (5, 3) reads field[1 * 3 + 2], which is 0, so it is white.
                const BYTE v = field[(y / scale) * 3 + x / scale];
                EXPECT_EQ(mask.dc->GetPixel(x, y), v >= 20 && v <= 30 ? kBlack : kWhite) << x << "," << y;
            }
        // An empty range leaves it all white.
        SetMaskForRange(mask.dc, 31, 30, field, &size, scale);
        for (int y = 0; y < 2 * scale; ++y)
            for (int x = 0; x < 3 * scale; ++x)
                EXPECT_EQ(mask.dc->GetPixel(x, y), kWhite);
    }
    SetMaskForRange(nullptr, 0, 255, field, &size, 1);
    EXPECT_TRUE(boxes.Saw("Bad pMask in SetMaskFor Range:"));
    Mask mask(size);
    SetMaskForRange(mask.dc, 0, 255, nullptr, &size, 1);
    EXPECT_TRUE(boxes.Saw("Bad pFF in SetMaskFor Range:"));
    // The mask keeps the black it was created with, so a missing field leaves it untouched.
    EXPECT_EQ(mask.dc->GetPixel(0, 0), kBlack) << "drawn without a field";
}

TEST_F(MasksTest, TheSourceLandsWhereTheMaskIsBlackOnly)
{
    CDADC destination(SIZE(6, 4));
    PaintDistinct(destination);
    const CDADC before(destination);
    CDADC source(6, 4, RGB(1, 2, 3));
    // The one odd source pixel at (0, 0) shows that pixels are copied position for position, not
    // just as a fill colour.
    source.m_pDC->SetPixel(0, 0, RGB(250, 128, 7));
    Mask mask(SIZE(6, 4));
    ASSERT_TRUE(mask.dc);
    mask.dc->FillSolidRect(3, 0, 3, 4, kWhite);  // right half white
    ASSERT_TRUE(TransparentBlit(&destination, &source, mask.dc));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(destination.GetPixelClamped(x, y), (x < 3 ? source : before).GetPixelClamped(x, y))
                << x << "," << y;

    // Beyond a smaller mask, and outside the destination's clip, the
    // destination stays.
    for (bool clipped : {false, true}) {
        SCOPED_TRACE(clipped);
        CDADC target(SIZE(6, 4));
        PaintDistinct(target);
        if (clipped)
            target.m_pDC->IntersectClipRect(0, 0, 2, 4);
        // The small mask starts all black, so it copies everywhere it reaches: columns 0 to 3 and
        // rows 0 to 2. The clip then narrows the columns to 0 and 1.
        Mask small(SIZE(4, 3));
        ASSERT_TRUE(TransparentBlit(&target, &source, small.dc));
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 6; ++x) {
                const bool copied = x < (clipped ? 2 : 4) && y < 3;
                EXPECT_EQ(target.GetPixelClamped(x, y), (copied ? source : before).GetPixelClamped(x, y))
                    << x << "," << y;
            }
    }

    // Canvases of different sizes change nothing.
    CDADC wider(SIZE(7, 4)), taller(SIZE(6, 5));
    const CDADC after(destination);
    EXPECT_FALSE(TransparentBlit(&destination, &wider, mask.dc));
    // rfind with a start of 0 only checks that the pending error begins with this text.
    EXPECT_EQ(gLogger.GetPendingError().rfind("x size mismatch (Dest=6 Source=7) in TransparentBlit\n", 0), 0u);
    EXPECT_FALSE(TransparentBlit(&destination, &taller, mask.dc));
    EXPECT_EQ(gLogger.GetPendingError(), "y size mismatch (Dest=4 Source=5) in TransparentBlit\n");
    // A null mask is refused as well. The final comparison shows that none of the three refused
    // calls touched the destination.
    EXPECT_FALSE(TransparentBlit(&destination, &source, nullptr));
    EXPECT_TRUE(SamePixels(destination, after));
}
