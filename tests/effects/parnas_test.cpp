#include <gtest/gtest.h>

#include <set>

#include "effects/Parnas.h"
#include "imaging/DADC.h"
#include "imaging/Random.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinned = PinReferencePicture(CParnas::kType, 0xdd85d8e18932e9fc, 0x0a2a1877f35d890f);

}  // namespace

TEST(Parnassum, OneSpaceGivesTilesInThePictureColourWithGapsOfTheBackground)
{
    MessageRecorder boxes;
    const COLORREF paint = RGB(200, 100, 50);
    const CDADC picture(300, 200, paint);
    CParnas parnas;
    parnas.m_iNumPolys = 1;
    parnas.m_Bkg.m_Col1 = RGB(0, 0, 0);
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        SeedRandom(4);
        const AppliedEffect applied(parnas, picture, scale, RGB(1, 2, 3));
        ASSERT_TRUE(applied.ok);
        std::set<COLORREF> seen;
        for (int y = 0; y < 200 * scale; ++y)
            for (int x = 0; x < 300 * scale; ++x)
                seen.insert(applied.At(x, y));
        // A flat picture: colour 2 keeps its start, the tiles blend it with
        // the picture's colour by the intensity (0 on a flat picture).
        EXPECT_EQ(seen, (std::set<COLORREF>{RGB(0, 0, 0), RGB(120, 120, 0)}));
    }
}

TEST(Parnassum, MoreSpacesThanTheTablesHoldAreCutToTwelve)
{
    MessageRecorder boxes;
    const CDADC picture(300, 200, RGB(200, 100, 50));
    CParnas parnas;
    parnas.m_iNumPolys = 40;
    SeedRandom(4);
    const AppliedEffect applied(parnas, picture, 1, RGB(1, 2, 3));
    EXPECT_TRUE(applied.ok);
    CParnas twelve;
    twelve.m_iNumPolys = 12;
    SeedRandom(4);
    const AppliedEffect same(twelve, picture, 1, RGB(1, 2, 3));
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x)
            ASSERT_EQ(applied.At(x, y), same.At(x, y)) << x << "," << y;
    EXPECT_TRUE(boxes.messages.empty());
}
