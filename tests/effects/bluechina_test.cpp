// Blue China: which band's pattern each intensity gets, the hatched frame,
// and the pool running dry.
#include <gtest/gtest.h>

#include <vector>

#include "effects/BlueChina.h"
#include "engine/helpers/ForceField.h"
#include "imaging/DadcPool.h"
#include "imaging/HsvColor.h"
#include "imaging/Progress.h"
#include "imaging/Random.h"
#include "support/EffectTestSupport.h"
#include "support/TestSupport.h"
#include "support/ReferencePictures.h"

namespace {

const bool gPinned = PinReferencePicture(CBlueChina::kType, 0xd113a65b3d901ce3, 0x39370f1502036f6b);

constexpr COLORREF kBlue = RGB(100, 100, 255);

class BlueChinaTest : public ::testing::Test {
protected:
    BlueChinaTest() { bAbort = 0; }
    MessageRecorder boxes;
};

// 4 x 4 blocks of the greys 0..255, block (i, j) of grey 16 j + i: with the
// darkest 0 and the brightest 255 the intensity map is these greys.
CDADC GreyBlocks()
{
    CDADC picture(SIZE(64, 64));
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const int v = (y / 4) * 16 + x / 4;
            picture.m_pDC->SetPixel(x, y, RGB(v, v, v));
        }
    return picture;
}

int BluePixels(const AppliedEffect& applied, int left, int top, int width, int height)
{
    int blue = 0;
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x)
            blue += applied.At(x, y) == kBlue;
    return blue;
}

}  // namespace

TEST_F(BlueChinaTest, EachIntensityGetsItsBandsPatternAndBoundariesTheBrighterOne)
{
    // With the square hatch a 4 x 4 block holds 16 blue pixels when solid,
    // 7 with the cross (a column and a row) and 4 with the single hatch.
    const struct {
        double density;
        int levels[3];
    } cases[] = {
        {0.5, {63, 126, 191}},
        {0.8, {102, 204, 306}},  // the third band reaches past 255: no white
    };
    const CDADC picture = GreyBlocks();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.density);
        CBlueChina china;
        china.m_CenterLevel = c.density;
        china.m_eHatchGeom = HATCH_SQUARE;
        china.m_eFrameGeom = FRAME_NONE;
        int levels[CBlueChina::kNumBands];
        china.GetBandLevels(levels);
        EXPECT_EQ(std::vector<int>(levels, levels + 3), std::vector<int>(c.levels, c.levels + 3));
        const AppliedEffect applied(china, picture);
        ASSERT_TRUE(applied.ok);
        for (int v = 0; v < 256; ++v) {
            const int expected = v < c.levels[0] ? 16 : v < c.levels[1] ? 7 : v < c.levels[2] ? 4 : 0;
            ASSERT_EQ(BluePixels(applied, 4 * (v % 16), 4 * (v / 16), 4, 4), expected) << v;
        }
    }
}

TEST_F(BlueChinaTest, AtTwiceTheSizeTheHatchKeepsItsShare)
{
    // Left half band 0, right half the single hatch: at 2x one line of 2
    // pixels every 8, a quarter of the pixels as at 1x (counted across
    // whole periods inside the band).
    CDADC picture(SIZE(64, 32));
    picture.m_pDC->FillSolidRect(32, 0, 32, 32, RGB(150, 150, 150));
    picture.m_pDC->SetPixel(63, 31, RGB(255, 255, 255));  // the map's top
    CBlueChina china;
    china.m_eHatchGeom = HATCH_SQUARE;
    china.m_eFrameGeom = FRAME_NONE;
    const AppliedEffect once(china, picture, 1);
    const AppliedEffect twice(china, picture, 2);
    ASSERT_TRUE(once.ok && twice.ok);
    EXPECT_EQ(BluePixels(once, 33, 0, 28, 30), 28 * 30 / 4);
    EXPECT_EQ(BluePixels(twice, 65, 0, 56, 60), 56 * 60 / 4);
}

TEST_F(BlueChinaTest, TheFrameHatchesOutsideItsInnerShapeOnly)
{
    // A uniform picture is all band 0: solid blue.
    const CDADC picture(60, 40, RGB(90, 90, 90));
    const struct {
        int frame;
        bool hatched;
    } cases[] = {{FRAME_RECTANGLE, true}, {FRAME_OCTAGON, true}, {FRAME_OVAL, true}, {FRAME_NONE, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        CBlueChina china;
        china.m_eFrameGeom = c.frame;
        china.m_FrameWidthPcent = 10.0;  // 7 pixels of the diagonal 72
        const AppliedEffect applied(china, picture);
        ASSERT_TRUE(applied.ok);
        EXPECT_EQ(BluePixels(applied, 0, 0, 60, 7) < 60 * 7, c.hatched) << "top of the frame";
        EXPECT_EQ(BluePixels(applied, 20, 15, 20, 10), 20 * 10) << "the middle";
    }
    // A frame type a preset cannot hold draws no inner shape: all hatched.
    CBlueChina china;
    china.m_eFrameGeom = 9;
    const AppliedEffect applied(china, picture);
    ASSERT_TRUE(applied.ok);
    EXPECT_LT(BluePixels(applied, 20, 15, 20, 10), 20 * 10);
}

TEST_F(BlueChinaTest, WithoutAPatternCanvasTheRenderFailsAndGivesTheMapBack)
{
    const CDADC picture(20, 10, RGB(90, 90, 90));
    std::vector<CDADC*> held;
    while (GetDadcPool().CountInUse() < CDadcPool::kSlots)
        held.push_back(GetDadcPool().GetDADC(SIZE(3, 3)));
    const int fields = GetForceFieldPool().CountInUse();
    CBlueChina china;
    EXPECT_FALSE(AppliedEffect(china, picture).ok);
    EXPECT_EQ(GetForceFieldPool().CountInUse(), fields);
    for (CDADC* canvas : held)
        GetDadcPool().ReleaseDADC(canvas);
}

TEST_F(BlueChinaTest, RandomSettingsTakeTheirDrawsAndClearOnlyTheInvertFlag)
{
    CBlueChina china;
    china.m_colWhite = RGB(1, 2, 3);
    CHsvColor block(30.0, 0.5, 0.25, 1);
    block.m_bInvert = 1;
    SeedRandom(77);
    china.AutoChooseFilterParams(&block, nullptr);
    const int next = NextRandom();
    SeedRandom(77);
    EXPECT_EQ(china.m_FrameWidthPcent, RandomReal(0.25, 12.625));
    EXPECT_EQ(china.m_CenterLevel, 0.5 + RandomReal(-0.06, 0.06));
    EXPECT_EQ(china.m_eFrameGeom, RandomIntBetween(0, 3));
    EXPECT_EQ(china.m_eHatchGeom, RandomBool() ? HATCH_SQUARE : HATCH_DIAGONAL);
    EXPECT_EQ(NextRandom(), next);
    EXPECT_EQ(china.m_colWhite, RGB(1, 2, 3));
    EXPECT_EQ(block, CHsvColor(30.0, 0.5, 0.25, 1));
}
