#include <gtest/gtest.h>

#include <string>

#include "effects/Malevic.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"

namespace {

const bool gPinned = PinReferencePicture(CMalevic::kType, 0xcbd31d113a60c213, 0x052356579c29775b);

}  // namespace

// The line "m_RadiusVar" carries the area size, as presets always had it;
// the variation, the dab count and the background follow on optional lines
// of their own, and a preset without them keeps the defaults.
TEST(MalevicTest, PresetsKeepTheSizeLineAndAddTheRest)
{
    CMalevic written;
    written.m_RadiusPcent = 7.5;
    written.m_RadiusVar = 0.25;
    written.m_iNumDabs = 2000;
    written.m_Bkg.m_eImageType = CBkg::kImage;
    const std::string text = SettingsText(written);
    EXPECT_NE(text.find("m_RadiusVar=          7.500000000000\n"), std::string::npos) << text;
    CMalevic read;
    EXPECT_EQ(ReadSettings(read, text), 0u);
    EXPECT_TRUE(read.IsEqual(&written));

    CMalevic older;
    EXPECT_EQ(ReadSettings(older, text.substr(0, text.find("m_RadiusVariation="))), 0u);
    EXPECT_DOUBLE_EQ(older.m_RadiusPcent, 7.5);
    EXPECT_DOUBLE_EQ(older.m_RadiusVar, 0.5);
    EXPECT_EQ(older.m_iNumDabs, 10000);
    EXPECT_EQ(older.m_Bkg.m_eImageType, CBkg::kDesign);
}

// The default palette is the 25 shared colours, then 39 blacks.
TEST(MalevicTest, TheDefaultPaletteEndsInBlack)
{
    const CMalevic effect;
    EXPECT_EQ(effect.m_Palette[7], RGB(255, 255, 255));
    EXPECT_EQ(effect.m_Palette[24], RGB(64, 0, 128));
    for (int i = 25; i < CMalevic::kPaletteSize; ++i)
        EXPECT_EQ(effect.m_Palette[i], RGB(0, 0, 0)) << i;
}
