// Every effect's defaults make a picture that shows: on the photo-like
// picture, at 1x and 2x, the picture the user gets (the effect applied, then
// reduced and mixed) holds more than one colour and a tonal spread above a
// small floor. Several effects draw in two colours on purpose, so the floor
// asks for no more colours than that. An effect whose defaults make a plain
// picture on purpose says why in its class (kPlainAtDefaults), and is then
// held to being plain, so that the fact cannot go stale.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/FilterFactory.h"
#include "imaging/DADC.h"
#include "support/EffectCatalogueSupport.h"

namespace {

const SIZE kPictureSize(320, 240);
constexpr int kSeed = 4242;
// The least standard deviation, in levels of 0..255, of the picture's most
// varied channel.
constexpr double kMinSpread = 2.0;

struct PictureFacts {
    size_t colours = 0;
    double spread = 0.0;  // standard deviation of the most varied channel
};

PictureFacts FactsOf(const CDADC& canvas)
{
    std::vector<std::uint32_t> colours;
    colours.reserve(static_cast<size_t>(canvas.Width()) * canvas.Height());
    double sum[3] = {}, squares[3] = {};
    for (int y = 0; y < canvas.Height(); ++y) {
        const BYTE* p = canvas.Row(y);
        for (int x = 0; x < canvas.Width(); ++x, p += 3) {
            colours.push_back(p[0] | p[1] << 8 | p[2] << 16);
            for (int c = 0; c < 3; ++c) {
                sum[c] += p[c];
                squares[c] += p[c] * p[c];
            }
        }
    }
    std::sort(colours.begin(), colours.end());
    PictureFacts facts;
    facts.colours = static_cast<size_t>(std::unique(colours.begin(), colours.end()) - colours.begin());
    const double n = static_cast<double>(colours.size());
    for (int c = 0; c < 3; ++c) {
        const double mean = sum[c] / n;
        facts.spread = std::max(facts.spread, std::sqrt(std::max(0.0, squares[c] / n - mean * mean)));
    }
    return facts;
}

// The type's picture at its defaults as the user gets it at the scale.
PictureFacts RenderAtDefaults(int type, int scale, bool* ok)
{
    CDADC picture(kPictureSize);
    *ok = RenderUsersPicture(SpecOf(type, kSeed, kPictureSize), scale, &picture);
    return FactsOf(picture);
}

class CatalogueDefaultsPicture : public EachEffectOnPhotoLike {};

}  // namespace

TEST_P(CatalogueDefaultsPicture, ShowsMoreThanOnePlainColourAtEveryScale)
{
    const char* plainBecause = FindFilterClassInfo(GetParam())->szPlainAtDefaults;
    for (int scale : {1, 2}) {
        SCOPED_TRACE("scale " + std::to_string(scale));
        bool ok = false;
        const PictureFacts facts = RenderAtDefaults(GetParam(), scale, &ok);
        ASSERT_TRUE(ok);
        const bool shows = facts.colours > 1 && facts.spread >= kMinSpread;
        if (plainBecause)
            EXPECT_FALSE(shows) << "declared plain (" << plainBecause << ") but shows " << facts.colours
                                << " colours, spread " << facts.spread;
        else
            EXPECT_TRUE(shows) << facts.colours << " colours, spread " << facts.spread;
    }
    EXPECT_TRUE(boxes.messages.empty()) << boxes.messages.front().text;
}

INSTANTIATE_TEST_SUITE_P(Built, CatalogueDefaultsPicture, ::testing::ValuesIn(BuiltEffectTypes()), EffectTestName);
