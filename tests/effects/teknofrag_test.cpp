/*
 * Renders the TeknoFrag effect on a flat-coloured picture and checks every drawn pixel. Each must
 * have the picture's colour or, with both fixed-colour flags set, the fixed colour, within one
 * step per channel.
 */
#include <gtest/gtest.h>

#include "effects/TeknoFrag.h"
#include "imaging/DADC.h"
#include "imaging/Random.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinned = PinReferencePicture(CTeknoFrag::kType, 0x5be06a2b1a376e4a, 0xd4ddc4681c89961e);

}  // namespace

TEST(TeknoFrag, TrianglesTakeTheirColoursFromThePictureOrTheFixedColours)
{
    MessageRecorder boxes;
    const COLORREF paint = RGB(40, 160, 200);
    const COLORREF fixed = RGB(250, 200, 10);
    const CDADC picture(80, 60, paint);
    struct Case {
        bool fixedColours;
        COLORREF expected;
    } cases[] = {{false, paint}, {true, fixed}};
    for (const Case& c : cases) {
        CTeknoFrag tekno;
        // Sharp and blunt triangles share one flag setting and one fixed colour, so a single
        // expected colour holds for both.
        tekno.m_bSharpIsCol = tekno.m_bBluntIsCol = c.fixedColours;
        tekno.m_colSharp = tekno.m_colBlunt = fixed;
        tekno.m_iNumTrigs = 300;
        for (int scale : {1, 2}) {
            SCOPED_TRACE(testing::Message() << "fixed " << c.fixedColours << " scale " << scale);
            // Reseeding before each scale gives every render the same random draws.
            SeedRandom(21);
            const AppliedEffect applied(tekno, picture, scale, RGB(1, 2, 3));
            ASSERT_TRUE(applied.ok);
            // The default background is flat black; triangles of two equal
            // colours shade and outline in that colour alone (the mix of
            // the discs truncates by up to one).
            int drawn = 0;
            for (int y = 0; y < 60 * scale; ++y)
                for (int x = 0; x < 80 * scale; ++x) {
                    const COLORREF p = applied.At(x, y);
                    if (p == RGB(0, 0, 0))
                        continue;
                    ++drawn;
                    ASSERT_NEAR(GetRValue(p), GetRValue(c.expected), 1) << x << "," << y;
                    ASSERT_NEAR(GetGValue(p), GetGValue(c.expected), 1) << x << "," << y;
                    ASSERT_NEAR(GetBValue(p), GetBValue(c.expected), 1) << x << "," << y;
                }
            // More than a quarter of the scaled canvas must be covered by non-black pixels.
            EXPECT_GT(drawn, 60 * 80 * scale * scale / 4);
        }
    }
}
