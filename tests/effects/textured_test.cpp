#include <gtest/gtest.h>

#include <cstring>

#include "SourceDirs.h"
#include "effects/Textured.h"
#include "imaging/AppServices.h"
#include "imaging/DADC.h"
#include "imaging/Logger.h"
#include "imaging/Utils.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

// The effect tests of this program draw the texture effects with the
// textures the program ships (set once the program runs: the services are
// made during static initialisation too).
class ShippedTextures : public testing::Environment {
public:
    void SetUp() override
    {
        if (AppServices().m_csTextureDir.empty())
            AppServices().m_csTextureDir = JoinPath(VARIST_SOURCE_DATA_DIR, "ReadOnlyData/Textures");
    }
};
testing::Environment* const gTextures = testing::AddGlobalTestEnvironment(new ShippedTextures);

const bool gPinned = PinReferencePicture(CTextured::kType, 0x01085042d88bfc0e, 0xa77a6ac9da218617);

constexpr COLORREF kWhite = RGB(255, 255, 255);

}  // namespace

// Dark pixels take a crayon colour; with the threshold at 50 the lighter
// half of the intensities stays paper-white.
TEST(TexturedTest, LightAreasStayWhite)
{
    CDADC picture(20, 10, RGB(230, 230, 230));
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            picture.m_pDC->SetPixelV(x, y, RGB(20, 20, 20));
    CTextured effect;
    effect.m_iWhiteThreshPcent = 50;
    const AppliedEffect applied(effect, picture, 2);
    ASSERT_TRUE(applied.ok);
    EXPECT_EQ(applied.At(30, 10) & 0xFFFFFF, kWhite);
    EXPECT_NE(applied.At(5, 10) & 0xFFFFFF, kWhite);
}

// A texture name from a preset is used only as a plain name of the texture
// folder: another is replaced by the default, with one message.
TEST(TexturedTest, ATextureNameFromAPresetStaysInTheTextureFolder)
{
    CTextured written;
    std::strcpy(written.m_szTexture, "Texture-2");
    const std::string lines = SettingsText(written);
    ASSERT_NE(lines.find("m_szTexture=Texture-2\n"), std::string::npos);
    // Names too long for a file are replaced too, however long: never cut
    // to what fits (which could make a plain name of another file).
    const std::string longest(kMaxTextureNameLength, 'A');
    const struct {
        std::string name;
        std::string kept;
    } cases[] = {
        {"Texture-3", "Texture-3"},          {"../../../etc/passwd", "Texture-1"}, {"/etc/passwd", "Texture-1"},
        {"..", "Texture-1"},                 {"sub/Texture-2", "Texture-1"},       {"C:Texture-2", "Texture-1"},
        {"..\\Textures\\x", "Texture-1"},    {longest, longest},                   {longest + "A", "Texture-1"},
        {std::string(300, 'A') + "/x", "Texture-1"}, {std::string(10000, 'A'), "Texture-1"},
    };
    for (const auto& c : cases) {
        MessageRecorder boxes;
        std::string text = lines;
        text.replace(text.find("Texture-2"), 9, c.name);
        CTextured read;
        EXPECT_EQ(ReadSettings(read, text), 0u) << c.name.size();
        EXPECT_EQ(read.m_szTexture, c.kept);
        EXPECT_EQ(boxes.messages.size(), c.name == c.kept ? 0u : 1u) << c.name.size();
    }
}

// A texture that cannot be loaded fails the render with a message for the
// user (a name set in code is not used as a path either).
TEST(TexturedTest, AMissingTextureFailsWithAMessage)
{
    for (const char* name : {"No-Such-Texture", "../Textures/Texture-1"}) {
        MessageRecorder boxes;
        CTextured effect;
        std::strcpy(effect.m_szTexture, name);
        const AppliedEffect applied(effect, CDADC(8, 8, RGB(0, 0, 0)), 1);
        EXPECT_FALSE(applied.ok) << name;
        EXPECT_TRUE(gLogger.HasPendingError()) << name;
        EXPECT_NE(gLogger.GetPendingError().find(name), std::string::npos);
        gLogger.Reset();
    }
}
