// Dalmation: the dark areas show feature A's blots, the light ones and the
// shared middle level feature B's, in the two colours only.
#include <gtest/gtest.h>

#include <set>

#include "effects/Dalmata.h"
#include "engine/helpers/ForceField.h"
#include "imaging/DadcPool.h"
#include "imaging/Progress.h"
#include "imaging/Random.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinned = PinReferencePicture(CDalmata::kType, 0xaa42678dbaa91f72, 0x41ffe48a35dcd303);

class DalmataTest : public ::testing::Test {
protected:
    DalmataTest() { bAbort = 0; }
    ~DalmataTest() override
    {
        bAbort = 0;
        EXPECT_EQ(GetForceFieldPool().CountInUse(), 0);
        EXPECT_EQ(GetDadcPool().CountInUse(), 0);
    }
    MessageRecorder boxes;
};

}  // namespace

TEST_F(DalmataTest, DarkAreasTakeFeatureAAndTheRestFeatureB)
{
    // Black, grey 127 (the level both ranges hold) and white bands of rows.
    CDADC picture(60, 30, RGB(0, 0, 0));
    picture.m_pDC->FillSolidRect(RECT{0, 10, 60, 20}, RGB(127, 127, 127));
    picture.m_pDC->FillSolidRect(RECT{0, 20, 60, 30}, RGB(255, 255, 255));
    CDalmata dalmata;
    dalmata.m_ABlotSize = 1.0;
    dalmata.m_iNumABlots = 250;
    dalmata.m_BBlotSize = 5.0;
    dalmata.m_iNumBBlots = 25;
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        SeedRandom(31);
        const AppliedEffect applied(dalmata, picture, scale);
        ASSERT_TRUE(applied.ok);
        // The same draws, feature by feature.
        SeedRandom(31);
        CDADC a(applied.filter.GetSize());
        CDADC b(applied.filter.GetSize());
        dalmata.DrawBlots(&a, 1.0, 250);
        dalmata.DrawBlots(&b, 5.0, 25);
        std::set<COLORREF> colours;
        for (int y = 0; y < 30 * scale; ++y)
            for (int x = 0; x < 60 * scale; ++x) {
                const COLORREF expected = y < 10 * scale ? a.GetPixelClamped(x, y) : b.GetPixelClamped(x, y);
                ASSERT_EQ(applied.At(x, y), expected) << x << "," << y;
                colours.insert(expected);
            }
        EXPECT_EQ(colours, (std::set<COLORREF>{RGB(0, 0, 0), RGB(255, 255, 255)}));
    }
}

TEST_F(DalmataTest, TinyBlotsAreStillDrawn)
{
    // r = 0: every blot is a polygon of one point.
    CDalmata dalmata;
    CDADC canvas(20, 20, RGB(9, 9, 9));
    dalmata.DrawBlots(&canvas, 0.5, 25);
    int blotPixels = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            blotPixels += canvas.GetPixelClamped(x, y) == RGB(0, 0, 0) ? 1 : 0;
    EXPECT_GT(blotPixels, 0);
    EXPECT_NE(canvas.GetPixelClamped(0, 0), RGB(9, 9, 9)) << "filled with the background colour first";
}
