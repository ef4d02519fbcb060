#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "effects/Cubist.h"
#include "engine/helpers/DiscShading.h"
#include "imaging/ColorHelpers.h"
#include "imaging/DADC.h"
#include "imaging/DrawHelpers.h"
#include "imaging/Random.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinned = PinReferencePicture(CCubist::kType, 0x8b966f6ab557dac3, 0x803c37ef12258b5f);

struct ShadedPolygon {
    std::vector<POINT> corners;
    POINT centre;
    int outerRadius, step, stopRadius;
};

// What the shading means: every disc from the outer radius down, filled
// through the polygon's clip, each painted over the larger ones.
void PaintDiscsOneByOne(CDC* dc, const ShadedPolygon& p, COLORREF outer, COLORREF inner)
{
    CRgn clip;
    ASSERT_TRUE(clip.CreatePolygonRgn(p.corners.data(), static_cast<int>(p.corners.size()), ALTERNATE));
    dc->SelectClipRgn(&clip);
    {
        CPenAndBrush tools(dc);
        for (int r = p.outerRadius; r > p.stopRadius; r -= p.step) {
            const COLORREF colour = MixColors(r / static_cast<double>(p.outerRadius), outer, inner);
            tools.Set(PS_NULL, 1, colour, colour);
            dc->Ellipse(p.centre.x - r, p.centre.y - r, p.centre.x + r, p.centre.y + r);
        }
    }
    dc->SelectClipRgn(nullptr);
}

::testing::AssertionResult SamePixels(const CDADC& a, const CDADC& b, const char* what)
{
    for (int y = 0; y < a.Height(); ++y)
        if (std::memcmp(a.Row(y), b.Row(y), 3 * static_cast<size_t>(a.Width())) != 0)
            for (int x = 0; x < a.Width(); ++x)
                if (a.GetPixelClamped(x, y) != b.GetPixelClamped(x, y))
                    return ::testing::AssertionFailure() << what << ": first difference at (" << x << ", " << y << ")";
    return ::testing::AssertionSuccess();
}

// The shading, the shading band by band (as a banded pass paints it) and
// the disc-by-disc painting on copies of a striped canvas; false (with
// the first differing pixel noted) when they differ.
::testing::AssertionResult SameAsDiscByDisc(const ShadedPolygon& p, SIZE size = SIZE(97, 83))
{
    CDADC shaded(size);
    for (int y = 0; y < size.cy; ++y)
        shaded.m_pDC->FillSolidRect(0, y, size.cx, 1, RGB(y, 255 - y, 7 * y));
    CDADC expected(shaded), banded(shaded);
    const COLORREF outer = RGB(250, 10, 130), inner = RGB(5, 240, 60);
    const int count = static_cast<int>(p.corners.size());
    DrawDiscShadedPolygon(shaded.m_pDC, p.corners.data(), count, p.centre, p.outerRadius, p.step, p.stopRadius,
                          outer, inner);
    constexpr int kBandRows = 7;
    for (int first = 0; first < size.cy; first += kBandRows)
        DrawDiscShadedPolygon(banded.m_pDC, p.corners.data(), count, p.centre, p.outerRadius, p.step, p.stopRadius,
                              outer, inner, first, first + kBandRows);
    PaintDiscsOneByOne(expected.m_pDC, p, outer, inner);
    const ::testing::AssertionResult whole = SamePixels(shaded, expected, "whole");
    return whole ? SamePixels(banded, expected, "in bands") : whole;
}

std::string Describe(const ShadedPolygon& p)
{
    std::string text = "corners";
    for (const POINT& c : p.corners)
        text += " (" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")";
    return text + " centre (" + std::to_string(p.centre.x) + ", " + std::to_string(p.centre.y) + ") radius " +
           std::to_string(p.outerRadius) + " step " + std::to_string(p.step) + " stop " + std::to_string(p.stopRadius);
}

}  // namespace

