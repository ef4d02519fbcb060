/*
 * Tests a halftone effect that turns the picture's darkness into dots in a print colour, by two
 * routes. VectorOutput drives the effect by hand with a PostScript writer attached, reads the
 * written file back and counts the filled paths with Count. The raster test counts pixels that
 * exactly match the print colour at scales 1 and 2, comparing light, dark and full-size dots
 * against the picture's area.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "effects/NewsPrint.h"
#include "engine/FilterArgs.h"
#include "imaging/DADC.h"
#include "imaging/Random.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinned = PinReferencePicture(CNewsPrint::kType, 0x87984dbe94e0efff, 0x23c86110bb3aecda);

// The effect's vector output on the picture at 1x: the PostScript text.
std::string VectorOutput(CNewsPrint& news, const CDADC& picture)
{
    // The input is a copy of the picture, while the filter and drawing surfaces start blank at the
    // same size.
    CDADC input(picture);
    CDADC filter(picture.GetSize());
    CDADC drawing(picture.GetSize());
    CFilterArgs args;
    args.pdcIn = &input;
    args.pdcFil = &filter;
    args.pdcDrw = &drawing;
    const std::string path = ::testing::TempDir() + "newsprint.ps";
    args.psOp.SetData(path.c_str(), picture.GetSize(), 0.0);
    // The header goes out before Apply and the file is closed after it, so the file is complete by
    // the time it is read back below.
    args.psOp.WriteHeader();
    EXPECT_TRUE(news.Apply(&args));
    args.psOp.WriteEndAndClose();
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    // The temporary file is deleted so that the next call can write to the same path again.
    std::remove(path.c_str());
    return text.str();
}

int Count(const std::string& text, const std::string& word)
{
    int n = 0;
    // Searching on from at + 1 counts every start of the word, overlapping ones included.
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
        ++n;
    return n;
}

}  // namespace

TEST(Newsprint, WhitePaperGetsNoCirclesAndBlackOneOnEveryOtherCell)
{
    MessageRecorder boxes;
    CNewsPrint news;
    news.m_iHorizDots = 10;  // 20 x 10 cells on 100 x 50
    EXPECT_EQ(Count(VectorOutput(news, CDADC(100, 50, RGB(255, 255, 255))), "closepath fill"), 0);
    // Of the 20 x 10 = 200 cells, every other one gets a filled circle, which gives 100.
    EXPECT_EQ(Count(VectorOutput(news, CDADC(100, 50, RGB(0, 0, 0))), "closepath fill"), 20 * 10 / 2);
}

TEST(Newsprint, DotsGrowWithDarknessAndAtTwiceTheSizeCoverThePaper)
{
    MessageRecorder boxes;
    CNewsPrint news;
    news.m_iHorizDots = 10;
    news.m_colPrint = RGB(0, 0, 200);
    // Only pixels exactly equal to the print colour count, so blended edges of a dot are left out
    // of the total.
    auto inked = [&](COLORREF grey, int scale) {
        const AppliedEffect applied(news, CDADC(100, 50, grey), scale);
        EXPECT_TRUE(applied.ok);
        int n = 0;
        for (int y = 0; y < 50 * scale; ++y)
            for (int x = 0; x < 100 * scale; ++x)
                n += applied.At(x, y) == news.m_colPrint;
        return n;
    };
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        const int area = 100 * 50 * scale * scale;
        // White paper may ink less than 2 percent of the area, which is area / 50.
        EXPECT_LT(inked(RGB(255, 255, 255), scale), area / 50);
        EXPECT_LT(inked(RGB(200, 200, 200), scale), inked(RGB(60, 60, 60), scale));
        // The dot size is raised only for the all-black check and set back to 80 afterwards, so
        // the next scale starts with the same settings as the first.
        news.m_DotSizePcent = 200.0;
        EXPECT_GT(inked(RGB(0, 0, 0), scale), area * 95 / 100);
        news.m_DotSizePcent = 80.0;
    }
}
