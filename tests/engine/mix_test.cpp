/*
 * Checks AAMixBlit, which shrinks a supersampled effect picture to the drawing's size by averaging
 * scale by scale blocks and blends it with an original through a mask from MakeMixMask. It also
 * checks the CSoftMask shapes and BlendRowThroughMask that the blend is built from. Further tests
 * cover CMixSpec's random choice of geometry, sharpness and margin per effect type, its names and
 * its settings-file reading and writing. Mixed runs one blit in its constructor on flat-coloured
 * pictures. BlockMean and MaskRow recompute the expected pixels independently, and DrawsTaken
 * counts the generator numbers a call consumed by finding where the reseeded sequence resumes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/AAMixBlit.h"
#include "engine/Filter.h"
#include "engine/MixSpec.h"
#include "engine/helpers/PixelRows.h"
#include "engine/helpers/SoftMask.h"
#include "imaging/AppServices.h"
#include "imaging/DADC.h"
#include "imaging/Random.h"
#include "support/PhotoLike.h"
#include "support/TestSupport.h"

namespace {

// Three distinct flat colours, so each output pixel shows whether it came from the effect, the
// original, or was never written.
constexpr COLORREF kEffect = RGB(10, 200, 30);
constexpr COLORREF kOriginal = RGB(250, 40, 120);
constexpr COLORREF kUntouched = RGB(1, 2, 3);

class StatusRecorder : public CAppServices {
public:
    // Forwards to the base class first, then records the text, storing a null text as an empty
    // string.
    void SetStatusText(const char* text) override
    {
        CAppServices::SetStatusText(text);
        texts.emplace_back(text ? text : "");
    }
    std::vector<std::string> texts;
};

CMixSpec Mix(int geometry, int sharp, int margin)
{
    CMixSpec mix;
    mix.m_eMixGeom = geometry;
    mix.m_iSharp = sharp;
    mix.m_iMargin = margin;
    return mix;
}

// A plain effect picture at a scale and a plain original, mixed.
struct Mixed {
    // The filter is scale times larger on each side, and AAMixBlit works out the scale from that
    // size ratio. The drawing starts as kUntouched, so any pixel it never writes stays visible.
    Mixed(SIZE size, int scale, const CMixSpec& mix)
        : filter(size.cx * scale, size.cy * scale, kEffect), original(size.cx, size.cy, kOriginal),
          drawing(size.cx, size.cy, kUntouched)
    {
        ok = AAMixBlit(&drawing, &filter, &original, &mix, nullptr);
    }
    CDADC filter;
    CDADC original;
    CDADC drawing;
    bool ok = false;
};

bool SamePixels(const CDADC& a, const CDADC& b)
{
    // Compares sizes first, then every byte of the image buffer, m_iImageSize bytes in all.
    return a.GetSize() == b.GetSize() && std::equal(a.pBits, a.pBits + a.m_iImageSize, b.pBits);
}

// Channel c of output pixel (x, y): the truncated mean of its filter block.
int BlockMean(const CDADC& filter, int x, int y, int c, int scale)
{
    // Integer division truncates: at scale 2, block values 10, 11, 12 and 13 sum to 46, and 46 / 4
    // gives 11.
    int sum = 0;
    for (int j = 0; j < scale; ++j)
        for (int i = 0; i < scale; ++i)
            sum += filter.Row(y * scale + j)[3 * (x * scale + i) + c];
    return sum / (scale * scale);
}

std::vector<BYTE> MaskRow(const CSoftMask& mask, int y)
{
    std::vector<BYTE> row(static_cast<size_t>(mask.GetSize().cx));
    mask.GetRow(y, row.data());
    return row;
}

}  // namespace

TEST(AAMixBlit, ReducesEachBlockToItsTruncatedMeanWithoutReadingTheOriginal)
{
    const SIZE size(13, 9);
    for (int scale : {2, 3, 4}) {
        SCOPED_TRACE(scale);
        CDADC filter(SIZE(size.cx * scale, size.cy * scale));
        PaintPhotoLike(filter);
        CDADC drawing(size);
        // With no original and no mix spec, the call only reduces the picture, so each output
        // channel must equal its block mean exactly.
        ASSERT_TRUE(AAMixBlit(&drawing, &filter, nullptr, nullptr, nullptr));
        for (int y = 0; y < size.cy; ++y) {
            for (int x = 0; x < size.cx; ++x) {
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(drawing.Row(y)[3 * x + c], BlockMean(filter, x, y, c, scale)) << x << "," << y;
            }
        }
    }
}

TEST(AAMixBlit, EveryGeometryAndScaleMatchesThePlainPixelFormula)
{
    // Odd and even sizes, wide enough for the vector steps and their tails.
    for (const SIZE size : {SIZE(53, 31), SIZE(40, 24), SIZE(7, 5)}) {
        for (int scale : {1, 2, 4}) {
            CDADC filter(SIZE(size.cx * scale, size.cy * scale));
            PaintPhotoLike(filter);
            CDADC original(size);
            PaintPhotoLike(original);
            // Inverting the original keeps it apart from the effect, so a mix that picked the
            // wrong source would show.
            for (BYTE* p = original.pBits; p < original.pBits + original.m_iImageSize; ++p)
                *p = static_cast<BYTE>(255 - *p);
            for (int geometry = 0; geometry < kNumMixGeoms; ++geometry) {
                SCOPED_TRACE(std::to_string(size.cx) + "x" + std::to_string(size.cy) + " at " +
                             std::to_string(scale) + ", " + GetMixTypeDesc(geometry));
                const CMixSpec mix = Mix(geometry, 55, 62);
                CDADC drawing(size);
                ASSERT_TRUE(AAMixBlit(&drawing, &filter, &original, &mix, nullptr));
                const CSoftMask mask = MakeMixMask(mix, size);
                for (int y = 0; y < size.cy; ++y) {
                    const std::vector<BYTE> alpha = MaskRow(mask, y);
                    for (int x = 0; x < size.cx; ++x) {
                        for (int c = 0; c < 3; ++c) {
                            const int effect = BlockMean(filter, x, y, c, scale);
                            // Geometry 0 means no mixing and weights the original by 0. Every
                            // other geometry takes its weight from the mask row.
                            const int g = geometry == 0 ? 0 : alpha[static_cast<size_t>(x)];
                            // The two terms are truncated separately. With g 255 the result is the
                            // original exactly, and with g 0 it is the effect exactly.
                            const int expected = original.Row(y)[3 * x + c] * g / 255 + effect * (255 - g) / 255;
                            ASSERT_EQ(drawing.Row(y)[3 * x + c], expected) << x << "," << y << " channel " << c;
                        }
                    }
                }
            }
        }
    }
}

// At scale 1, with a default CMixSpec and the drawing passed as its own original, the output must
// be a byte-for-byte copy of the filter. The status line shows "Output..." and is then cleared.
TEST(AAMixBlit, AtOneTimesWithoutMixingCopiesExactlyAndSaysSo)
{
    MessageRecorder boxes;
    StatusRecorder services;
    InstallAppServices(&services);
    CDADC filter(SIZE(31, 17));
    PaintPhotoLike(filter);
    CDADC drawing(SIZE(31, 17));
    const CMixSpec mix;
    EXPECT_TRUE(AAMixBlit(&drawing, &filter, &drawing, &mix, nullptr));
    // Uninstalled before the checks, so the local recorder is never reached once it has gone out
    // of scope.
    InstallAppServices(nullptr);
    EXPECT_TRUE(SamePixels(drawing, filter));
    EXPECT_EQ(services.texts, (std::vector<std::string>{"Output...", ""}));
}

TEST(AAMixBlit, EvenMixBlendsEveryPixelByTheMargin)
{
    const SIZE size(8, 6);
    // Margin 0 gives all effect and margin 100 gives all original.
    EXPECT_EQ(Mixed(size, 2, Mix(MIX_EVEN, 50, 0)).drawing.GetPixelClamped(3, 3), kEffect);
    EXPECT_EQ(Mixed(size, 2, Mix(MIX_EVEN, 50, 100)).drawing.GetPixelClamped(3, 3), kOriginal);
    // g = 50 * 255 / 100 = 127: original * 127 / 255 + effect * 128 / 255.
    const Mixed half(size, 1, Mix(MIX_EVEN, 50, 50));
    const COLORREF expected = RGB(250 * 127 / 255 + 10 * 128 / 255, 40 * 127 / 255 + 200 * 128 / 255,
                                  120 * 127 / 255 + 30 * 128 / 255);
    for (int y = 0; y < size.cy; ++y)
        for (int x = 0; x < size.cx; ++x)
            ASSERT_EQ(half.drawing.GetPixelClamped(x, y), expected);
}

// Sharpness 100 gives hard edges, so every pixel is exactly one of the two colours. The 50 percent
// rectangle is 40 * 50 / 100 = 20 wide at (40 - 20) / 2 = 10, and 15 tall at (30 - 15) / 2,
// truncated to 7. LEFT_RIGHT expects the original from column 28, which is 40 minus 30 percent of
// 40. TOP_BOTTOM expects it from row 9, which is 30 percent of 30.
TEST(AAMixBlit, HardEdgedGeometriesShowTheOriginalExactlyWhereTheMaskIsWhite)
{
    const SIZE size(40, 30);
    struct Case {
        int geometry;
        int margin;
        bool (*showsOriginal)(int x, int y);  // on the 40 x 30 picture
    };
    const Case cases[] = {
        // Centred half-size rectangle: 20 x 15 at (10, 7).
        {MIX_RECTANGULAR_VIGNETTE, 50, [](int x, int y) { return x >= 10 && x < 30 && y >= 7 && y < 22; }},
        {MIX_RECTANGULAR_IN_OUT, 50, [](int x, int y) { return !(x >= 10 && x < 30 && y >= 7 && y < 22); }},
        // Splits at 30 percent.
        {MIX_LEFT_RIGHT, 30, [](int x, int) { return x >= 28; }},
        {MIX_RIGHT_LEFT, 30, [](int x, int) { return x < 12; }},
        {MIX_TOP_BOTTOM, 30, [](int, int y) { return y >= 9; }},
        {MIX_BOTTOM_TOP, 30, [](int, int y) { return y < 21; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(GetMixTypeDesc(c.geometry));
        const Mixed mixed(size, 2, Mix(c.geometry, 100, c.margin));
        ASSERT_TRUE(mixed.ok);
        for (int y = 0; y < size.cy; ++y)
            for (int x = 0; x < size.cx; ++x)
                ASSERT_EQ(mixed.drawing.GetPixelClamped(x, y), c.showsOriginal(x, y) ? kOriginal : kEffect)
                    << x << "," << y;
    }
}

TEST(AAMixBlit, VignettesShowTheOriginalInTheMiddleAndInOutsTheEffect)
{
    const SIZE size(60, 40);
    for (int geometry = MIX_CIRCULAR_IN_OUT; geometry <= MIX_RECTANGULAR_VIGNETTE; ++geometry) {
        SCOPED_TRACE(GetMixTypeDesc(geometry));
        // Odd geometries in this range are vignettes, which show the original at the centre, and
        // even ones are in-outs, which show it at the corners. Each is probed at the centre and at
        // two opposite corners.
        const bool vignette = geometry % 2 == 1;
        const Mixed mixed(size, 2, Mix(geometry, 60, 60));
        EXPECT_EQ(mixed.drawing.GetPixelClamped(30, 20), vignette ? kOriginal : kEffect);
        EXPECT_EQ(mixed.drawing.GetPixelClamped(0, 0), vignette ? kEffect : kOriginal);
        EXPECT_EQ(mixed.drawing.GetPixelClamped(59, 39), vignette ? kEffect : kOriginal);
    }
}

TEST(AAMixBlit, BadArgumentsLeaveTheDrawingUnchanged)
{
    const SIZE size(10, 8);
    CDADC original(size.cx, size.cy, kOriginal);
    const CMixSpec mix = Mix(MIX_EVEN, 50, 50);
    struct Case {
        SIZE filter;
        SIZE original;
        const CMixSpec* mix;
        const char* message;
    };
    // A 20 by 24 filter for a 10 by 8 drawing gives ratios of 2 and 3, which is not square. A 50
    // by 40 filter gives a ratio of 5, which is rejected, and 5 by 4 gives 0 by integer division.
    // The remaining cases are originals that differ from the drawing in width or height, and a
    // null mix spec.
    const Case cases[] = {
        {SIZE(20, 24), size, &mix, "AAMixBlit, non square pixel error.\n\nYou may be running out of memory."},
        {SIZE(50, 40), size, &mix, "AAMixBlit, bad AA level: 5.\nYou may be running out of memory."},
        {SIZE(5, 4), size, &mix, "AAMixBlit, bad AA level: 0.\nYou may be running out of memory."},
        {SIZE(20, 16), SIZE(11, 8), &mix, "AAMB: Origin and destination\nx sizes are different..."},
        {SIZE(20, 16), SIZE(10, 9), &mix, "AAMB: Origin and destination\ny sizes are different..."},
        {SIZE(20, 16), size, nullptr, "AAMB: insufficient mix data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        MessageRecorder boxes;
        CDADC filter(c.filter.cx, c.filter.cy, kEffect);
        CDADC other(c.original.cx, c.original.cy, kOriginal);
        CDADC drawing(size.cx, size.cy, kUntouched);
        const CDADC before(drawing);
        // Every case fails, leaves its text as the pending error, and leaves the drawing byte for
        // byte as it was.
        EXPECT_FALSE(AAMixBlit(&drawing, &filter, &other, c.mix, nullptr));
        EXPECT_EQ(gLogger.GetPendingError(), c.message);
        EXPECT_TRUE(SamePixels(drawing, before));
    }
}

TEST(AAMixBlit, UnknownGeometryShowsTheOriginalAfterAMessage)
{
    MessageRecorder boxes;
    // Geometry 12 lies past the last named geometry, 11. The blit still reports success and copies
    // the original unchanged.
    const Mixed mixed(SIZE(10, 8), 2, Mix(12, 50, 50));
    EXPECT_TRUE(mixed.ok);
    EXPECT_EQ(gLogger.GetPendingError(), "Bad mix geom in AAMioxBlit:12");
    EXPECT_TRUE(SamePixels(mixed.drawing, mixed.original));
}

TEST(AAMixBlit, AStopRaisedDuringTheMixDoesNotInterruptIt)
{
    const CMixSpec mix = Mix(MIX_ELLIPTICAL_VIGNETTE, 50, 50);
    const Mixed calm(SIZE(30, 20), 2, mix);
    // Raising the stop flag around the second blit leaves its output identical to the first.
    bAbort = 1;
    const Mixed stopped(SIZE(30, 20), 2, mix);
    bAbort = 0;
    EXPECT_TRUE(stopped.ok);
    EXPECT_TRUE(SamePixels(calm.drawing, stopped.drawing));
}

TEST(SoftMask, SoftVignetteFallsFromWhiteInTheMiddleToBlackAtTheEdgesSymmetrically)
{
    const SIZE size(120, 80);
    for (int geometry : {MIX_CIRCULAR_VIGNETTE, MIX_ELLIPTICAL_VIGNETTE, MIX_RECTANGULAR_VIGNETTE}) {
        SCOPED_TRACE(GetMixTypeDesc(geometry));
        // At margin 50 and sharpness 50, the middle row must be white at the centre, black at its
        // left end, show more than five distinct levels, fall steadily to the right, and mirror
        // left to right. Rows must also mirror top to bottom.
        const CSoftMask mask = MakeMixMask(Mix(geometry, 50, 50), size);
        const std::vector<BYTE> middle = MaskRow(mask, size.cy / 2);
        EXPECT_EQ(middle[size.cx / 2], 255);
        EXPECT_EQ(middle[0], 0);
        std::set<BYTE> greys(middle.begin(), middle.end());
        EXPECT_GT(greys.size(), 5u) << "the edge is not soft";
        for (int x = size.cx / 2; x + 1 < size.cx; ++x)
            EXPECT_GE(middle[x], middle[x + 1]) << x;
        for (int x = 0; x < size.cx; ++x)
            EXPECT_EQ(middle[x], middle[size.cx - 1 - x]) << x;
        for (int y = 0; y < size.cy; ++y)
            EXPECT_EQ(MaskRow(mask, y), MaskRow(mask, size.cy - 1 - y)) << y;
    }
}

TEST(SoftMask, SplitsAndShapesWithoutSoftnessHaveHardEdges)
{
    const SIZE size(50, 40);
    // The split lies at 25 percent of 40 rows, which is row 10. Rows above it take the first
    // value, 0, and rows from 10 down take 255.
    const CSoftMask split = CSoftMask::TopBottom(size, 25, 0, 255, 0.0);
    for (int y = 0; y < size.cy; ++y)
        EXPECT_EQ(MaskRow(split, y)[7], y < 10 ? 0 : 255) << y;

    // A rectangle as large as the picture covers every pixel, so the whole mask holds the inside
    // value, 200.
    const CSoftMask whole = CSoftMask::Rectangle(size, size, 200, 10, 0.0);
    for (int y = 0; y < size.cy; ++y)
        for (BYTE alpha : MaskRow(whole, y))
            ASSERT_EQ(alpha, 200);

    // A zero-width ellipse covers nothing, so even the centre holds the outside value, 10.
    const CSoftMask empty = CSoftMask::Ellipse(size, SIZE(0, 30), 200, 10, 20.0);
    EXPECT_EQ(MaskRow(empty, 20)[25], 10);
}

TEST(SoftMask, SoftSplitEasesAcrossABandCentredOnTheEdge)
{
    const SIZE size(200, 4);
    // The edge lies at 50 percent of 200 columns, which is column 100. A softness of 20 widens it
    // into the 41-column band checked below.
    const std::vector<BYTE> row = MaskRow(CSoftMask::LeftRight(size, 50, 0, 255, 20.0), 0);
    // n = 200 * 20 / 100 + 1 = 41 lines from column 79 to column 120.
    EXPECT_EQ(row[78], 0);
    EXPECT_EQ(row[122], 255);
    EXPECT_GT(row[100], 100);
    EXPECT_LT(row[100], 155);
    for (int x = 0; x + 1 < size.cx; ++x)
        EXPECT_LE(row[x], row[x + 1]) << x;
}

TEST(SoftMask, BlendFollowsTheIntegerFormula)
{
    BYTE dst[6] = {10, 20, 30, 200, 100, 0};
    const BYTE src[6] = {250, 128, 0, 0, 255, 77};
    const BYTE alpha[2] = {100, 255};
    // The mask weights the source: dst = src * a / 255 + dst * (255 - a) / 255. With a alpha of
    // 255, the second pixel becomes the source exactly.
    BlendRowThroughMask(dst, src, alpha, 2);
    EXPECT_EQ(dst[0], 250 * 100 / 255 + 10 * 155 / 255);
    EXPECT_EQ(dst[1], 128 * 100 / 255 + 20 * 155 / 255);
    EXPECT_EQ(dst[2], 0 + 30 * 155 / 255);
    EXPECT_EQ(dst[3], 0);
    EXPECT_EQ(dst[4], 255);
    EXPECT_EQ(dst[5], 77);
}

// ---------------------------------------------------------------- random mixes

namespace {

// An effect that only answers its type.
class TypedEffect : public CFilter {
public:
    explicit TypedEffect(int type) : m_iType(type) {}
    void AutoChooseFilterParams(CHsvColor*, const SIZE*) override {}
    bool Apply(CFilterArgs*) override { return true; }
    int GetType() const override { return m_iType; }
    const char* GetName() const override { return "Typed"; }
    CFilter* Clone() const override { return new TypedEffect(m_iType); }
    void ParamIO(FILE*, int) override {}
    bool IsEqual(const CFilter*) const override { return true; }

private:
    int m_iType;
};

// How many numbers the call took from the generator seeded with seed.
int DrawsTaken(unsigned seed, const std::function<void()>& call)
{
    // The call runs on a freshly seeded generator, and the next three numbers are read afterwards.
    // The generator is then reseeded, and the first 40 numbers are searched for those three in a
    // row. Their position is how many numbers the call took. For example, a call taking four
    // numbers leaves after[0] equal to sequence[4], so the result is 4. If the three are not
    // found, the result is -1.
    SeedRandom(seed);
    call();
    const int after[3] = {NextRandom(), NextRandom(), NextRandom()};
    SeedRandom(seed);
    std::vector<int> sequence;
    for (int i = 0; i < 40; ++i)
        sequence.push_back(NextRandom());
    for (int k = 0; k + 2 < 40; ++k)
        if (sequence[k] == after[0] && sequence[k + 1] == after[1] && sequence[k + 2] == after[2])
            return k;
    return -1;
}

struct MixRule {
    int type;
    // type is what the effect's GetType returns. The sharpness and margin bounds are inclusive,
    // and draws gives the expected number of generator draws from the mix that was chosen.
    std::set<int> geometries;     // every one is reached over the seeds
    int sharpLow, sharpHigh;
    int marginLow, marginHigh;
    int (*draws)(const CMixSpec&);
};

}  // namespace

TEST(MixSpec, RandomMixesFollowTheRuleOfEachTypeDrawForDraw)
{
    // For type 68, a geometry of 0 costs two draws and any other geometry costs three. Type 31
    // covers every listed geometry, and choosing 9 costs five draws.
    const MixRule rules[] = {
        {102, {0}, 35, 75, 50, 50, [](const CMixSpec&) { return 1; }},
        {68, {0, 2, 3, 4, 5}, 35, 75, 50, 50, [](const CMixSpec& m) { return m.m_eMixGeom == 0 ? 2 : 3; }},
        {7, {7, 9, 11}, 75, 95, 40, 50, [](const CMixSpec&) { return 4; }},
        {112, {0, 7, 9, 11}, 40, 70, 45, 60, [](const CMixSpec&) { return 4; }},
        {93, {4}, 60, 80, 20, 50, [](const CMixSpec&) { return 3; }},
        {87, {9, 11}, 70, 90, 48, 80, [](const CMixSpec&) { return 4; }},
        {0, {9, 11}, 40, 60, 40, 60, [](const CMixSpec&) { return 4; }},
        {31, {0, 2, 3, 4, 5, 7, 9, 11}, 35, 95, 40, 70,
         [](const CMixSpec& m) { return m.m_eMixGeom == 0 ? 2 : m.m_eMixGeom == 9 ? 5 : 4; }},
    };
    for (const MixRule& rule : rules) {
        SCOPED_TRACE(rule.type);
        const TypedEffect effect(rule.type);
        std::set<int> reached;
        // Three hundred seeds per type must reach every listed geometry and no others, with each
        // mix checked against its rule.
        for (unsigned seed = 1; seed <= 300; ++seed) {
            CMixSpec mix;
            const int draws = DrawsTaken(seed, [&] { mix.ChooseRandomMix(&effect); });
            reached.insert(mix.m_eMixGeom);
            ASSERT_EQ(draws, rule.draws(mix)) << "seed " << seed;
            ASSERT_GE(mix.m_iSharp, rule.sharpLow);
            ASSERT_LE(mix.m_iSharp, rule.sharpHigh);
            ASSERT_GE(mix.m_iMargin, rule.marginLow);
            ASSERT_LE(mix.m_iMargin, rule.marginHigh);
        }
        EXPECT_EQ(reached, rule.geometries);
    }
}

TEST(MixSpec, EffectsWithoutARuleOfTheirOwnDrawSharpnessThenTheirChoices)
{
    const TypedEffect edges(31);
    for (unsigned seed = 1; seed <= 200; ++seed) {
        SeedRandom(seed);
        // Replays the draws in the order ChooseRandomMix is expected to make them: sharpness from
        // 35 to 75, then two rolls from 0 to 100, then a sharpness of 80 to 95 and a margin of 40
        // to 50, which are used only when both rolls exceed 55.
        const int sharp = RandomInt(35, 75);
        const int first = RandomInt(0, 100);
        const int second = RandomInt(0, 100);
        const int third = RandomInt(80, 95);  // r of the splits when second <= 55
        const int fourth = RandomInt(40, 50);
        SeedRandom(seed);
        CMixSpec mix;
        mix.ChooseRandomMix(&edges);
        // With neither roll above 55, the expected mix is no mixing at margin 50, keeping the
        // drawn sharpness.
        CMixSpec expected = Mix(0, sharp, 50);
        if (first > 55 && second > 55) {
            expected = Mix(9, third, fourth);
        } else if (first > 55) {
            // When only the first roll exceeds 55, the fourth draw picks r from 1 to 7 through the
            // table. r of 7 gives geometry 11 at margin 70, and r of 6 gives geometry 7.
            SeedRandom(seed);
            for (int i = 0; i < 3; ++i)
                NextRandom();
            const int r = RandomInt(1, 7);
            const int geometries[] = {2, 3, 4, 5, 2, 7, 11};
            expected = Mix(geometries[r - 1], sharp, r == 7 ? 70 : 50);
        }
        ASSERT_EQ(mix, expected) << "seed " << seed;
    }

    // A null effect changes nothing and draws nothing.
    CMixSpec untouched = Mix(5, 12, 34);
    // A null effect makes ChooseRandomMix take no numbers and leave all three fields as they were.
    EXPECT_EQ(DrawsTaken(5, [&] { untouched.ChooseRandomMix(nullptr); }), 0);
    EXPECT_EQ(untouched, Mix(5, 12, 34));
}

TEST(MixSpec, NamesAndSettingsLines)
{
    MessageRecorder boxes;
    EXPECT_STREQ(GetMixTypeDesc(0), "Off (no mixing)");
    EXPECT_STREQ(GetMixTypeDesc(11), "Rectangular Vignette");
    // An unknown type falls back to the "off" name after raising one message box.
    EXPECT_STREQ(GetMixTypeDesc(12), "Off (no mixing)");
    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_EQ(boxes.messages[0].text, "GetMixTypeDesc could not match type12\n");

    FILE* file = std::tmpfile();
    CMixSpec written = Mix(9, 83, 51);
    // A mode of 1 writes the settings and a mode of 0 reads them. The three lines appended
    // afterwards are read by the second read call.
    written.ParamIO(file, 1);
    std::fputs("MIX_Sharp=500\nMIX_Margin=-3\nMIX_Geom=40\n", file);
    std::rewind(file);
    CMixSpec read;
    read.ParamIO(file, 0);
    EXPECT_EQ(read, written);
    read.ParamIO(file, 0);
    // The out-of-range values read back as sharpness 100, margin 0 and geometry 0.
    EXPECT_EQ(read, Mix(0, 100, 0));
    std::fclose(file);
}