// The rings are painted row by row from each pixel's place, not disc by
// disc, whole or a band of rows at a time: they must come out exactly as
// the discs would.
TEST(DiscShading, PaintsExactlyWhatTheDiscsOneByOneWould)
{
    const ShadedPolygon cases[] = {
        {{POINT(5, 5), POINT(55, 5), POINT(5, 55)}, POINT(5, 5), 50, 3, 2},       // the fragmentation's triangle
        {{POINT(10, 10), POINT(80, 20), POINT(70, 70), POINT(15, 60)}, POINT(43, 40), 90, 2, 4},  // a facet
        {{POINT(0, 0), POINT(90, 70), POINT(90, 0), POINT(0, 70)}, POINT(45, 35), 60, 1, 0},     // crossed edges
        {{POINT(-30, -20), POINT(130, -10), POINT(120, 110), POINT(-25, 100)}, POINT(-40, 120), 300, 5, 2},
        {{POINT(20, 20), POINT(60, 40), POINT(100, 60)}, POINT(60, 40), 40, 1, 0},  // no area
        {{POINT(30, 30), POINT(40, 30), POINT(35, 40)}, POINT(35, 33), 1, 1, 0},    // a single disc of radius 1
        {{POINT(30, 30), POINT(40, 30), POINT(35, 40)}, POINT(35, 33), 20, 25, 0},  // a step past the radius
        {{POINT(30, 30), POINT(40, 30), POINT(35, 40)}, POINT(35, 33), 10, 1, 10},  // stopped before the first
        // Discs of a billion pixels whose edges cross the canvas.
        {{POINT(0, 0), POINT(96, 0), POINT(96, 82)}, POINT(-999999940, 40), 1000000030, 30, 999999880},
        {{POINT(0, 0), POINT(96, 0), POINT(96, 82)}, POINT(-1000, 40), 1100, 7, 1000},  // a far centre
    };
    for (const ShadedPolygon& c : cases)
        EXPECT_TRUE(SameAsDiscByDisc(c)) << Describe(c);

    // Facets of every shape about centres inside, on and outside them.
    SeedRandom(5);
    for (int trial = 0; trial < 1500; ++trial) {
        ShadedPolygon p;
        const int count = RandomIntBetween(3, 4);
        for (int i = 0; i < count; ++i)
            p.corners.push_back(POINT(RandomIntBetween(-25, 120), RandomIntBetween(-25, 105)));
        if (RandomBool())
            p.centre = p.corners[static_cast<size_t>(RandomIntBetween(0, count - 1))];
        else
            p.centre = POINT(RandomIntBetween(-60, 160), RandomIntBetween(-60, 140));
        p.outerRadius = RandomIntBetween(1, 260);
        p.step = RandomIntBetween(1, 7);
        p.stopRadius = RandomIntBetween(0, 12);
        ASSERT_TRUE(SameAsDiscByDisc(p)) << Describe(p);
    }
}

TEST(DiscShading, RingsStayInsideThePolygonFromOuterToInnerColour)
{
    CDADC canvas(60, 60, RGB(0, 0, 0));
    const POINT triangle[3] = {POINT(5, 5), POINT(55, 5), POINT(5, 55)};
    const COLORREF outer = RGB(200, 0, 0);
    const COLORREF inner = RGB(0, 0, 200);
    DrawDiscShadedPolygon(canvas.m_pDC, triangle, 3, triangle[0], 50, 3, 2, outer, inner);
    // Outside the triangle nothing is drawn; the far corner lies in the
    // outermost disc, the centre corner near the inner colour.
    EXPECT_EQ(canvas.GetPixelClamped(50, 50), RGB(0, 0, 0));
    EXPECT_EQ(canvas.GetPixelClamped(2, 2), RGB(0, 0, 0));
    EXPECT_EQ(canvas.GetPixelClamped(53, 6), outer);
    // The last disc drawn has radius 5: a tenth of the outer colour.
    EXPECT_EQ(canvas.GetPixelClamped(6, 6), RGB(20, 0, 180));
    // The clip is removed afterwards.
    canvas.m_pDC->FillSolidRect(0, 0, 60, 60, RGB(1, 1, 1));
    EXPECT_EQ(canvas.GetPixelClamped(50, 50), RGB(1, 1, 1));
}

TEST(Cubist, FlatPictureGivesFlatFacetsCoveringTheMeshAtEveryScale)
{
    MessageRecorder boxes;
    const COLORREF paint = RGB(30, 140, 90);
    const CDADC picture(70, 50, paint);
    CCubist cubist;
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        SeedRandom(11);
        const AppliedEffect applied(cubist, picture, scale, RGB(1, 2, 3));
        ASSERT_TRUE(applied.ok);
        std::set<COLORREF> seen;
        for (int y = 0; y < 49 * scale; ++y)
            for (int x = 0; x < 69 * scale; ++x)
                seen.insert(applied.At(x, y));
        EXPECT_EQ(seen, std::set<COLORREF>{paint});
    }
}
