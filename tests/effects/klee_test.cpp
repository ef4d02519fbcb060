#include <gtest/gtest.h>

#include <map>

#include "effects/Klee.h"
#include "imaging/DADC.h"
#include "imaging/Random.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinned = PinReferencePicture(CKlee::kType, 0x8667c8c852c3c7be, 0xaafdd6b7ebdc0aa0);
const COLORREF kGround = RGB(127, 127, 127);

}  // namespace

TEST(Klee, WithoutFreedomPatchesCoverTheGroundInThePictureColourAtEveryScale)
{
    MessageRecorder boxes;
    const COLORREF paint = RGB(200, 40, 90);
    CDADC picture(120, 80, paint);
    CKlee klee;
    klee.m_iNumStrokes = 12;
    klee.m_ColFreedom = 0.0;
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        SeedRandom(7);
        const AppliedEffect applied(klee, picture, scale, RGB(1, 2, 3));
        ASSERT_TRUE(applied.ok);
        std::map<COLORREF, int> counts;
        // The last row of cells may leave ground showing below it; above it
        // the overlapping patches leave none.
        for (int y = 0; y < 70 * scale; ++y)
            for (int x = 0; x < 120 * scale; ++x) {
                const COLORREF c = applied.At(x, y);
                ASSERT_NE(c, kGround) << x << "," << y;
                ASSERT_NE(c, RGB(1, 2, 3)) << x << "," << y;
                ++counts[c];
            }
        // Outer patches carry the picture's colour (up to the colour model's
        // rounding); inner ones vary.
        auto most = counts.begin();
        for (auto it = counts.begin(); it != counts.end(); ++it)
            if (it->second > most->second)
                most = it;
        EXPECT_GT(most->second, 120 * 70 * scale * scale / 3);
        EXPECT_NEAR(GetRValue(most->first), GetRValue(paint), 2);
        EXPECT_NEAR(GetGValue(most->first), GetGValue(paint), 2);
        EXPECT_NEAR(GetBValue(most->first), GetBValue(paint), 2);
        EXPECT_GT(counts.size(), 2u);
    }
}

TEST(Klee, CountsThatWouldBreakTheGridStillDrawPatches)
{
    MessageRecorder boxes;
    const COLORREF paint = RGB(20, 160, 60);
    struct Case {
        SIZE size;
        int strokes;
    } cases[] = {
        {SIZE(400, 3), 100},  // far wider than tall: no whole row by proportion
        {SIZE(50, 40), 0},    // a count set in code below the range
        {SIZE(3, 3), 100},    // patches narrower than two pixels by the formula
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strokes);
        CDADC picture(c.size.cx, c.size.cy, paint);
        CKlee klee;
        klee.m_iNumStrokes = c.strokes;
        klee.m_ColFreedom = 0.0;
        const AppliedEffect applied(klee, picture, 1, RGB(1, 2, 3));
        ASSERT_TRUE(applied.ok);
        int painted = 0;
        for (int y = 0; y < c.size.cy; ++y)
            for (int x = 0; x < c.size.cx; ++x)
                painted += applied.At(x, y) != kGround ? 1 : 0;
        EXPECT_GT(painted, 0);
    }
    EXPECT_TRUE(boxes.messages.empty());
}
