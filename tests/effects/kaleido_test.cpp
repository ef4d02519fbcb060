// Kaleidoscope.
#include <gtest/gtest.h>

#include <cmath>

#include "effects/Kaleido.h"
#include "imaging/DadcPool.h"
#include "imaging/Progress.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"
#include "support/EffectTestSupport.h"
#include "support/ImageTestSupport.h"
#include "support/MeanLevel.h"
#include "support/PhotoLike.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinned = PinReferencePicture(CKaleido::kType, 0x3a7b13c0708435b1, 0x2f1c520397d71e6b);

class KaleidoTest : public ::testing::Test {
protected:
    KaleidoTest()
    {
        bAbort = 0;
        PaintPhotoLike(picture);
    }
    ~KaleidoTest() override { EXPECT_EQ(GetDadcPool().CountInUse(), 0); }
    MessageRecorder boxes;
    CDADC picture{SIZE(90, 60)};
    CKaleido kaleido;
};

}  // namespace

TEST_F(KaleidoTest, TheKitesTileTheRegularPolygon)
{
    kaleido.m_RadiusPcent = 30.0;
    kaleido.m_DegsAngle = 20.0;
    const SIZE size(90, 60);
    const double R = PercentOfDiagonal(30.0, size);
    for (int pairs : {2, 3, 6, 10}) {
        SCOPED_TRACE(pairs);
        const CKaleido::Kite kite = kaleido.GetKite(size, pairs);
        const CVec& A = kite.p[0];
        EXPECT_DOUBLE_EQ(A.x, 45.0);
        EXPECT_DOUBLE_EQ(A.y, 30.0);
        // B, C and D on the circle, a 2N-th of the turn apart.
        for (int i = 1; i < 4; ++i)
            EXPECT_NEAR(A.Dist2D(kite.p[i]), R, 1e-9);
        const double step = kFullTurn / (2 * pairs);
        EXPECT_NEAR(std::atan2(kite.p[1].y - A.y, kite.p[1].x - A.x), DegToRad(20.0) - step / 2, 1e-9);
        EXPECT_NEAR(std::remainder(A.DirectionTo(kite.p[3]) - A.DirectionTo(kite.p[2]), kFullTurn), step, 1e-9);
    }
}

TEST_F(KaleidoTest, AKiteCountBelowTwoRendersAsTwo)
{
    // From a preset the count is kept in 2..10; set in code it is held there.
    for (const char* text : {"m_iNumPairs=1\n", "m_iNumPairs=0\n", "m_iNumPairs=-7\n"}) {
        CKaleido read;
        ReadSettings(read, std::string("m_DegsAngle=0\nm_RadiusPcent=50\n") + text +
                               "m_eKaleidoFlip=1\nm_eKaleidoBord=0\n");
        EXPECT_EQ(read.m_iNumPairs, 2) << text;
    }
    kaleido.m_iNumPairs = 2;
    const AppliedEffect two(kaleido, picture);
    kaleido.m_iNumPairs = 1;
    const AppliedEffect one(kaleido, picture);
    ASSERT_TRUE(one.ok && two.ok);
    EXPECT_TRUE(SamePixels(one.filter, two.filter));
}

TEST_F(KaleidoTest, APolygonOverTheWholePictureLeavesNoBorderToFill)
{
    // Radius 80 %: even the square's inscribed circle reaches the corners.
    kaleido.m_RadiusPcent = 80.0;
    for (int pairs : {2, 5}) {
        kaleido.m_iNumPairs = pairs;
        kaleido.m_eKaleidoBord = KALEIDO_RADIATING;
        const AppliedEffect radiating(kaleido, picture);
        kaleido.m_eKaleidoBord = KALEIDO_CYLINDRICAL;
        const AppliedEffect cylindrical(kaleido, picture);
        ASSERT_TRUE(radiating.ok && cylindrical.ok);
        EXPECT_TRUE(SamePixels(radiating.filter, cylindrical.filter)) << pairs;
    }
}

TEST_F(KaleidoTest, AtTheDefaultsTheKitesBringNoBlackIntoTheCorners)
{
    // The kites reach past the picture; the picture has no black pixel.
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        const AppliedEffect applied(kaleido, picture, scale);
        ASSERT_TRUE(applied.ok);
        const int w = applied.filter.Width();
        const int h = applied.filter.Height();
        const int n = 8 * scale;  // the corner squares' side
        for (const RECT& corner : {RECT(0, 0, n, n), RECT(w - n, 0, w, n), RECT(0, h - n, n, h), RECT(w - n, h - n, w, h)})
            for (int y = corner.top; y < corner.bottom; ++y)
                for (int x = corner.left; x < corner.right; ++x)
                    ASSERT_NE(applied.At(x, y), RGB(0, 0, 0)) << x << "," << y;
    }
    EXPECT_NEAR(MeanLevelAtScale(kaleido, picture, 2) / MeanLevelAtScale(kaleido, picture, 1), 1.0, 0.04);
}

