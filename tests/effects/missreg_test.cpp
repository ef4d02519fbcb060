// Miss Registration: which pixels the edge map paints, the border bands,
// and the pool running dry.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "effects/MissReg.h"
#include "engine/helpers/ColorVariation.h"
#include "engine/helpers/ForceField.h"
#include "imaging/Logger.h"
#include "imaging/Progress.h"
#include "imaging/Random.h"
#include "support/EffectTestSupport.h"
#include "support/TestSupport.h"
#include "support/ReferencePictures.h"

namespace {

const bool gPinned = PinReferencePicture(CMissReg::kType, 0x8ea9113b08ed5ffa, 0x743c665055957437);

// bAbort is reset on entry and again on exit, so an aborted render cannot carry over into the next
// test.
class MissRegTest : public ::testing::Test {
protected:
    MissRegTest() { bAbort = 0; }
    ~MissRegTest() override { bAbort = 0; }
    MessageRecorder boxes;
};

// White with one black pixel at (20, 5): the intensity map runs 0..255.
CDADC WhiteWithADot()
{
    CDADC picture(40, 10, RGB(255, 255, 255));
    picture.m_pDC->SetPixel(20, 5, RGB(0, 0, 0));
    return picture;
}

}  // namespace

// The level is 255 times the percentage, truncated: 50 % gives 127.5, so 127; 99 % gives 252.45,
// so 252; 1 % gives 2.55, so 2. Percentages far outside 0..100 give 255 above and -1 below.
TEST_F(MissRegTest, TheThresholdIsItsShareOf255)
{
    const struct {
        int percent, level;
    } cases[] = {{50, 127}, {99, 252}, {1, 2}, {0, 0}, {100, 255}, {INT_MAX, 255}, {INT_MIN, -1}};
    CMissReg miss;
    for (const auto& c : cases) {
        miss.m_iThresholdPcent = c.percent;
        EXPECT_EQ(miss.GetEdgeThreshold(), c.level) << c.percent;
    }
}

TEST_F(MissRegTest, ABrightPictureGetsABandAlongItsRightBorderOnly)
{
    const CDADC picture = WhiteWithADot();
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        CMissReg miss;
        miss.m_WidthPcent = 12.2;  // 5 pixels of the diagonal 41.2
        miss.m_Color = RGB(10, 200, 30);
        const AppliedEffect applied(miss, picture, scale);
        ASSERT_TRUE(applied.ok);
        // Differences: +255 where only the left pixel is inside (the right
        // band) and 5 to the left of the dot, -255 in the left band, 0
        // elsewhere: stretched to 255, 0 and 127, and 127 is not above the
        // threshold.
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 40; ++x) {
                // With a 5-pixel shift, columns 35..39 form the right band, and (15, 5) is where
                // the dot lies 5 pixels to the right. Every other pixel is black.
                const bool painted = x >= 35 || (x == 15 && y == 5);
                const COLORREF expected = painted ? miss.m_Color : RGB(0, 0, 0);
                // Each input pixel becomes a scale x scale block of the filter, and every pixel of
                // the block is checked.
                for (int j = 0; j < scale; ++j)
                    for (int i = 0; i < scale; ++i)
                        ASSERT_EQ(applied.At(scale * x + i, scale * y + j), expected) << x << "," << y;
            }
    }
}

TEST_F(MissRegTest, EqualDifferencesPaintNothingOverTheInputImage)
{
    // A uniform picture has an all-0 map; so has any with the distance
    // beyond its width.
    const CDADC uniform(30, 12, RGB(90, 90, 200));
    const CDADC dotted = WhiteWithADot();
    for (const CDADC* picture : {&uniform, &dotted}) {
        CMissReg miss;
        // With the image background, pixels the edge map leaves unpainted show the input
        // unchanged, so any painted pixel would show up as a difference.
        miss.m_Bkg.m_eImageType = CBkg::kImage;
        // A threshold of 0 is the lowest possible, yet nothing is painted, because every map value
        // stays at 0.
        miss.m_iThresholdPcent = 0;
        miss.m_WidthPcent = 1e9;
        const AppliedEffect applied(miss, *picture);
        ASSERT_TRUE(applied.ok);
        for (int y = 0; y < picture->Height(); ++y)
            for (int x = 0; x < picture->Width(); ++x)
                ASSERT_EQ(applied.At(x, y), picture->GetPixelClamped(x, y)) << x << "," << y;
    }
}

