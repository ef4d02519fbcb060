#include <gtest/gtest.h>

#include <string>

#include "effects/BathGlass.h"
#include "imaging/Progress.h"
#include "support/EffectTestSupport.h"
#include "support/ImageTestSupport.h"
#include "support/TestSupport.h"
#include "support/ReferencePictures.h"

namespace {

const bool gPinned = PinReferencePicture(CBathGlass::kType, 0xaebf51a876073564, 0x852ece487d2552ef);

class BathGlassTest : public ::testing::Test {
protected:
    BathGlassTest() { bAbort = 0; }
    MessageRecorder boxes;
};

}  // namespace

TEST_F(BathGlassTest, EachRibRunsThroughOneSinePeriod)
{
    // Ribs of 5 pixels: a quarter period per pixel.
    const int shifts[] = {0, 5, 0, -5, 0};
    for (int v = 0; v < 15; ++v)
        EXPECT_EQ(CBathGlass::RibShift(v, 5), shifts[v % 5]) << v;
    EXPECT_EQ(CBathGlass::RibShift(3, 9), 6);  // trunc(9 sin(3/8 turn)) = trunc(6.36)
    // Ribs too narrow for a wave shift nothing.
    for (int rib : {1, 0, -3})
        EXPECT_EQ(CBathGlass::RibShift(7, rib), 0) << rib;
}

TEST_F(BathGlassTest, TheGlassTypeSaysWhichWayPixelsShiftAndTheBorderHoldsThem)
{
    CDADC picture(SIZE(20, 15));  // diagonal 25: ribs of 5 pixels at 20 percent
    PaintDistinct(picture);
    const struct {
        int type;
        bool columns, rows;
    } cases[] = {
        {GLASS_HORIZONTAL, false, true},
        {GLASS_VERTICAL, true, false},
        {GLASS_SQUARE, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        CBathGlass glass;
        glass.m_FeatureSizePcent = 20.0;
        glass.m_eGlassType = c.type;
        const AppliedEffect applied(glass, picture);
        ASSERT_TRUE(applied.ok);
        for (int y = 0; y < 15; ++y)
            for (int x = 0; x < 20; ++x) {
                const int sx = std::clamp(x + (c.columns ? CBathGlass::RibShift(x, 5) : 0), 0, 19);
                const int sy = std::clamp(y + (c.rows ? CBathGlass::RibShift(y, 5) : 0), 0, 14);
                ASSERT_EQ(applied.At(x, y), picture.GetPixelClamped(sx, sy)) << x << "," << y;
            }
        // Row 11 would take row 16 and row 13 row 8: the first is held at the
        // bottom row.
        if (c.rows) {
            EXPECT_EQ(applied.At(0, 11), picture.GetPixelClamped(0, 14));
            EXPECT_EQ(applied.At(0, 13), picture.GetPixelClamped(0, 8));
        }
    }
}