TEST_F(KaleidoTest, TheKitesCoverEveryPixelWhereTheyMeet)
{
    // Neighbouring kites share an edge and all meet at the centre; rounded
    // apart, they left black seams along the edges and dots at the centre
    // and the corners. Every pixel of a kite's outline must be picture, not
    // the colour the turns put in the turned canvases' empty corners (pink
    // turning the kite, green turning the mirrored kite back), which the
    // outline took where it reached past the kite's box. The picture has
    // none of these colours. Nor do the radiating lines leave black between
    // the kites and the border.
    const COLORREF notPicture[] = {RGB(0, 0, 0), RGB(255, 154, 155), RGB(55, 155, 55)};
    CDADC large(SIZE(640, 480));
    PaintPhotoLike(large);
    auto count = [&](const CDADC& canvas, COLORREF colour) {
        int n = 0;
        for (int y = 0; y < canvas.Height(); ++y)
            for (int x = 0; x < canvas.Width(); ++x)
                n += canvas.GetPixelClamped(x, y) == colour ? 1 : 0;
        return n;
    };
    for (COLORREF colour : notPicture)
        ASSERT_EQ(count(large, colour), 0) << std::hex << colour;
    auto check = [&] {
        for (int scale : {1, 2}) {
            const AppliedEffect applied(kaleido, large, scale);
            ASSERT_TRUE(applied.ok);
            for (COLORREF colour : notPicture)
                EXPECT_EQ(count(applied.filter, colour), 0)
                    << std::hex << colour << std::dec << "\n" << SettingsText(kaleido) << "at " << scale << "x";
        }
    };
    // A tip a fraction of a pixel above the top edge: the border pixels
    // beside it lay inside the exact polygon, so no radiating line started
    // there, but outside the kites, whose tip pixel is pulled into row 0.
    struct Tip {
        int pairs;
        double radius, angle;
        int flip;
    };
    for (const Tip& tip : {Tip{7, 30.412305063020721, 145.99078341013825, KALEIDO_NORMAL},
                           Tip{2, 37.746513260292367, 81.762749107333605, KALEIDO_MISSING_MIRROR}}) {
        kaleido.m_iNumPairs = tip.pairs;
        kaleido.m_RadiusPcent = tip.radius;
        kaleido.m_DegsAngle = tip.angle;
        kaleido.m_eKaleidoFlip = tip.flip;
        kaleido.m_eKaleidoBord = KALEIDO_RADIATING;
        check();
    }
    SeedRandom(11);
    for (int draw = 0; draw < 20; ++draw) {
        kaleido.AutoChooseFilterParams(nullptr, &large.GetSize());
        check();
    }
}

TEST_F(KaleidoTest, RadiatingLinesStartAtEveryBorderPixel)
{
    // The work canvas starts black; the picture has no black pixel.
    kaleido.m_RadiusPcent = 10.0;
    kaleido.m_eKaleidoBord = KALEIDO_RADIATING;
    for (int flip : {KALEIDO_MISSING_MIRROR, KALEIDO_NORMAL}) {
        kaleido.m_eKaleidoFlip = flip;
        const AppliedEffect applied(kaleido, picture);
        ASSERT_TRUE(applied.ok);
        int black = 0;
        for (int x = 0; x < 90; ++x)
            black += (applied.At(x, 0) == 0) + (applied.At(x, 59) == 0);
        for (int y = 0; y < 60; ++y)
            black += (applied.At(0, y) == 0) + (applied.At(89, y) == 0);
        EXPECT_EQ(black, 0) << flip;
    }
}

TEST_F(KaleidoTest, OutsideThePolygonTheCylinderMirrorsThePicture)
{
    // Two kites make a square with corners at +-45 degrees: on the axis its
    // edge lies at 0.71 R, the circle at R.
    kaleido.m_iNumPairs = 2;
    kaleido.m_RadiusPcent = 20.0;
    kaleido.m_eKaleidoBord = KALEIDO_CYLINDRICAL;
    const double R = PercentOfDiagonal(20.0, picture.GetSize());  // 21.6
    const AppliedEffect applied(kaleido, picture);
    ASSERT_TRUE(applied.ok);
    const int inCircle = 45 + TruncToInt(0.9 * R);
    EXPECT_EQ(applied.At(inCircle, 30), picture.GetPixelClamped(inCircle, 30));
    const int beyond = 45 + TruncToInt(1.5 * R);
    const double d = beyond - 45;
    EXPECT_EQ(applied.At(beyond, 30), picture.GetPixelClamped(45 + TruncToInt(2 * R - d), 30));
}

TEST_F(KaleidoTest, AKiteWithoutItsMirrorShowsThePictureUnderIt)
{
    // The first kite is pasted unturned: pointing up, it holds the sky
    // above the centre (not the ground below it, which is mirror-wise in
    // the frame whose y points upwards), and its apex is not black.
    kaleido.m_iNumPairs = 4;
    kaleido.m_DegsAngle = 90.0;
    kaleido.m_RadiusPcent = 30.0;  // R = 32.4 about (45, 30)
    kaleido.m_eKaleidoFlip = KALEIDO_MISSING_MIRROR;
    kaleido.m_eKaleidoBord = KALEIDO_CYLINDRICAL;
    const AppliedEffect applied(kaleido, picture);
    ASSERT_TRUE(applied.ok);
    for (POINT p : {POINT(40, 16), POINT(35, 22), POINT(44, 4), POINT(45, 28)})
        EXPECT_EQ(applied.At(p.x, p.y), picture.GetPixelClamped(p.x, p.y)) << p.x << "," << p.y;
}

TEST_F(KaleidoTest, AStopEndsWithFalseAndGivesTheCanvasesBack)
{
    bAbort = 1;
    EXPECT_FALSE(AppliedEffect(kaleido, picture, 2).ok);
    bAbort = 0;
}
