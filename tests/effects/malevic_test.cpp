#include <gtest/gtest.h>

#include "effects/Malevic.h"
#include "imaging/DADC.h"
#include "support/EffectTestSupport.h"
#include "support/PhotoLike.h"
#include "support/ReferencePictures.h"

namespace {

const bool gPinned = PinReferencePicture(CMalevic::kType, 0xcbd31d113a60c213, 0x052356579c29775b);

}  // namespace

// The line "m_RadiusVar" carries the area size; the variation, the number of
// dabs and the background follow on lines of their own, and a preset without
// them leaves them as they were.
TEST(MalevicTest, TheRadiusVarLineCarriesTheAreaSize)
{
    CMalevic effect;
    effect.m_RadiusPcent = 7.5;
    effect.m_RadiusVar = 0.25;
    effect.m_iNumDabs = 500;
    effect.m_Bkg.m_eImageType = CBkg::kImage;
    const std::string text = SettingsText(effect);
    EXPECT_NE(text.find("m_RadiusVar=          7.500000000000"), std::string::npos) << text;

    CMalevic back;
    EXPECT_EQ(ReadSettings(back, text), 0u);
    EXPECT_TRUE(back.IsEqual(&effect));

    CMalevic old;
    old.m_RadiusVar = 0.75;
    const std::string withoutOptional = text.substr(0, text.find("m_RadiusVariation"));
    EXPECT_EQ(ReadSettings(old, withoutOptional), 0u);
    EXPECT_DOUBLE_EQ(old.m_RadiusPcent, 7.5);
    EXPECT_DOUBLE_EQ(old.m_RadiusVar, 0.75);
    EXPECT_EQ(old.m_iNumDabs, 10000);
    EXPECT_EQ(old.m_Bkg.m_eImageType, CBkg::kDesign);
}

// Every dab takes a colour of its area's palette (slightly varied); points
// outside every area keep the background, at 1x and 2x.
TEST(MalevicTest, DabsTakeThePaletteAndTheRestKeepsTheBackground)
{
    constexpr COLORREF kBackground = RGB(1, 2, 3);
    CMalevic effect;
    for (COLORREF& c : effect.m_Palette)
        c = RGB(0, 200, 0);
    effect.m_Bkg.m_Col1 = kBackground;
    effect.m_Bkg.m_Col2 = kBackground;
    effect.m_iNumBoxes = 10;
    effect.m_RadiusPcent = 5.0;
    CDADC picture(SIZE(200, 150));
    PaintPhotoLike(picture);
    for (const int scale : {1, 2}) {
        const AppliedEffect applied(effect, picture, scale);
        ASSERT_TRUE(applied.ok);
        int background = 0;
        int painted = 0;
        for (int y = 0; y < 150 * scale; ++y) {
            for (int x = 0; x < 200 * scale; ++x) {
                const COLORREF c = applied.At(x, y) & 0xFFFFFF;
                if (c == kBackground) {
                    ++background;
                } else {
                    ++painted;
                    ASSERT_GT(GetGValue(c), GetRValue(c)) << x << "," << y;
                    ASSERT_GT(GetGValue(c), GetBValue(c)) << x << "," << y;
                }
            }
        }
        // Ten areas of 5 % of the diagonal cover part of the picture only.
        EXPECT_GT(painted, 100 * scale * scale) << scale;
        EXPECT_GT(background, 200 * 150 * scale * scale / 4) << scale;
    }
}
