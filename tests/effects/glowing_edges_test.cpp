/*
 * Tests glowing edges: the edge of a black and white split glows in the edge colour while flat
 * areas keep the picture. GLOW_FLAT turns this round, so flat areas glow and a uniform picture
 * glows all over. The fixture destructor requires both the DADC pool and the force-field pool to
 * have nothing in use, which is how the stopped run is checked to give back what it took.
 */
#include <gtest/gtest.h>

#include "effects/GlowingEdges.h"
#include "engine/helpers/ForceField.h"
#include "imaging/DADC.h"
#include "imaging/DadcPool.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinned = PinReferencePicture(CGlowingEdges::kType, 0xd8678fcbe2a3fc4d, 0x3361070912229a93);

constexpr COLORREF kGrey = RGB(100, 100, 100);
constexpr COLORREF kGlow = RGB(255, 0, 0);

class GlowingEdgesTest : public ::testing::Test {
protected:
    GlowingEdgesTest()
    {
        bAbort = 0;
        // Red as the glow colour can be told apart from the black, white and grey inputs.
        effect.m_colEdges = kGlow;
    }
    ~GlowingEdgesTest() override
    {
        EXPECT_EQ(GetDadcPool().CountInUse(), 0);
        EXPECT_EQ(GetForceFieldPool().CountInUse(), 0);
    }
    MessageRecorder boxes;
    CGlowingEdges effect;
};

// Black on the left half, white on the right: one edge down the middle.
CDADC HalfAndHalf()
{
    // The edge runs between column 39, the last black one, and column 40, the first white one.
    CDADC picture(80, 40, RGB(0, 0, 0));
    picture.m_pDC->FillSolidRect(40, 0, 40, 40, RGB(255, 255, 255));
    return picture;
}

}  // namespace

TEST_F(GlowingEdgesTest, TheEdgeGlowsAndTheFlatAreasKeepThePicture)
{
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        const AppliedEffect applied(effect, HalfAndHalf(), scale);
        ASSERT_TRUE(applied.ok);
        // Column 39, next to the edge, must glow with more than 150 red.
        EXPECT_GT(GetRValue(applied.At(39 * scale, 20 * scale)), 150);
        EXPECT_EQ(applied.At(2 * scale, 20 * scale), RGB(0, 0, 0));
        EXPECT_EQ(applied.At(77 * scale, 20 * scale), RGB(255, 255, 255));
        // The result has the input's resolution: blocks of scale pixels.
        EXPECT_EQ(applied.At(39 * scale, 20 * scale), applied.At(39 * scale + scale - 1, 20 * scale));
    }
}

TEST_F(GlowingEdgesTest, InvertedTheFlatAreasGlowAndAUniformPictureGlowsAllOver)
{
    effect.m_eEdgeFlatType = CGlowingEdges::GLOW_FLAT;
    const AppliedEffect flat(effect, HalfAndHalf(), 1);
    ASSERT_TRUE(flat.ok);
    // With GLOW_FLAT, a flat black area takes exactly the glow colour, while the edge glows
    // weakly.
    EXPECT_EQ(flat.At(2, 20), kGlow);
    EXPECT_LT(GetRValue(flat.At(39, 20)), 150);

    const CDADC uniform(30, 30, kGrey);
    // A uniform picture has no edge, so all of it is flat: it glows under GLOW_FLAT and keeps its
    // grey under GLOW_EDGES.
    EXPECT_EQ(AppliedEffect(effect, uniform, 1).At(15, 15), kGlow);
    effect.m_eEdgeFlatType = CGlowingEdges::GLOW_EDGES;
    EXPECT_EQ(AppliedEffect(effect, uniform, 1).At(15, 15), kGrey);
}

TEST_F(GlowingEdgesTest, AStopGivesEverythingBack)
{
    bAbort = 1;
    // A stopped run reports failure; the destructor then checks that the pools were emptied.
    EXPECT_FALSE(AppliedEffect(effect, HalfAndHalf(), 2).ok);
    bAbort = 0;
}
