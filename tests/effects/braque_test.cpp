#include <gtest/gtest.h>

#include <cstdint>

#include "effects/Braque.h"
#include "imaging/DADC.h"
#include "imaging/Random.h"
#include "support/EffectTestSupport.h"
#include "support/PhotoLike.h"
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

// The reference picture is too small for more than a ring or two of glow:
// deep glows, quads leaving the picture and outlines, pinned on a larger one.
TEST(Braque, DeepGlowsKeepTheirPictures)
{
    struct Case {
        int scale;
        double shade, wobble, lineWidth, quadSize;
        std::uint64_t checksum;
    };
    const Case cases[] = {
        {2, 15.0, 2.5, 0.5, 15.0, 0xe5e9b2eac8251887},
        {1, 15.0, 5.0, 1.0, 15.0, 0x2f4d8a02589d621b},
        {2, 15.0, 5.0, 1.0, 25.0, 0x8bf2f9d7ee8f573d},
        {2, 15.0, 0.0, 0.0, 5.0, 0xe5f13052a313c9fe},
        {1, 1.5, 5.0, 0.2, 25.0, 0x16697e1ee2296e22},
    };
    CDADC picture(SIZE(160, 120));
    PaintPhotoLike(picture);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << ", shade " << c.shade << ", quad " << c.quadSize);
        CBraque braque;
        braque.m_ShadePcent = c.shade;
        braque.m_QuadWobblePcent = c.wobble;
        braque.m_LineWidthPcent = c.lineWidth;
        braque.m_QuadSizePcent = c.quadSize;
        SeedRandom(4242);
        const AppliedEffect applied(braque, picture, c.scale);
        ASSERT_TRUE(applied.ok);
        EXPECT_EQ(PictureChecksum(applied.filter), c.checksum);
    }
}