TEST_F(MissRegTest, WithoutASecondMapOnlyTheBackgroundIsDrawnAndTheRenderFails)
{
    const CDADC picture = WhiteWithADot();
    // The intensity map takes the pool's last free buffer.
    const SIZE other(7, 7);
    std::vector<BYTE*> held;
    // The pool is filled until one slot is free, so the first map can be taken and the second
    // cannot.
    while (GetForceFieldPool().CountInUse() < CForceFieldPool::kSlots - 1)
        held.push_back(GetForceFieldPool().GetForceFieldRam(&other));
    const int inUse = GetForceFieldPool().CountInUse();
    CMissReg miss;
    miss.m_Bkg.m_Col1 = RGB(1, 2, 3);
    const AppliedEffect applied(miss, picture);
    EXPECT_FALSE(applied.ok);
    EXPECT_EQ(GetForceFieldPool().CountInUse(), inUse) << "a map was not given back";
    // The failure is reported through the logger rather than a message box.
    EXPECT_STREQ(gLogger.GetPendingError().c_str(), "ApplyWideEdgeFilter, null input.\n");
    for (int x = 0; x < 40; ++x)
        ASSERT_EQ(applied.At(x, 5), RGB(1, 2, 3)) << x;
    // The held buffers go back so that later tests start with an empty pool.
    for (BYTE*& buffer : held)
        GetForceFieldPool().ReleaseForceFieldRam(&buffer);
}

TEST_F(MissRegTest, RandomSettingsDrawTheDesignOnlyForTheImageBackground)
{
    int images = 0;
    for (unsigned k = 1; k < 30; ++k) {
        const unsigned seed = k * 7919;
        CMissReg miss;
        SeedRandom(seed);
        miss.AutoChooseFilterParams(nullptr, nullptr);
        // This is the draw that follows the chooser's own. Getting the same number after the
        // replay below shows the replay made exactly as many draws.
        const int next = NextRandom();
        // The draws replayed in their order.
        SeedRandom(seed);
        // Only a draw above 80 selects the image background.
        const bool image = RandomInt(0, 100) > 80;
        EXPECT_EQ(miss.m_Bkg.m_eImageType, image ? CBkg::kImage : CBkg::kDesign);
        CBkg design;
        // The colour pair, and half the time a geometry and a ripple frequency, are drawn only on
        // the image branch. The design branch must keep a fresh CBkg's values.
        if (image) {
            images++;
            RandomColorPair(&design.m_Col1, &design.m_Col2);
            if (RandomReal(0.0, 1.0) <= 0.5) {
                design.m_Geom = RandomBool() ? CBkg::kLeftRight : CBkg::kTopBottom;
                design.m_RippleFreq = RandomReal(0.0, 2.0);
            }
        }
        EXPECT_EQ(miss.m_Bkg.m_Col1, design.m_Col1);
        EXPECT_EQ(miss.m_Bkg.m_Col2, design.m_Col2);
        EXPECT_EQ(miss.m_Bkg.m_Geom, design.m_Geom);
        EXPECT_EQ(miss.m_Bkg.m_RippleFreq, design.m_RippleFreq);
        EXPECT_EQ(miss.m_Color, RandomColor());
        EXPECT_EQ(miss.m_iThresholdPcent, RandomIntBetween(20, 50));
        EXPECT_EQ(miss.m_WidthPcent, RandomReal(0.5, 12.5));
        EXPECT_EQ(NextRandom(), next) << seed;
    }
    // At least one of the 29 seeds must reach the image branch, or the branch above is never
    // checked.
    EXPECT_GT(images, 0);
}

TEST_F(MissRegTest, APresetsGreyImageBackgroundBecomesTheImage)
{
    // The dialog offers the design and the image only.
    CMissReg miss;
    // An out-of-range geometry of 9 is read as kTilted, and image type 2 is read as kImage.
    ReadSettings(miss, "BKG_Geom=9\nBKG_Col1=001 002 003\nBKG_Col2=004 005 006\nm_eImageType=2\n"
                       "BKG_RippleFreq=0\nBKG_Center=0.5;0.5;0;\nBKG_DegsAngle=0\n"
                       "m_Color=007 008 009\nm_iThresholdPcent=50\nm_WidthPcent=10\n");
    EXPECT_EQ(miss.m_Bkg.m_Geom, CBkg::kTilted);
    EXPECT_EQ(miss.m_Bkg.m_eImageType, CBkg::kImage);
    EXPECT_EQ(miss.m_Bkg.m_Col2, RGB(4, 5, 6));
    EXPECT_EQ(miss.m_Color, RGB(7, 8, 9));
    // Negative values are read as the lowest entries, kFlat and kDesign.
    ReadSettings(miss, "BKG_Geom=-1\nBKG_Col1=001 002 003\nBKG_Col2=004 005 006\nm_eImageType=-5\n"
                       "BKG_RippleFreq=0\nBKG_Center=0.5;0.5;0;\nBKG_DegsAngle=0\n"
                       "m_Color=007 008 009\nm_iThresholdPcent=50\nm_WidthPcent=10\n");
    EXPECT_EQ(miss.m_Bkg.m_Geom, CBkg::kFlat);
    EXPECT_EQ(miss.m_Bkg.m_eImageType, CBkg::kDesign);
    // Out-of-range preset values are brought into range without any message box.
    EXPECT_TRUE(boxes.messages.empty());
}
