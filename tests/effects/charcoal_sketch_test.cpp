#include <gtest/gtest.h>

#include <cstring>

#include "effects/CharcoalSketch.h"
#include "engine/helpers/Textures.h"
#include "imaging/DADC.h"
#include "imaging/DadcPool.h"
#include "imaging/Logger.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

// The shipped textures are found through textured_test.cpp's environment.

namespace {

const bool gPinned = PinReferencePicture(CCharcoalSketch::kType, 0xf3af6823402bfca2, 0x9c36db9f2c5baba7);

constexpr COLORREF kWhite = RGB(255, 255, 255);

// Left half white, right half black.
CDADC HalfDark()
{
    CDADC picture(16, 8, kWhite);
    for (int y = 0; y < 8; ++y)
        for (int x = 8; x < 16; ++x)
            picture.m_pDC->SetPixelV(x, y, RGB(0, 0, 0));
    return picture;
}

}  // namespace

// Equal thresholds give a two-tone sketch: white paper where the picture is
// light, the untouched texture where it is dark (nothing of the picture is
// mixed in at 0 percent).
TEST(CharcoalSketchTest, EqualThresholdsGiveWhitePaperAndTheFullTexture)
{
    CCharcoalSketch effect;
    effect.m_iWhiteThreshPcent = 50;
    effect.m_iBlackThreshPcent = 50;
    effect.m_iBkgForcePcent = 0;
    const AppliedEffect applied(effect, HalfDark(), 2);
    ASSERT_TRUE(applied.ok);
    const SIZE size(32, 16);
    CDADC* texture = MakeTiledTexture(CCharcoalSketch::kDefaultTexture, &size, 2);
    ASSERT_NE(texture, nullptr);
    for (int y = 0; y < 16; ++y) {
        EXPECT_EQ(applied.At(3, y) & 0xFFFFFF, kWhite);
        EXPECT_EQ(applied.At(17 + y % 8, y) & 0xFFFFFF, texture->GetPixelClamped(17 + y % 8, y) & 0xFFFFFF);
    }
    GetDadcPool().ReleaseDADC(texture);
}

// A missing texture fails the render with a message for the user.
TEST(CharcoalSketchTest, AMissingTextureFailsWithAMessage)
{
    CCharcoalSketch effect;
    std::strcpy(effect.m_szTexture, "Charcoal-Type-IX");
    const AppliedEffect applied(effect, HalfDark(), 1);
    EXPECT_FALSE(applied.ok);
    EXPECT_NE(gLogger.GetPendingError().find("Charcoal-Type-IX"), std::string::npos);
    gLogger.Reset();
}
