#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/ColorTV.h"
#include "engine/FilSpec.h"
#include "imaging/Polygon.h"
#include "imaging/Progress.h"
#include "imaging/PsOp.h"
#include "support/EffectTestSupport.h"
#include "support/PhotoLike.h"
#include "support/TestSupport.h"
#include "support/ReferencePictures.h"

namespace {

const bool gPinned = PinReferencePicture(CColorTV::kType, 0xfd1f8b358cb6343f, 0x31446f8fe4d69093);

constexpr int kColorTV = 18;

// The three stripe colours of a tile whose centre has the colour.
struct Stripes {
    explicit Stripes(COLORREF c)
    {
        const int r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
        red = RGB(GammaCorrect(r), 0, 0);
        green = RGB(0, GammaCorrect(g), 0);
        blue = RGB(GammaCorrect(r / 4), GammaCorrect(g / 4), GammaCorrect(b));
    }
    COLORREF red, green, blue;
};

constexpr COLORREF kBlack = RGB(0, 0, 0);

class ColorTVTest : public ::testing::Test {
protected:
    ColorTVTest() { bAbort = 0; }
    MessageRecorder boxes;
    CColorTV tv;
};

}  // namespace

TEST_F(ColorTVTest, TheDefaultTileHasStripesOfSixAndAGapOfOneAtEveryScale)
{
    const COLORREF colour = RGB(200, 120, 40);
    const Stripes s(colour);
    const CDADC picture(38, 38, colour);
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        const AppliedEffect applied(tv, picture, scale);
        ASSERT_TRUE(applied.ok);
        const int y = 10 * scale;
        // Each column of the first tile, then the first of the second.
        for (int x = 0; x < 6 * scale; ++x) {
            EXPECT_EQ(applied.At(x, y), s.red) << x;
            EXPECT_EQ(applied.At(x + 6 * scale, y), s.green) << x;
            EXPECT_EQ(applied.At(x + 12 * scale, y), s.blue) << x;
        }
        for (int x = 18 * scale; x < 19 * scale; ++x)
            EXPECT_EQ(applied.At(x, y), kBlack) << x;
        EXPECT_EQ(applied.At(19 * scale, y), s.red);
    }
}

TEST_F(ColorTVTest, EdgeTilesSampleTheLastColumnAndRowAndAreDrawnInFull)
{
    // 20 x 20 with tiles of 18: the second tile's centre (27, 27) lies
    // outside, so it samples column and row 19.
    CDADC picture(20, 20, RGB(10, 10, 10));
    for (int i = 0; i < 20; ++i) {
        picture.m_pDC->SetPixel(19, i, RGB(250, 0, 0));
        picture.m_pDC->SetPixel(i, 19, RGB(0, 250, 0));
    }
    picture.m_pDC->SetPixel(19, 19, RGB(0, 0, 250));
    tv.m_iTileWidth = 18;
    const AppliedEffect applied(tv, picture, 1);
    ASSERT_TRUE(applied.ok);
    EXPECT_EQ(applied.At(18, 2), Stripes(RGB(250, 0, 0)).red);    // centre (19, 9)
    EXPECT_EQ(applied.At(2, 18), Stripes(RGB(0, 250, 0)).red);    // centre (9, 19): no red
    EXPECT_EQ(applied.At(8, 18), Stripes(RGB(0, 250, 0)).green);
    EXPECT_EQ(applied.At(19, 19), Stripes(RGB(0, 0, 250)).red);   // centre (19, 19)
    // The stripes of a tile reach one pixel into the tile below, which then
    // draws over them; the last row of tiles reaches the canvas's bottom.
    EXPECT_EQ(applied.At(2, 17), Stripes(RGB(0, 250, 0)).red);
    EXPECT_EQ(applied.At(2, 16), Stripes(RGB(10, 10, 10)).red);
}

