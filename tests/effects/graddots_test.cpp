// Graded Dots: dots only where the picture is bright, and the outline on
// the lower and right side of each change across the edge level.
#include <gtest/gtest.h>

#include "effects/Graddots.h"
#include "engine/helpers/ForceField.h"
#include "imaging/Progress.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinned = PinReferencePicture(CGraddots::kType, 0xe4bb33b7e24ea7a9, 0x97eeb636a78d5358);

class GraddotsTest : public ::testing::Test {
protected:
    GraddotsTest() { bAbort = 0; }
    ~GraddotsTest() override
    {
        bAbort = 0;
        EXPECT_EQ(GetForceFieldPool().CountInUse(), 0);
    }
    MessageRecorder boxes;
};

constexpr COLORREF kDesign = RGB(10, 20, 30);

// Black left of column 50, white from there.
CDADC HalfWhite()
{
    CDADC picture(100, 60, RGB(0, 0, 0));
    picture.m_pDC->FillSolidRect(RECT{50, 0, 100, 60}, RGB(255, 255, 255));
    return picture;
}

}  // namespace

TEST_F(GraddotsTest, DotsGrowWithBrightnessAndDarkAreasStayBare)
{
    CGraddots dots;
    dots.m_Bkg.m_Col1 = kDesign;
    dots.m_EdgeWidthPcen = 0.0;
    dots.m_DotDiamPcen = 5.0;  // R = 2.5 % of the diagonal: 2 pixels at 1x
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        const AppliedEffect applied(dots, HalfWhite(), scale);
        ASSERT_TRUE(applied.ok);
        int red = 0;
        for (int y = 0; y < 60 * scale; ++y)
            for (int x = 0; x < 100 * scale; ++x) {
                const COLORREF c = applied.At(x, y);
                if (x < 45 * scale)
                    ASSERT_EQ(c, kDesign) << x << "," << y;
                else
                    ASSERT_TRUE(c == kDesign || c == dots.m_colDot) << x << "," << y;
                red += c == dots.m_colDot;
            }
        EXPECT_GT(red, 1000 * scale * scale);
    }
}

TEST_F(GraddotsTest, TheOutlineFollowsTheChangeAtTheEdgeLevel)
{
    CGraddots dots;
    dots.m_Bkg.m_Col1 = kDesign;
    dots.m_DotDiamPcen = 0.05;    // no graded dots of a pixel or more
    dots.m_EdgeWidthPcen = 0.01;  // e = 0: single pixels
    for (int scale : {1, 2}) {
        const AppliedEffect applied(dots, HalfWhite(), scale);
        ASSERT_TRUE(applied.ok);
        for (int y = 0; y < 60 * scale; ++y)
            for (int x = 0; x < 100 * scale; ++x) {
                const bool outline = x == 50 * scale && y % scale == 0;
                ASSERT_EQ(applied.At(x, y), outline ? dots.m_colEdge : kDesign) << x << "," << y << " at " << scale;
            }
    }
    // Level 0: everything is light, there is no change to outline.
    dots.m_iEdge = 0;
    const AppliedEffect none(dots, HalfWhite(), 1);
    EXPECT_EQ(none.At(50, 30), kDesign);
}
