/*
 * Tests for the spiral-shapes effect and its drawing helper. DrawSpiralShape is checked directly
 * on a black 40 x 40 canvas for each shape kind, for the outline, and for a zero radius.
 * CSpiralize is then applied to whole pictures to check the shapes at the arms' centre and shapes
 * too small to draw. The tests also cover the range the shape setting reports and that SPIRAL_NONE
 * renders exactly like squares. The shape table converts between kinds and names and reports each
 * failed lookup as a message, which the fixture records.
 */
#include <gtest/gtest.h>

#include <string>

#include "effects/Spiralize.h"
#include "imaging/DADC.h"
#include "imaging/Random.h"
#include "support/CanvasColourCount.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

// Registers this effect type with the reference-picture support when the file's statics are set
// up.
const bool gPinned = PinReferencePicture(CSpiralize::kType, 0xa817cf59bccbb683, 0x74bfef9becd5fe4d);

constexpr COLORREF kFill = RGB(200, 100, 50);
constexpr COLORREF kEdge = RGB(255, 255, 255);
constexpr COLORREF kGround = RGB(0, 0, 0);

class SpiralizeTest : public ::testing::Test {
protected:
    SpiralizeTest() { bAbort = 0; }
    MessageRecorder boxes;
};


}  // namespace

TEST_F(SpiralizeTest, TheShapeTableLooksUpBothWaysAndSaysWhatItCannotMatch)
{
    EXPECT_STREQ(GetShapeDesc(SPIRAL_SQUARE), "Square");
    EXPECT_STREQ(GetShapeDesc(SPIRAL_MIXED), "Mixed");
    // Name lookup ignores case.
    EXPECT_EQ(GetShapeFromDesc("tRiAnGlE"), SPIRAL_TRIANGLE);
    // The successful lookups raise no message; each of the two failures below raises one, in
    // order, and the unknown name gives 0.
    EXPECT_TRUE(boxes.messages.empty());
    EXPECT_STREQ(GetShapeDesc(9), "None");
    EXPECT_EQ(GetShapeFromDesc("Hexagon"), 0);
    ASSERT_EQ(boxes.messages.size(), 2u);
    EXPECT_EQ(boxes.messages[0].text, "GetShapeDesc could not match shape 9\n");
    EXPECT_EQ(boxes.messages[1].text, "GetShapeFromDesc(Hexagon) could not match\n");
}

TEST_F(SpiralizeTest, EachShapeStandsOnItsCornersAboutThePoint)
{
    const struct {
        int kind;
        POINT inside;
        POINT outside;
    } cases[] = {
        {SPIRAL_NONE, {26, 26}, {28, 20}},      // a square with sides at +-7
        {SPIRAL_SQUARE, {26, 14}, {28, 20}},
        {SPIRAL_DIAMOND, {28, 20}, {26, 26}},   // corners on the axes
        {SPIRAL_TRIANGLE, {28, 20}, {25, 20 + 8}},
        {SPIRAL_DISK, {28, 20}, {28, 28}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        CDADC canvas(40, 40, kGround);
        // The false argument turns the outline off, so every covered pixel is the fill colour.
        DrawSpiralShape(canvas.m_pDC, 20, 20, kFill, kEdge, false, 10, c.kind);
        EXPECT_EQ(canvas.GetPixelClamped(20, 20), kFill);
        EXPECT_EQ(canvas.GetPixelClamped(c.inside.x, c.inside.y), kFill);
        EXPECT_EQ(canvas.GetPixelClamped(c.outside.x, c.outside.y), kGround);
    }
    // Outlined in one pixel of the outline colour.
    CDADC outlined(40, 40, kGround);
    DrawSpiralShape(outlined.m_pDC, 20, 20, kFill, kEdge, true, 10, SPIRAL_DIAMOND);
    // The diamond's right corner at 20 + 10 = 30 is drawn in the edge colour.
    EXPECT_EQ(outlined.GetPixelClamped(30, 20), kEdge);
    EXPECT_EQ(outlined.GetPixelClamped(20, 20), kFill);

    // A radius of 0 draws nothing, and a mixed shape then draws no number.
    SeedRandom(3);
    const int next = NextRandom();
    SeedRandom(3);
    CDADC none(40, 40, kGround);
    DrawSpiralShape(none.m_pDC, 20, 20, kFill, kEdge, true, 0, SPIRAL_MIXED);
    EXPECT_EQ(NextRandom(), next);
    EXPECT_EQ(CountCanvasColour(none, kGround), 1600);
}

TEST_F(SpiralizeTest, EveryArmStartsAtTheCentreAndTinyShapesLeaveTheBackground)
{
    CSpiralize spiral;
    spiral.m_bOutlines = false;
    spiral.m_iNumShapesPerArm = 1;  // only the shapes at the centre
    spiral.m_eShape = SPIRAL_DISK;
    const CDADC picture(100, 60, kFill);
    // At scale 2 the output is 200 x 120. A disk covers its centre (100, 60) while (10, 10) shows
    // the ground, and with outlines off every pixel is one of the two colours.
    const AppliedEffect centre(spiral, picture, 2);
    ASSERT_TRUE(centre.ok);
    EXPECT_EQ(centre.At(100, 60), kFill);
    EXPECT_EQ(centre.At(10, 10), kGround);
    EXPECT_EQ(CountCanvasColour(centre.filter, kFill) + CountCanvasColour(centre.filter, kGround), 200 * 120);

    // A shape 1 % of a 10 x 6 canvas's diagonal is 0 pixels wide.
    spiral.m_iNumShapesPerArm = 75;
    spiral.m_ShapeDiam = 1.0;
    const AppliedEffect tiny(spiral, CDADC(10, 6, kFill));
    ASSERT_TRUE(tiny.ok);
    // All 60 pixels of the 10 x 6 output keep the ground colour.
    EXPECT_EQ(CountCanvasColour(tiny.filter, kGround), 60);
}

TEST_F(SpiralizeTest, TheShapeReportsTheDialogsRangeAndAStoredNoneStillReads)
{
    CSpiralize spiral;
    SettingInfo shape;
    // This scans every setting for the m_eShape key, checking info.key for null before comparing.
    for (int i = 0; i < spiral.GetSettingCount(); ++i) {
        const SettingInfo info = spiral.GetSettingInfo(i);
        if (info.key && std::string(info.key) == "m_eShape")
            shape = info;
    }
    ASSERT_TRUE(shape.ranged);
    // The reported range runs from square to mixed and leaves out SPIRAL_NONE, yet a stored NONE
    // must still read back unchanged.
    EXPECT_EQ(shape.min, SPIRAL_SQUARE);
    EXPECT_EQ(shape.max, SPIRAL_MIXED);

    spiral.m_eShape = SPIRAL_NONE;
    const std::string text = SettingsText(spiral);
    CSpiralize read;
    EXPECT_EQ(ReadSettings(read, text), 0u);
    EXPECT_EQ(read.m_eShape, SPIRAL_NONE);
}

TEST_F(SpiralizeTest, ShapeNoneDrawsSquares)
{
    CSpiralize none, square;
    none.m_eShape = SPIRAL_NONE;
    square.m_eShape = SPIRAL_SQUARE;
    CDADC picture(120, 80, RGB(0, 0, 0));
    picture.m_pDC->FillSolidRect(0, 0, 60, 80, kFill);
    const AppliedEffect a(none, picture);
    const AppliedEffect b(square, picture);
    // Equal checksums show that SPIRAL_NONE draws exactly what squares draw.
    EXPECT_EQ(PictureChecksum(a.filter), PictureChecksum(b.filter));
}
