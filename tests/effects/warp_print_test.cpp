#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "effects/WarpPrint.h"
#include "imaging/DADC.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"
#include "support/EffectTestSupport.h"
#include "support/EffectVectorOutput.h"
#include "support/PhotoLike.h"
#include "support/ReferencePictures.h"

namespace {

const bool gPinned = PinReferencePicture(CWarpPrint::kType, 0xd8218f30d7d88292, 0x3f05b1d3598be372);

constexpr COLORREF kGrey = RGB(128, 128, 128);

// A Warp Print whose palette is one grey: print and warp leave the canvas
// grey, so only the weft dots differ from it.
CWarpPrint GreyWarp()
{
    CWarpPrint effect;
    for (COLORREF& c : effect.m_Palette)
        c = kGrey;
    return effect;
}

}  // namespace

// The weft dots lie on the 4-pixel lattice of the whole picture, landscape
// and portrait alike; at 2x each is the 2 x 2 square centred on the lattice
// point's block corner (clipped at the top and left edges).
TEST(WarpPrintTest, TheWeftCoversTheLatticeOfEveryShape)
{
    CWarpPrint effect = GreyWarp();
    for (const SIZE size : {SIZE(41, 13), SIZE(13, 41)}) {
        CDADC picture(size);
        PaintPhotoLike(picture);
        for (const int scale : {1, 2}) {
            SeedRandom(3);
            const AppliedEffect applied(effect, picture, scale);
            ASSERT_TRUE(applied.ok);
            int dotsVaried = 0;
            int dots = 0;
            for (int y = 0; y < size.cy * scale; ++y) {
                for (int x = 0; x < size.cx * scale; ++x) {
                    // The filter pixel's lattice point, if its dot covers it.
                    const int half = scale / 2;
                    const int ux = x + half;
                    const int uy = y + half;
                    const bool onDot = ux % (4 * scale) < scale && uy % (4 * scale) < scale &&
                                       ux / scale < size.cx && uy / scale < size.cy;
                    const COLORREF c = applied.At(x, y) & 0xFFFFFF;
                    if (!onDot) {
                        ASSERT_EQ(c, kGrey) << x << "," << y << " at " << scale << "x";
                    } else if (x % (4 * scale) == 0 && y % (4 * scale) == 0) {
                        ++dots;
                        dotsVaried += c != kGrey;
                    }
                }
            }
            EXPECT_EQ(dots, ((size.cx + 3) / 4) * ((size.cy + 3) / 4));
            EXPECT_GT(dotsVaried, dots * 3 / 4) << scale;
        }
    }
}

// Only the warp lines reach the vector output: vertical lines of the
// length the setting gives, at most one per line tried.
TEST(WarpPrintTest, OnlyTheWarpLinesAreWrittenAsVectors)
{
    CWarpPrint effect;
    effect.m_iNumWarpLines = 1000;
    effect.m_Error = 5.0;
    CDADC picture(SIZE(300, 400));
    PaintPhotoLike(picture);
    SeedRandom(5);
    const std::string ps = VectorOutputOf(effect, picture, "warp");
    ASSERT_FALSE(ps.empty());
    const int L = PercentOfDiagonalInt(5.0, picture.GetSize());
    std::istringstream lines(ps);
    std::string line;
    int written = 0;
    while (std::getline(lines, line)) {
        if (line.find(" lineto stroke") == std::string::npos)
            continue;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        ASSERT_EQ(std::sscanf(line.c_str(), "%lf %lf moveto %lf %lf lineto", &x1, &y1, &x2, &y2), 4) << line;
        EXPECT_EQ(x1, x2) << line;
        EXPECT_EQ(y2 - y1, 2 * (L / 2)) << line;
        ++written;
    }
    // Lines whose centre falls outside the picture are skipped, still counted.
    EXPECT_GT(written, 800);
    EXPECT_LE(written, 1000);
}
