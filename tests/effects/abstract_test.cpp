/*
 * Checks the abstract effect on flat pictures. Disk and polygon counts far above forty must give
 * the same pixels as forty at the same seed, and only the black ground and the picture's colour
 * may appear. A small picture's thinnest rings must still paint pixels without showing any message
 * box.
 */
#include <gtest/gtest.h>

#include <set>

#include "effects/Abstract.h"
#include "imaging/DADC.h"
#include "imaging/Random.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

// A namespace-scope constant makes the call run at static initialisation, before any test.
const bool gPinned = PinReferencePicture(CAbstract::kType, 0x02e2087d5d919176, 0x0b33fc8ea09c8256);

}  // namespace

TEST(Abstract, CountsBeyondTheSpotTablesAreCutAndAFlatPictureStillPlacesEverySpot)
{
    MessageRecorder boxes;
    // A flat picture ties every spot; disks and polygons all land on it.
    const COLORREF paint = RGB(30, 90, 200);
    const CDADC picture(90, 60, paint);
    CAbstract plain;
    plain.m_iFramePcent = 0;
    plain.m_iNumDisks = 40;
    plain.m_iNumPolys = 40;
    CAbstract many = plain;
    many.m_iNumDisks = 5000;
    many.m_iNumPolys = 9090;
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        // Reseeding with the same number before each run gives both effects the same random draws,
        // so any pixel difference comes from the counts alone.
        SeedRandom(12);
        const AppliedEffect forty(plain, picture, scale, RGB(1, 2, 3));
        SeedRandom(12);
        const AppliedEffect cut(many, picture, scale, RGB(1, 2, 3));
        ASSERT_TRUE(forty.ok);
        ASSERT_TRUE(cut.ok);
        std::set<COLORREF> seen;
        // At scale 2 the whole 180 x 120 output is compared.
        for (int y = 0; y < 60 * scale; ++y)
            for (int x = 0; x < 90 * scale; ++x) {
                ASSERT_EQ(forty.At(x, y), cut.At(x, y)) << x << "," << y;
                seen.insert(forty.At(x, y));
            }
        // The black ground and the picture's colour in the disks, rims and
        // polygons.
        EXPECT_EQ(seen, (std::set<COLORREF>{RGB(0, 0, 0), paint}));
    }
}

TEST(Abstract, ThinRingsStillDrawTheirStrokes)
{
    // The recorder collects any message box; the test requires none.
    MessageRecorder boxes;
    // (W + H) / 30 = 2: rings from radius 2 to 1, strokes of length 2.
    const CDADC picture(40, 20, RGB(200, 200, 0));
    CAbstract abstract;
    abstract.m_iFramePcent = 0;
    abstract.m_iNumPolys = 0;
    abstract.m_iNumDisks = 3;
    const AppliedEffect applied(abstract, picture, 1, RGB(1, 2, 3));
    ASSERT_TRUE(applied.ok);
    int painted = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            painted += applied.At(x, y) == RGB(200, 200, 0) ? 1 : 0;
    EXPECT_GT(painted, 0);
    EXPECT_TRUE(boxes.messages.empty());
}