TEST_F(ColorTVTest, TileWidthsOutsideTheDialogsRangeNeverHangTheRender)
{
    const CDADC picture(30, 20, RGB(90, 160, 220));
    // Set in code: the render still ends; below 3 the stripes are empty.
    for (int width : {0, -5, 1, 2}) {
        SCOPED_TRACE(width);
        tv.m_iTileWidth = width;
        const AppliedEffect applied(tv, picture, 1);
        EXPECT_TRUE(applied.ok);
        EXPECT_EQ(applied.At(0, 0), kBlack);
        EXPECT_EQ(applied.At(29, 19), kBlack);
    }
    tv.m_iTileWidth = 2000000000;
    EXPECT_TRUE(AppliedEffect(tv, picture, 4).ok);
    EXPECT_TRUE(boxes.messages.empty());
}

TEST_F(ColorTVTest, WithAVectorFileEveryStripeIsWrittenAndGhostscriptRendersIt)
{
    TempDir dir;
    const std::string path = dir.file("tv.ps");
    const SIZE size(40, 30);
    CDADC input(size), filter(SIZE(80, 60)), drawing(size);
    PaintPhotoLike(input);
    CFilSpec spec;
    spec.SetFilter(kColorTV, false);
    spec.SetProgress(nullptr);
    static_cast<CColorTV*>(spec.GetFilter())->m_iTileWidth = 9;
    const CPsOp source(path.c_str(), SIZE(597, 842), 0.0);
    ASSERT_TRUE(spec.SetDCs(&drawing, &filter, &input, &source));
    ASSERT_TRUE(spec.Apply());

    // 5 x 4 tiles of three stripes, each a filled rectangle in canvas
    // coordinates, cut to the canvas: the first row from 0, not from one
    // scaled pixel above it, the last tile's last stripe (from 84) not at all.
    const std::string text = ReadWholeFile(path);
    EXPECT_EQ(CountOf(text, "  fill\n"), 5u * 4u * 3u - 4u);
    EXPECT_NE(text.find("0.000000 0.000000 moveto 6.000000 0.000000 lineto\n"), std::string::npos);
    EXPECT_EQ(text.find("-2.000000"), std::string::npos);
    EXPECT_NE(text.find("72.000000 0.000000 moveto 78.000000 0.000000 lineto\n"), std::string::npos);
    EXPECT_NE(text.find("78.000000 0.000000 moveto 80.000000 0.000000 lineto\n"), std::string::npos);
    EXPECT_TRUE(text.ends_with("showpage\n"));
    EXPECT_TRUE(boxes.messages.empty());

    if (!HaveGhostscript())
        GTEST_SKIP() << "Ghostscript (gs) is not installed";
    // At 72 dots per inch a point is a pixel: the picture covers 0.84 of the
    // page's 597 points width from (47.76, 47.76) down (Ghostscript's own
    // page may be a little narrower, A4's 595).
    const RenderedPage page = RenderWithGhostscript(path, dir.file("tv.ppm"), 72);
    ASSERT_GE(page.width, 540) << "Ghostscript did not render the file";
    ASSERT_GE(page.height, 430);
    EXPECT_EQ(page.At(10, 10)[0], 255);    // the margin stays white
    EXPECT_EQ(page.At(300, 440)[1], 255);  // and below the picture (to 423.9)
    EXPECT_EQ(page.At(560, 200)[1], 255);  // and right of it (from 549.2)
    int reds = 0, greens = 0, blacks = 0;
    for (int y = 60; y < 400; ++y)
        for (int x = 60; x < 540; ++x) {
            const unsigned char* p = page.At(x, y);
            reds += p[0] > 100 && p[1] == 0;
            greens += p[1] > 100 && p[0] == 0;
            blacks += p[0] + p[1] + p[2] == 0;
        }
    EXPECT_GT(reds, 10000);
    EXPECT_GT(greens, 10000);
    EXPECT_EQ(blacks, 0);  // tile width 9: stripes close every gap
}

TEST_F(ColorTVTest, PhotoLikePictureToLookAt)
{
    if (!std::getenv("VARIST_SCREENSHOTS"))
        GTEST_SKIP() << "set VARIST_SCREENSHOTS to a folder to keep the picture";
    CDADC picture(SIZE(400, 300));
    PaintPhotoLike(picture);
    SavePicture(AppliedEffect(tv, picture, 1).filter, "colortv_default");
    tv.m_iTileWidth = 6;
    SavePicture(AppliedEffect(tv, picture, 1).filter, "colortv_6");
}
