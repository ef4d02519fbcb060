// No effect leaves a black line along an edge by accident: on the
// photo-like picture, at the defaults and at a few settings the program
// chooses, at 1x and 2x, no outermost row or column of the picture the user
// gets is black where the row or column inside it is lit, more than any
// line inside the picture is. A facet, fill or copy that stops short of the
// canvas's far edge shows as such a line; an effect that draws black lines
// of its own draws them inside the picture too. An effect whose black
// frame is its design says why in its class (kBlackFrame), and is then held
// to showing it, so that the fact cannot go stale.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/FilterFactory.h"
#include "imaging/DADC.h"
#include "support/EffectCatalogueSupport.h"

namespace {

const SIZE kPictureSize(320, 240);
constexpr int kSeed = 4242;
// The defaults (0), then settings the program chooses from these draws.
constexpr unsigned kSettingsDraws[] = {0, 11, 23, 37};
// A pixel brighter than this in any channel is lit: a shade that fades to
// black at the edge is no fault.
constexpr int kLit = 32;
// How much more of an edge line may be lone black, or how much darker than
// the line beside it may it be, than any line inside the picture.
constexpr double kMargin = 0.25;

// The rows, or the columns, of a picture.
struct Lines {
    const CDADC& picture;
    bool columns;
    int Count() const { return columns ? picture.Width() : picture.Height(); }
    int Length() const { return columns ? picture.Height() : picture.Width(); }
    const BYTE* Pixel(int line, int i) const
    {
        return columns ? picture.Row(i) + 3 * line : picture.Row(line) + 3 * i;
    }
};

// A line beside another: the share of the line that is black where the
// other is lit, and how much less of it is lit than of the other (1 when
// none of it is, 0 when as much or more is, or when the other is unlit).
struct LoneBlack {
    double share = 0.0;
    double drop = 0.0;
};

LoneBlack LoneBlackOf(const Lines& lines, int line, int beside)
{
    int lone = 0;
    int lit = 0;
    int litBeside = 0;
    for (int i = 0; i < lines.Length(); ++i) {
        const BYTE* p = lines.Pixel(line, i);
        const BYTE* q = lines.Pixel(beside, i);
        const bool isLit = std::max({p[0], p[1], p[2]}) > kLit;
        const bool besideLit = std::max({q[0], q[1], q[2]}) > kLit;
        lit += isLit;
        litBeside += besideLit;
        lone += p[0] == 0 && p[1] == 0 && p[2] == 0 && besideLit;
    }
    return {static_cast<double>(lone) / lines.Length(),
            litBeside ? std::max(0.0, 1.0 - static_cast<double>(lit) / litBeside) : 0.0};
}

// The edge lines (the first and the last of the rows or columns) that are
// lone black by more than the margin beyond any line inside, or lone black
// beyond any line inside and darker than the line beside it by more than
// the margin beyond any line inside is than its neighbours, named. The drop
// finds an edge that loses most of what the line beside it lights on a
// sparse picture on black (hairs, dots), where lines inside are often
// black beside lit pixels too.
std::string LoneBlackEdges(const Lines& lines)
{
    const int n = lines.Count();
    LoneBlack inside;
    for (int k = 1; k + 1 < n; ++k)
        for (int beside : {k - 1, k + 1}) {
            const LoneBlack lone = LoneBlackOf(lines, k, beside);
            inside.share = std::max(inside.share, lone.share);
            inside.drop = std::max(inside.drop, lone.drop);
        }
    std::string found;
    const struct {
        int line, beside;
        const char* name;
    } edges[] = {{0, 1, lines.columns ? "left column" : "top row"},
                 {n - 1, n - 2, lines.columns ? "right column" : "bottom row"}};
    for (const auto& edge : edges) {
        const LoneBlack lone = LoneBlackOf(lines, edge.line, edge.beside);
        if (lone.share > inside.share + kMargin || (lone.share > inside.share && lone.drop > inside.drop + kMargin))
            found += std::string(found.empty() ? "" : ", ") + edge.name + " " + std::to_string(lone.share) +
                     ", darker by " + std::to_string(lone.drop) + " (inside at most " + std::to_string(inside.share) +
                     ", darker by " + std::to_string(inside.drop) + ")";
    }
    return found;
}

class CatalogueEdgesPicture : public EachEffectOnPhotoLike {};

}  // namespace

TEST_P(CatalogueEdgesPicture, LeavesNoBlackLineAlongAnEdge)
{
    const char* frameBecause = FindFilterClassInfo(GetParam())->szBlackFrame;
    std::string seen;
    for (unsigned draw : kSettingsDraws) {
        for (int scale : {1, 2}) {
            const std::string render =
                (draw ? "settings drawn from " + std::to_string(draw) : std::string("defaults")) + " at " +
                std::to_string(scale) + "x";
            SCOPED_TRACE(render);
            CDADC picture(kPictureSize);
            ASSERT_TRUE(RenderUsersPicture(SpecOf(GetParam(), kSeed, kPictureSize, draw), scale, &picture));
            std::string found = LoneBlackEdges(Lines{picture, false});
            const std::string columns = LoneBlackEdges(Lines{picture, true});
            found += found.empty() || columns.empty() ? columns : ", " + columns;
            if (!frameBecause) {
                EXPECT_TRUE(found.empty()) << "black where the line inside is lit: " << found;
            }
            if (!found.empty() && seen.empty())
                seen = render + ": " + found;
        }
    }
    if (frameBecause) {
        EXPECT_FALSE(seen.empty()) << "declared a black frame (" << frameBecause << ") but shows none";
    }
    EXPECT_TRUE(boxes.messages.empty()) << boxes.messages.front().text;
}

INSTANTIATE_TEST_SUITE_P(Built, CatalogueEdgesPicture, ::testing::ValuesIn(BuiltEffectTypes()), EffectTestName);
