// Primitive Art: the shape's list texts, and links only over the bright
// part of the picture.
#include <gtest/gtest.h>

#include "effects/Primitive.h"
#include "engine/helpers/ForceField.h"
#include "imaging/DadcPool.h"
#include "imaging/Progress.h"
#include "support/ColourCount.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

// Runs once at program start, before any test.
const bool gPinned = PinReferencePicture(CPrimitive::kType, 0x19dc58f0edd7b97e, 0x907e3cee4211a153);

class PrimitiveTest : public ::testing::Test {
protected:
    PrimitiveTest() { bAbort = 0; }
    ~PrimitiveTest() override
    {
        // The destructor clears the stop flag and checks that no pooled force field or DADC is
        // left in use.
        bAbort = 0;
        EXPECT_EQ(GetForceFieldPool().CountInUse(), 0);
        EXPECT_EQ(GetDadcPool().CountInUse(), 0);
    }
    MessageRecorder boxes;
};

}  // namespace

TEST_F(PrimitiveTest, ShapesTravelAsTheirListTexts)
{
    struct Case {
        int shape;
        const char* text;
        int readBack;
    };
    // The shape value 3 is written as "NONE", and reading that text gives PRIM_SHAPE_NONE, so 3
    // does not come back as itself.
    const Case cases[] = {
        {PRIM_SHAPE_NONE, "NONE", PRIM_SHAPE_NONE},         {PRIM_SHAPE_SQUARE, "SQUARE", PRIM_SHAPE_SQUARE},
        {PRIM_SHAPE_CIRCLE, "CIRCLE", PRIM_SHAPE_CIRCLE},   {PRIM_SHAPE_TRIANGLE, "TRIANGLE", PRIM_SHAPE_TRIANGLE},
        {3, "NONE", PRIM_SHAPE_NONE},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(CPrimitive::GetShapeText(c.shape), c.text);
        EXPECT_EQ(CPrimitive::GetShapeFromText(c.text), c.readBack);
    }
    // Reading ignores case, and any unknown text, including an empty one, reads as the circle.
    EXPECT_EQ(CPrimitive::GetShapeFromText("triangle"), PRIM_SHAPE_TRIANGLE);
    EXPECT_EQ(CPrimitive::GetShapeFromText("Blob"), PRIM_SHAPE_CIRCLE);
    EXPECT_EQ(CPrimitive::GetShapeFromText(""), PRIM_SHAPE_CIRCLE);
}

TEST_F(PrimitiveTest, TheNetworkLiesOnTheBrightPart)
{
    CPrimitive effect;
    effect.m_colLine = RGB(250, 240, 10);
    effect.m_colBkg = RGB(40, 40, 40);
    CDADC picture(300, 200, RGB(0, 0, 0));
    // FillSolidRect takes x, y, width, height here: the right half from x 150 is white and the
    // left half stays black.
    picture.m_pDC->FillSolidRect(150, 0, 150, 200, RGB(255, 255, 255));
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        const AppliedEffect applied(effect, picture, scale);
        ASSERT_TRUE(applied.ok);
        // The first count covers only columns 0 to 100 * scale, well clear of the border at 150 *
        // scale, so lines stopping near the border do not count against it.
        EXPECT_EQ(CountColour(applied.filter, 0, 100 * scale, effect.m_colLine), 0);
        EXPECT_GT(CountColour(applied.filter, 150 * scale, 300 * scale, effect.m_colLine), 100);
    }
}
