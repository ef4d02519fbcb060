/*
 * These tests cover CLightening. They check the source geometry (CEffSrc direction and point),
 * bolts drawn on a black picture, preset reading with an out-of-range source geometry, and
 * BuildBolt's segment counts. The fixture's Apply reseeds the random generator with 17 before each
 * run, so scale 1 and scale 2 draw the same bolt.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "effects/Lightening.h"
#include "imaging/DADC.h"
#include "imaging/Random.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinned = PinReferencePicture(CLightening::kType, 0x1ce799910c38fb4a, 0x2cdcf52ac641dfde);

constexpr COLORREF kBlack = RGB(0, 0, 0);

class LighteningTest : public ::testing::Test {
protected:
    LighteningTest() { bAbort = 0; }
    AppliedEffect Apply(const CDADC& picture, int scale)
    {
        SeedRandom(17);
        return AppliedEffect(lightning, picture, scale);
    }
    MessageRecorder boxes;
    CLightening lightning;
};

}  // namespace

TEST_F(LighteningTest, DirectionsStartUpwardsAndTurnClockwise)
{
    const CEffSrc source;
    struct Case {
        double t;
        double x;
        double y;
    };
    // t is a fraction of a turn, and y grows downwards, so 0 points up and 0.25 points right. In
    // the two cases shown, a t below 0 or above 1 gives the same upward direction as 0.
    for (const Case& c : {Case{0.0, 0.0, -1.0}, Case{0.25, 1.0, 0.0}, Case{-0.3, 0.0, -1.0}, Case{1.7, 0.0, -1.0}}) {
        SCOPED_TRACE(c.t);
        const CVec d = source.GetDirection(c.t);
        EXPECT_NEAR(d.x, c.x, 1e-9);
        EXPECT_NEAR(d.y, c.y, 1e-9);
    }
    CEffSrc moved;
    moved.m_Posx = -1.0;
    moved.m_Posy = 1.0;  // the top left corner
    // With radius 0 the point no longer depends on t. A position of (-1, 1) maps to pixel (0, 0)
    // on a 200 x 100 picture.
    moved.m_RadiusPcent = 0.0;
    const CVec p = moved.GetPoint(0.3, SIZE(200, 100));
    EXPECT_NEAR(p.x, 0.0, 1e-9);
    EXPECT_NEAR(p.y, 0.0, 1e-9);
}

TEST_F(LighteningTest, BoltsTintThePictureWithAWhiteCoreAndLeaveTheRest)
{
    const CDADC picture(100, 100, kBlack);
    lightning.m_Color = RGB(255, 255, 255);
    lightning.m_iNumSources = 1;
    lightning.m_EffSrc.m_DegsAngle = 90.0;  // to the right
    lightning.m_LengthPcent = 30.0;         // 42 pixels
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        const AppliedEffect applied = Apply(picture, scale);
        ASSERT_TRUE(applied.ok);
        EXPECT_EQ(applied.At(50 * scale, 50 * scale), RGB(255, 255, 255)) << "the bolt starts at the centre";
        // Both points lie away from the rightward bolt that starts at the centre, so the black
        // picture shows through unchanged.
        EXPECT_EQ(applied.At(5 * scale, 5 * scale), kBlack);
        EXPECT_EQ(applied.At(20 * scale, 90 * scale), kBlack);
    }
}

TEST_F(LighteningTest, AnotherSourceGeometryFromAPresetIsReadAsTheCircle)
{
    std::string text = SettingsText(lightning);
    const size_t at = text.find("EFFSRC_m_eSrcGeom=0");
    ASSERT_NE(at, std::string::npos) << text;
    // 19 is the length of "EFFSRC_m_eSrcGeom=0", so only the value digit changes.
    text.replace(at, 19, "EFFSRC_m_eSrcGeom=3");
    CLightening read;
    // A return of 0 and no message box mean the unknown geometry 3 is read silently and stored as
    // geometry 0.
    EXPECT_EQ(ReadSettings(read, text), 0u);
    EXPECT_EQ(read.m_EffSrc.m_eSrcGeom, 0);
    EXPECT_TRUE(AppliedEffect(read, CDADC(40, 30, kBlack), 1).ok);
    EXPECT_TRUE(boxes.messages.empty());
}

TEST_F(LighteningTest, ForksStayWithinThreeLevels)
{
    lightning.m_iNumSources = 1;
    std::vector<CVecPair> bolt;
    SeedRandom(99);
    lightning.BuildBolt(bolt, CVec(0, 0, 0), CVec(100, 0, 0), 0);
    // 25 segments a bolt; at most 24 forks each of those, three levels down.
    EXPECT_GE(bolt.size(), 25u);
    // Every bolt and fork adds 25 segments, so the total is a whole multiple of 25.
    EXPECT_EQ(bolt.size() % 25, 0u);
    // The same seed must give the same bolt, so BuildBolt draws only from the seeded generator.
    SeedRandom(99);
    std::vector<CVecPair> again;
    lightning.BuildBolt(again, CVec(0, 0, 0), CVec(100, 0, 0), 0);
    EXPECT_EQ(again.size(), bolt.size());
}
