#include <gtest/gtest.h>

#include "effects/Braque.h"
#include "imaging/DADC.h"
#include "imaging/Random.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinned = PinReferencePicture(CBraque::kType, 0xe11a4ba35a644628, 0x968c13c36b2abaad);

}  // namespace

TEST(Braque, TurnedPatchesFitTheirTurnedQuadsExactly)
{
    MessageRecorder boxes;
    const COLORREF paint = RGB(60, 170, 90);
    const CDADC picture(120, 90, paint);
    CBraque braque;
    braque.m_Bkg.m_eImageType = CBkg::kImage;
    braque.m_QuadWobblePcent = 0.0;  // quads stay inside the picture
    braque.m_ShadePcent = 0.0;       // no glow
    braque.m_LineWidthPcent = 0.0;   // no outline
    braque.m_ColorWobblePcent = 0.0;
    braque.m_BaseColor = RGB(250, 0, 250);
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        SeedRandom(17);
        const AppliedEffect applied(braque, picture, scale, RGB(1, 2, 3));
        ASSERT_TRUE(applied.ok);
        // The toned ground and the picture in the patches, softened only
        // along the turned patches' borders; a patch turned the other way
        // than its quad would show whole purple corners.
        int purple = 0, painted = 0;
        for (int y = 0; y < 90 * scale; ++y)
            for (int x = 0; x < 120 * scale; ++x) {
                const COLORREF c = applied.At(x, y);
                purple += GetRValue(c) > 150 && GetBValue(c) > 150 ? 1 : 0;
                painted += c == paint ? 1 : 0;
            }
        EXPECT_LT(purple, 4 * scale);
        EXPECT_GT(painted, 90 * 120 * scale * scale / 4);
    }
}
