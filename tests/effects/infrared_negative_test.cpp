// Infra-Red and Tinted Negative: both paint a blend of two colours by each
// pixel's intensity, measured against a selection colour of their own.
#include <gtest/gtest.h>

#include "effects/InfraRed.h"
#include "effects/Negative.h"
#include "imaging/Progress.h"
#include "engine/helpers/ForceField.h"
#include "support/EffectTestSupport.h"
#include "support/ImageTestSupport.h"
#include "support/PhotoLike.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinnedInfraRed = PinReferencePicture(CInfraRed::kType, 0xc6c9184d17cd27d9, 0xc986e0420d05ca9b);
const bool gPinnedNegative = PinReferencePicture(CNegative::kType, 0x84f4a3883c3a9188, 0x5d5e214dd317e267);

// The constructor clears the global bAbort flag, which ends an Apply with false when set. The
// destructor checks that every force field taken from the pool during the test was given back.
class IntensityBlendTest : public ::testing::Test {
protected:
    IntensityBlendTest() { bAbort = 0; }
    ~IntensityBlendTest() override { EXPECT_EQ(GetForceFieldPool().CountInUse(), 0); }
    MessageRecorder boxes;
};

// Three pixels: the reference green, a grey and its farthest colour.
CDADC ThreeColours(COLORREF a, COLORREF b, COLORREF c)
{
    // The whole 3 x 1 canvas starts in colour a, then pixels 1 and 2 are overwritten, so a stays
    // only at x = 0.
    CDADC picture(3, 1, a);
    picture.m_pDC->SetPixel(1, 0, b);
    picture.m_pDC->SetPixel(2, 0, c);
    return picture;
}

}  // namespace

TEST_F(IntensityBlendTest, InfraRedGivesTheGreenestPixelTheSkyAndTheFarthestTheLeaves)
{
    CInfraRed infra;
    infra.m_colBlueSky = RGB(10, 20, 30);
    infra.m_colGreenLeaves = RGB(200, 150, 100);
    // At scale 2 each source pixel becomes a 2 x 2 block. At(2 * scale, scale - 1) reads (2, 0) at
    // scale 1 and (4, 1) at scale 2, which both lie in the block of the third pixel.
    const CDADC picture = ThreeColours(RGB(0, 255, 63), RGB(128, 128, 128), RGB(255, 0, 192));
    for (int scale : {1, 2}) {
        const AppliedEffect applied(infra, picture, scale);
        ASSERT_TRUE(applied.ok);
        EXPECT_EQ(applied.At(0, 0), RGB(10, 20, 30));
        EXPECT_EQ(applied.At(2 * scale, scale - 1), RGB(200, 150, 100));
    }
    // One colour: one flat colour.
    const AppliedEffect flat(infra, CDADC(6, 4, RGB(90, 40, 200)), 1);
    ASSERT_TRUE(flat.ok);
    EXPECT_EQ(flat.At(0, 0), flat.At(5, 3));
}

TEST_F(IntensityBlendTest, TintedNegativeOfTheNeutralSelection)
{
    CNegative negative;
    negative.m_HsvColor.Reset();
    struct Case {
        COLORREF tint;
        COLORREF black, white;
    } cases[] = {
        {RGB(255, 255, 255), RGB(255, 255, 255), RGB(0, 0, 0)},
        {RGB(0, 0, 0), RGB(0, 0, 0), RGB(0, 0, 0)},
        {RGB(200, 100, 50), RGB(200, 100, 50), RGB(0, 0, 0)},
    };
    const CDADC picture = ThreeColours(RGB(0, 0, 0), RGB(128, 128, 128), RGB(255, 255, 255));
    // The black source pixel must come out as the tint and the white one as black. With a black
    // tint, both ends are black.
    for (const Case& c : cases) {
        negative.m_colTint = c.tint;
        // At scale 2 the 3 x 1 picture becomes 6 x 2. (1, 1) lies in the black pixel's block and
        // (4, 0) in the white one's.
        const AppliedEffect applied(negative, picture, 2);
        ASSERT_TRUE(applied.ok);
        EXPECT_EQ(applied.At(1, 1), c.black);
        EXPECT_EQ(applied.At(4, 0), c.white);
    }
}

TEST_F(IntensityBlendTest, TintedNegativeIgnoresTheFilterSpecsBlock)
{
    CNegative negative;
    // The three canvases are built by hand with a non-default, inverted HSV selection in the args.
    // The output matches the plain run, so Apply does not take its selection from args.m_HsvColor.
    CDADC picture(SIZE(20, 15));
    PaintPhotoLike(picture);
    const AppliedEffect plain(negative, picture);
    CDADC input(picture);
    CDADC filter(SIZE(20, 15));
    CDADC drawing(SIZE(20, 15));
    CFilterArgs args;
    args.pdcIn = &input;
    args.pdcFil = &filter;
    args.pdcDrw = &drawing;
    args.m_HsvColor = CHsvColor(60.0, 1.0, 1.0, 4);
    args.m_HsvColor.m_bInvert = 1;
    ASSERT_TRUE(negative.Apply(&args));
    EXPECT_TRUE(SamePixels(filter, plain.filter));
}

TEST_F(IntensityBlendTest, TintedNegativeSettingsLines)
{
    CNegative negative;
    // Each setting is one line. The hue, saturation and value lines are printed right-aligned with
    // twelve decimals, and the flags are printed as 0 or 1.
    EXPECT_EQ(SettingsText(negative),
              "m_colTint=255 255 255\n"
              "HSV_Invert=0\n"
              "HSV_Hue=        180.000000000000\n"
              "HSV_Sat=          0.500000000000\n"
              "HSV_Val=          1.000000000000\n"
              "HSV_Smooth=0\n");
}
