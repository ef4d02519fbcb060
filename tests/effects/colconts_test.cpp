// Colored Contours: where the contour lines fall, in which colour, how wide,
// and counts beyond the colours.
#include <gtest/gtest.h>

#include "effects/ColConts.h"
#include "engine/helpers/ForceField.h"
#include "imaging/Progress.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinned = PinReferencePicture(CColConts::kType, 0x8b05c0fee89d73e2, 0x4dd62fdbb5b47558);

class ColContsTest : public ::testing::Test {
protected:
    ColContsTest() { bAbort = 0; }
    ~ColContsTest() override
    {
        bAbort = 0;
        EXPECT_EQ(GetForceFieldPool().CountInUse(), 0);
    }
    MessageRecorder boxes;
};

constexpr COLORREF kDesign = RGB(10, 20, 30);

// Black left of column 20, then grey 100 up to column 40, white after.
CDADC Steps()
{
    CDADC picture(60, 20, RGB(0, 0, 0));
    picture.m_pDC->FillSolidRect(RECT{20, 0, 40, 20}, RGB(100, 100, 100));
    picture.m_pDC->FillSolidRect(RECT{40, 0, 60, 20}, RGB(255, 255, 255));
    return picture;
}

}  // namespace

TEST_F(ColContsTest, ThinLinesAreSinglePixelsOnTheLevelsBorders)
{
    CColConts contours;
    contours.m_Bkg.m_Col1 = kDesign;
    contours.m_EdgeWidthPcen = 0.025;  // r = 0
    // One contour: level 127, between the grey and the white.
    contours.m_iNumContours = 1;
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        const AppliedEffect applied(contours, Steps(), scale);
        ASSERT_TRUE(applied.ok);
        for (int y = 0; y < 20 * scale; ++y)
            for (int x = 0; x < 60 * scale; ++x) {
                const bool line = x == 40 * scale && y % scale == 0;
                ASSERT_EQ(applied.At(x, y), line ? contours.m_Colors[0] : kDesign) << x << "," << y;
            }
    }
    // Two contours (85 and 170): the first level's line falls between black
    // and grey, the second's between grey and white.
    contours.m_iNumContours = 2;
    const AppliedEffect two(contours, Steps(), 1);
    EXPECT_EQ(two.At(20, 5), contours.m_Colors[0]);
    EXPECT_EQ(two.At(40, 5), contours.m_Colors[1]);
    EXPECT_EQ(two.At(30, 5), kDesign);
}

TEST_F(ColContsTest, WideLinesAreDiscsAndAFlatPictureHasNone)
{
    CColConts contours;
    contours.m_Bkg.m_Col1 = kDesign;
    contours.m_iNumContours = 1;
    contours.m_EdgeWidthPcen = 2.5;  // r = 1 on the 63-pixel diagonal
    const AppliedEffect applied(contours, Steps(), 2);
    ASSERT_TRUE(applied.ok);
    EXPECT_EQ(applied.At(79, 20), contours.m_Colors[0]);
    EXPECT_EQ(applied.At(80, 20), contours.m_Colors[0]);
    EXPECT_EQ(applied.At(84, 20), kDesign);

    const AppliedEffect flat(contours, CDADC(30, 20, RGB(70, 70, 70)), 1);
    ASSERT_TRUE(flat.ok);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x)
            ASSERT_EQ(flat.At(x, y), kDesign);
}

TEST_F(ColContsTest, CountsBeyondTheColoursDrawTheEightThereAre)
{
    CColConts contours;
    contours.m_iNumContours = 8;
    const AppliedEffect eight(contours, Steps(), 1);
    for (int count : {9, 1000}) {
        contours.m_iNumContours = count;
        const AppliedEffect many(contours, Steps(), 1);
        ASSERT_TRUE(many.ok);
        EXPECT_EQ(PictureChecksum(many.filter), PictureChecksum(eight.filter)) << count;
    }
    contours.m_iNumContours = 0;
    EXPECT_TRUE(AppliedEffect(contours, Steps(), 1).ok);
}
