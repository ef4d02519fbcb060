#include <gtest/gtest.h>

#include <set>

#include "effects/Cubist.h"
#include "engine/helpers/DiscShading.h"
#include "imaging/DADC.h"
#include "imaging/Random.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinned = PinReferencePicture(CCubist::kType, 0x7a8620c9cf975d43, 0x15fc8715364525ae);

}  // namespace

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
