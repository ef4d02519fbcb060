#include <gtest/gtest.h>

#include "effects/WarpPrint.h"
#include "imaging/DADC.h"
#include "imaging/Progress.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"

namespace {

const bool gPinned = PinReferencePicture(CWarpPrint::kType, 0xd8218f30d7d88292, 0x3f05b1d3598be372);

}  // namespace

// A colour as far from two entries takes the lower one.
TEST(WarpPrintTest, TiesTakeTheLowerEntry)
{
    CWarpPrint effect;
    effect.m_iNumWarpLines = 0;
    for (COLORREF& c : effect.m_Palette)
        c = RGB(255, 255, 255);
    effect.m_Palette[3] = RGB(100, 0, 0);
    effect.m_Palette[7] = RGB(0, 0, 100);
    CDADC picture(9, 9, RGB(50, 50, 50));  // |dR| + 2|dG| + |dB| is 200 to both
    const AppliedEffect applied(effect, picture, 1);
    ASSERT_TRUE(applied.ok);
    EXPECT_EQ(applied.At(1, 2) & 0xFFFFFF, RGB(100, 0, 0));  // between the weft dots
}

// A stop in the print phase ends the render with false.
TEST(WarpPrintTest, AStopFailsTheRender)
{
    CWarpPrint effect;
    bAbort = 1;
    const AppliedEffect applied(effect, CDADC(20, 20, RGB(10, 10, 10)), 2);
    bAbort = 0;
    EXPECT_FALSE(applied.ok);
}
