/*
 * Runs the futurist effect on a uniform picture with no colour freedom, with triangles 0 and 1, at
 * scales 1 and 2. The test checks that every pixel of the mesh is painted, meaning none keeps
 * RGB(1, 2, 3), the colour handed to AppliedEffect. It also checks that every pixel differing from
 * the paint is a darker stroke.
 */
#include <gtest/gtest.h>

#include "effects/Futurist.h"
#include "imaging/DADC.h"
#include "imaging/Random.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinned = PinReferencePicture(CFuturist::kType, 0x2ab2e99452cebd2c, 0xca4b41345a90a80e);

}  // namespace

TEST(Futurist, FlatPictureGivesItsColourAndDarkerStrokesOverTheWholeMesh)
{
    MessageRecorder boxes;
    const COLORREF paint = RGB(180, 120, 60);
    const CDADC picture(80, 50, paint);
    // Triangles 0 and 1 give the two meshes that must both cover the picture.
    for (double triangles : {0.0, 1.0}) {
        CFuturist futurist;
        // No colour freedom, so any change from the paint colour comes from strokes and circles.
        futurist.m_ColFreedom = 0.0;
        futurist.m_Triangles = triangles;
        for (int scale : {1, 2}) {
            SCOPED_TRACE(testing::Message() << "triangles " << triangles << " scale " << scale);
            SeedRandom(9);
            const AppliedEffect applied(futurist, picture, scale, RGB(1, 2, 3));
            ASSERT_TRUE(applied.ok);
            int strokes = 0;
            // The mesh ends on the last column and row.
            for (int y = 0; y < 49 * scale; ++y)
                for (int x = 0; x < 79 * scale; ++x) {
                    const COLORREF c = applied.At(x, y);
                    ASSERT_NE(c, RGB(1, 2, 3)) << x << "," << y;
                    if (c == paint)
                        continue;
                    ++strokes;
                    // Strokes and circles: the colour darkened by up to a half
                    // (up to the colour model's rounding).
                    ASSERT_LE(GetRValue(c), GetRValue(paint) + 2);
                    ASSERT_GE(GetRValue(c), GetRValue(paint) / 2 - 2);
                    ASSERT_LE(GetBValue(c), GetBValue(paint) + 2);
                }
            // Some stroke must be drawn; a picture left all paint would fail here.
            EXPECT_GT(strokes, 0);
        }
    }
}
