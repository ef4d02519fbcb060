#include <gtest/gtest.h>

#include <set>
#include <string>

#include "effects/Parnas.h"
#include "imaging/DADC.h"
#include "imaging/Logger.h"
#include "imaging/Random.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinned = PinReferencePicture(CParnas::kType, 0xdd85d8e18932e9fc, 0x0a2a1877f35d890f);

// Parnassum drawn at 1x with the seed's random numbers.
AppliedEffect AppliedWithSeed(CParnas parnas, const CDADC& picture, unsigned seed)
{
    SeedRandom(seed);
    return AppliedEffect(parnas, picture, 1, RGB(1, 2, 3));
}

// The first pixel where two pictures of the same size differ, as "x,y";
// empty when they are the same.
std::string FirstDifference(const AppliedEffect& a, const AppliedEffect& b)
{
    for (int y = 0; y < a.filter.Height(); ++y)
        for (int x = 0; x < a.filter.Width(); ++x)
            if (a.At(x, y) != b.At(x, y))
                return std::to_string(x) + "," + std::to_string(y);
    return {};
}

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
    const AppliedEffect applied = AppliedWithSeed(parnas, picture, 4);
    EXPECT_TRUE(applied.ok);
    CParnas twelve;
    twelve.m_iNumPolys = 12;
    const AppliedEffect same = AppliedWithSeed(twelve, picture, 4);
    EXPECT_EQ(FirstDifference(applied, same), "");
    EXPECT_TRUE(boxes.messages.empty());
}

// Random settings keep tiles at least six pixels wide with the bounds in
// order on narrow pictures, take one number whatever the width, and never
// ask the grid for fewer tiles than it lays out.
TEST(Parnassum, RandomTileCountsOnNarrowPicturesStayInOrderAndTakeOneNumber)
{
    const struct {
        int width;
        int fewest;
        int most;
    } cases[] = {{12, 4, 4}, {60, 10, 10}, {120, 20, 20}, {179, 29, 29}, {180, 30, 30}, {300, 30, 50}, {900, 30, 100}};
    for (const auto& c : cases) {
        const SIZE size(c.width, 100);
        std::set<int> seen;
        for (unsigned seed = 1; seed <= 1000; ++seed) {
            CParnas parnas;
            SeedRandom(seed);
            parnas.AutoChooseFilterParams(nullptr, &size);
            seen.insert(parnas.m_iNumXTiles);
            const int next = NextRandom();
            CParnas wide;
            SeedRandom(seed);
            const SIZE wideSize(1000, 100);
            wide.AutoChooseFilterParams(nullptr, &wideSize);
            ASSERT_EQ(NextRandom(), next) << c.width;
        }
        EXPECT_EQ(*seen.begin(), c.fewest) << c.width;
        EXPECT_EQ(*seen.rbegin(), c.most) << c.width;
    }
}

// Presets may hold one to three tiles across: they draw as four, the fewest
// a grid lays out, without an error.
TEST(Parnassum, FewerThanFourTilesDrawAsFourWithoutAnError)
{
    const CDADC picture(120, 80, RGB(200, 100, 50));
    CParnas parnas;
    parnas.m_iNumXTiles = 4;
    const AppliedEffect expected = AppliedWithSeed(parnas, picture, 9);
    ASSERT_TRUE(expected.ok);
    for (int tiles : {1, 3}) {
        MessageRecorder boxes;
        gLogger.Reset();
        parnas.m_iNumXTiles = tiles;
        const AppliedEffect applied = AppliedWithSeed(parnas, picture, 9);
        EXPECT_TRUE(applied.ok) << tiles;
        EXPECT_FALSE(gLogger.HasPendingError()) << tiles << ": " << gLogger.GetPendingError();
        EXPECT_EQ(FirstDifference(applied, expected), "") << tiles;
    }
}
