// Emboss: each light's map laid over the background, the lights mixed, the
// widths kept within what the filter takes, and the optional background
// lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/Emboss.h"
#include "engine/helpers/ForceField.h"
#include "imaging/ColorHelpers.h"
#include "imaging/HsvColor.h"
#include "imaging/Progress.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinned = PinReferencePicture(CEmboss::kType, 0x0f60e82852be47f5, 0x6513528b25e78543);

class EmbossTest : public ::testing::Test {
protected:
    EmbossTest() { bAbort = 0; }
    // Each light's map borrows a force field, and every buffer must be back in the pool by the end
    // of each test.
    ~EmbossTest() override
    {
        bAbort = 0;
        EXPECT_EQ(GetForceFieldPool().CountInUse(), 0);
    }
    MessageRecorder boxes;
};

CDADC Photo()
{
    CDADC picture(SIZE(40, 30));
    PaintPhotoLike(picture);
    return picture;
}

// The light's map, made here from the ramp the light stands for.
std::vector<BYTE> LightMap(const CDADC& picture, std::vector<signed char> ramp, bool upright)
{
    const CHsvColor plain;
    BYTE* field = CreateForceField(&picture, &plain);
    const SIZE size = picture.GetSize();
    std::vector<BYTE> map(static_cast<size_t>(size.cx) * size.cy);
    const int n = static_cast<int>(ramp.size());
    // Upright lights use the ramp as a single column, the others as a single row. A width of w
    // gives 2w + 1 taps, such as 5 for a width of 2.
    ApplyFFFilter(map.data(), field, &size, ramp.data(), upright ? SIZE(1, n) : SIZE(n, 1));
    GetForceFieldPool().ReleaseForceFieldRam(&field);
    return map;
}

}  // namespace

TEST_F(EmbossTest, OneLightLaysItsColourOverTheBackgroundByItsMap)
{
    const CDADC picture = Photo();
    const struct {
        int dir1, dir2;
        std::vector<signed char> ramp;
        bool upright;
    } cases[] = {
        {CEmboss::kUp, CEmboss::kNone, {2, 1, 0, -1, -2}, true},
        {CEmboss::kNone, CEmboss::kRight, {-2, -1, 0, 1, 2}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dir1 * 10 + c.dir2);
        CEmboss emboss;  // the design: flat black
        emboss.m_eLightDir1 = c.dir1;
        emboss.m_eLightDir2 = c.dir2;
        emboss.m_iEmbossWidth1 = emboss.m_iEmbossWidth2 = 2;
        // A white light over the flat black design turns each pixel into the grey of its map
        // value.
        emboss.m_colEmboss1 = emboss.m_colEmboss2 = RGB(255, 255, 255);
        const std::vector<BYTE> map = LightMap(picture, c.ramp, c.upright);
        for (int scale : {1, 2}) {
            const AppliedEffect applied(emboss, picture, scale);
            ASSERT_TRUE(applied.ok);
            for (int y = 0; y < 30; ++y)
                for (int x = 0; x < 40; ++x) {
                    const BYTE v = map[static_cast<size_t>(y) * 40 + x];
                    // The bottom-right pixel of each block is compared, so the whole scaled block
                    // is covered.
                    ASSERT_EQ(applied.At(scale * x + scale - 1, scale * y + scale - 1), RGB(v, v, v)) << x << "," << y;
                }
        }
    }
}

TEST_F(EmbossTest, TwoLightsMixByTheirStrengths)
{
    const CDADC picture = Photo();
    CEmboss emboss;
    emboss.m_iEmbossWidth1 = emboss.m_iEmbossWidth2 = 1;
    emboss.m_eLightDir1 = CEmboss::kUp;
    emboss.m_eLightDir2 = CEmboss::kLeft;
    const std::vector<BYTE> up = LightMap(picture, {1, 0, -1}, true);
    const std::vector<BYTE> left = LightMap(picture, {1, 0, -1}, false);
    const AppliedEffect applied(emboss, picture, 1);
    ASSERT_TRUE(applied.ok);
    const COLORREF black = RGB(0, 0, 0);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            const int p = up[static_cast<size_t>(y) * 40 + x];
            const int q = left[static_cast<size_t>(y) * 40 + x];
            // Each light's colour is first faded toward black by its own map value.
            const COLORREF c1 = MixColors(p / 255.0, emboss.m_colEmboss1, black);
            const COLORREF c2 = MixColors(q / 255.0, emboss.m_colEmboss2, black);
            // The two lights then mix by p / (p + q). For example, p = 51 and q = 204 give the
            // first light a weight of 0.2. When both values are 0 the first result, black, is
            // kept.
            const COLORREF expected = p + q > 0 ? MixColors(static_cast<double>(p) / (p + q), c1, c2) : c1;
            ASSERT_EQ(applied.At(x, y), expected) << x << "," << y;
        }
}

TEST_F(EmbossTest, NoLightLeavesTheBackgroundAndTooWideARampIsNoStop)
{
    const CDADC picture = Photo();
    CEmboss emboss;
    emboss.m_Bkg.m_Col1 = RGB(1, 2, 3);
    emboss.m_eLightDir1 = emboss.m_eLightDir2 = CEmboss::kNone;
    const AppliedEffect dark(emboss, picture, 2);
    EXPECT_TRUE(dark.ok);
    // With no light the pixel in the middle of the 2x output keeps the background colour.
    EXPECT_EQ(dark.At(40, 30), RGB(1, 2, 3));

    // A width of 17 would ask the filter for a mask of 35 values.
    emboss.m_eLightDir1 = CEmboss::kDown;
    // A width of 17 does not raise a stop and gives the same picture as a width of 10.
    emboss.m_iEmbossWidth1 = 17;
    const AppliedEffect wide(emboss, picture, 1);
    EXPECT_TRUE(wide.ok);
    EXPECT_EQ(bAbort, 0);
    CEmboss ten = emboss;
    ten.m_iEmbossWidth1 = 10;
    EXPECT_EQ(PictureChecksum(wide.filter), PictureChecksum(AppliedEffect(ten, picture, 1).filter));
}

TEST_F(EmbossTest, TheBackgroundLinesComeLastAndMayBeMissing)
{
    CEmboss emboss;
    emboss.m_Bkg.m_Col1 = RGB(9, 9, 9);
    const std::string text = SettingsText(emboss);
    // The light fields come first at their defaults, followed by the background lines.
    EXPECT_EQ(text.rfind("m_colEmboss1=000 000 255\nm_colEmboss2=000 255 000\nm_eLightDir1=1\nm_eLightDir2=2\n"
                         "m_iEmbossWidth1=5\nm_iEmbossWidth2=5\nBKG_Geom=",
                         0),
              0u)
        << text;
    CEmboss read;
    // Reading the written text back must give an effect equal to the one written.
    EXPECT_EQ(ReadSettings(read, text), 0u);
    EXPECT_TRUE(read.IsEqual(&emboss));

    // Without its lines the background stays at its default.
    const std::string older = text.substr(0, text.find("BKG_Geom"));
    CEmboss fresh;
    EXPECT_EQ(ReadSettings(fresh, older), 0u);
    // Reading text without background lines leaves the background at its default while the other
    // fields are still read.
    EXPECT_EQ(fresh.m_Bkg, CBkg());
    EXPECT_EQ(fresh.m_iEmbossWidth2, 5);
}
