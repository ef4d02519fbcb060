/*
 * Tests for the sparkle effect, which loads its shapes from DXF files in the application's shape
 * folder. The fixture points that folder at a fresh temporary directory, clears the logger before
 * and after each test, restores the previous folder, and checks that every pooled picture was
 * returned. Tests either write their own shape files there or switch to the shipped folder. Apply
 * reseeds the generator, so PlaceSparkles called with the same seed predicts the effect's
 * placement. Sparkles are yellow on black, so any non-black pixel counts as lit.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "effects/Sparkle.h"
#include "imaging/AppServices.h"
#include "imaging/DADC.h"
#include "imaging/DadcPool.h"
#include "imaging/Logger.h"
#include "imaging/Random.h"
#include "support/DxfShapeFiles.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

// Registers this effect type with the reference-picture support when the file's statics are set
// up.
const bool gPinned = PinReferencePicture(CSparkle::kType, 0x68d176e7e3145175, 0xd4e4da21c28c3d53);

constexpr COLORREF kBlack = RGB(0, 0, 0);
const std::string kShippedShapes = ShippedDxfDir();

const std::vector<double> kDiamond = {0.5, 0.0, 0.0, 0.5, -0.5, 0.0, 0.0, -0.5};

class SparkleTest : public ::testing::Test {
protected:
    // m_OldDir is captured in the initialiser list before the body replaces the folder, so the
    // destructor can put it back.
    SparkleTest() : m_OldDir(AppServices().m_csDxfDir)
    {
        bAbort = 0;
        gLogger.Reset();
        AppServices().m_csDxfDir = shapes.path().string();
        sparkle.m_colInner = RGB(255, 255, 0);
        sparkle.m_colOuter = RGB(255, 255, 0);
        sparkle.m_Var = 0.0;
    }
    ~SparkleTest() override
    {
        AppServices().m_csDxfDir = m_OldDir;
        gLogger.Reset();
        EXPECT_EQ(GetDadcPool().CountInUse(), 0);
    }
    // The stream is a temporary, so the file is closed and complete before Write returns and
    // before any Apply reads it.
    void Write(const std::string& name, const std::string& text) { std::ofstream(shapes.file(name)) << text; }
    AppliedEffect Apply(int scale)
    {
        SeedRandom(11);
        return AppliedEffect(sparkle, picture, scale);
    }
    // The yellow share of the picture.
    static int CountLit(const AppliedEffect& applied)
    {
        int lit = 0;
        for (int y = 0; y < applied.filter.Height(); ++y)
            for (int x = 0; x < applied.filter.Width(); ++x)
                lit += applied.At(x, y) != kBlack;
        return lit;
    }

    MessageRecorder boxes;
    TempDir shapes;
    CSparkle sparkle;
    const CDADC picture{100, 100, kBlack};

private:
    std::string m_OldDir;
};

}  // namespace

TEST_F(SparkleTest, SparklesAreOpaqueAtTheirCentreAndFadeTowardsTheirRim)
{
    Write("SPARKLE-DIAMOND.DXF", DxfDrawingOf({kDiamond}));
    sparkle.m_iNumSparkles = 1;
    sparkle.m_DiamPcent = 15.0;
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        // Reseeding to 11, as Apply does, makes PlaceSparkles produce the same placement the
        // effect will use.
        SeedRandom(11);
        std::vector<CSparkleItem> placed(1);
        sparkle.PlaceSparkles(placed);
        // This maps the centre from the -1..1 range to output pixels as (c + 1) × 50 × scale; a
        // centre of 0.2 at scale 2 lands on pixel 120.
        const int cx = static_cast<int>((placed[0].m_Center.x + 1.0) * 50 * scale);
        const int cy = static_cast<int>((placed[0].m_Center.y + 1.0) * 50 * scale);
        const AppliedEffect applied = Apply(scale);
        ASSERT_TRUE(applied.ok);
        const int centre = GetRValue(applied.At(cx, cy));
        EXPECT_GT(centre, 230);
        EXPECT_LT(centre, 255) << "the smallest copy is 95 % white";
        EXPECT_GT(CountLit(applied), 0);
        // A point 20 pixels right of and below the centre (times the scale) lies past the
        // sparkle's rim and stays black.
        EXPECT_EQ(applied.At(cx + 20 * scale, cy + 20 * scale), kBlack);
    }
    EXPECT_FALSE(gLogger.HasPendingError());
}

TEST_F(SparkleTest, TheSameSeedGivesTheSamePictureWithEveryShippedShape)
{
    AppServices().m_csDxfDir = kShippedShapes;
    sparkle.m_Var = 0.5;
    sparkle.m_colOuter = RGB(0, 100, 255);
    const AppliedEffect first = Apply(1);
    const AppliedEffect second = Apply(1);
    ASSERT_TRUE(first.ok);
    // Each Apply reseeds, so both runs draw the same numbers and must produce identical pictures,
    // even with variability and a second outer colour.
    EXPECT_EQ(PictureChecksum(first.filter), PictureChecksum(second.filter));
    // More than 1000 lit pixels shows that the shipped shapes were loaded and drawn.
    EXPECT_GT(CountLit(first), 1000);
    EXPECT_FALSE(gLogger.HasPendingError()) << gLogger.GetPendingError();
}

TEST_F(SparkleTest, UnusableShapeFilesAreSkippedWithOneMessageEach)
{
    struct Case {
        const char* what;
        std::string drawing;
        const char* message;
    };
    // Every case is written under the same file name, overwriting the one before. The effect must
    // still succeed, draw nothing, and log the case's message.
    const Case cases[] = {
        {"two polylines", DxfDrawingOf({kDiamond, kDiamond}), "should only contain one polyline object"},
        {"too big", DxfDrawingOf({{2.0, 0.0, 0.0, 2.0, -2.0, 0.0}}), "The dxf file is too big"},
        {"not a drawing", "this is not DXF\n", "has 0 objects"},
    };
    sparkle.m_iNumSparkles = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gLogger.Reset();
        Write("SPARKLE-BAD.DXF", c.drawing);
        const AppliedEffect applied = Apply(1);
        EXPECT_TRUE(applied.ok);
        EXPECT_EQ(CountLit(applied), 0);
        EXPECT_NE(gLogger.GetPendingError().find(c.message), std::string::npos) << gLogger.GetPendingError();
    }
    // Problems go to the logger rather than to message boxes, so no box is recorded in any of the
    // three cases.
    EXPECT_TRUE(boxes.messages.empty());
}

TEST_F(SparkleTest, AFolderWithoutShapesLeavesThePictureAndSaysSo)
{
    // The temporary folder is empty here, so no shape loads.
    const AppliedEffect applied = Apply(2);
    EXPECT_TRUE(applied.ok);
    EXPECT_EQ(CountLit(applied), 0);
    EXPECT_NE(gLogger.GetPendingError().find("No sparkle shapes"), std::string::npos);
}

TEST_F(SparkleTest, WithoutVariabilityEverySparkleHasTheSameSize)
{
    AppServices().m_csDxfDir = kShippedShapes;
    sparkle.m_iNumSparkles = 30;
    SeedRandom(5);
    std::vector<CSparkleItem> placed(30);
    sparkle.PlaceSparkles(placed);
    for (const CSparkleItem& item : placed) {
        // Because the fixture sets m_Var to 0, every placed item keeps the effect's diameter; each
        // item names a file containing "SPARKLE-".
        EXPECT_DOUBLE_EQ(item.m_DiamPcent, sparkle.m_DiamPcent);
        EXPECT_NE(std::string(item.m_szFile).find("SPARKLE-"), std::string::npos);
    }
}

TEST_F(SparkleTest, AStopBetweenSparklesEndsWithFalse)
{
    AppServices().m_csDxfDir = kShippedShapes;
    // The flag is set before the run, so the effect must stop and return false; it is cleared
    // again for later tests.
    bAbort = 1;
    EXPECT_FALSE(Apply(1).ok);
    bAbort = 0;
}
