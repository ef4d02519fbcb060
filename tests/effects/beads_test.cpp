#include <gtest/gtest.h>

#include "effects/Beads.h"
#include "imaging/DADC.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinned = PinReferencePicture(CBeads::kType, 0x5d24e040401b1243, 0xd9fb0b274f7ff883);

constexpr COLORREF kRed = RGB(200, 20, 20);

}  // namespace

TEST(Beads, BeadsTakeTheCentreColourAndTheBackgroundShowsInTheCorners)
{
    MessageRecorder boxes;
    CBeads beads;
    beads.m_iNumXBeads = 10;  // tiles of 20 x 20 on 200 x 120
    const CDADC picture(200, 120, kRed);
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        beads.m_eHiliteDir = 0;
        const AppliedEffect plain(beads, picture, scale);
        ASSERT_TRUE(plain.ok);
        EXPECT_EQ(plain.At(30 * scale, 30 * scale), kRed);
        EXPECT_EQ(plain.At(20 * scale, 20 * scale), RGB(255, 255, 255)) << "the design shows between the beads";

        // Lit from the right: the disc stack shifts right of the centre and
        // its middle is nearly white; the left of the bead keeps its colour.
        beads.m_eHiliteDir = 4;
        const AppliedEffect lit(beads, picture, scale);
        const COLORREF hot = lit.At(35 * scale, 30 * scale);
        EXPECT_GT(GetGValue(hot), 150);
        EXPECT_EQ(lit.At(24 * scale, 30 * scale), kRed);
    }
}
