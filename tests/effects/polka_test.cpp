/*
 * Tests the polka effect on a grey 200 x 100 picture. Paper, dots and stripes each get a distinct
 * colour, so pixel counts show which parts were drawn. The tests check that either part alone
 * leaves the other out, and that dots fall on every other cell with stripes along the centres.
 * They also check that progress ends at exactly 100 when one part is switched off.
 */
#include <gtest/gtest.h>

#include "effects/Polka.h"
#include "engine/FilterArgs.h"
#include "imaging/DADC.h"
#include "imaging/Progress.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinned = PinReferencePicture(CPolka::kType, 0x11a4ddc2facc940b, 0xe00ed9628f004e41);

constexpr COLORREF kPaper = RGB(10, 20, 30);

class PolkaTest : public ::testing::Test {
protected:
    PolkaTest()
    {
        polka.m_Bkg.m_Col1 = kPaper;
        polka.m_colDot1 = polka.m_colDot2 = RGB(255, 0, 0);
        polka.m_colStripe1 = polka.m_colStripe2 = RGB(0, 0, 255);
        polka.m_iNumXDots = 10;  // 20 x 10 cells of 10 pixels on 200 x 100
    }
    // Counts the pixels exactly equal to the colour across the whole filter picture.
    int Count(const AppliedEffect& applied, COLORREF colour) const
    {
        int n = 0;
        for (int y = 0; y < applied.filter.Height(); ++y)
            for (int x = 0; x < applied.filter.Width(); ++x)
                n += applied.At(x, y) == colour;
        return n;
    }
    MessageRecorder boxes;
    CPolka polka;
    const CDADC picture{200, 100, RGB(128, 128, 128)};
};

}  // namespace

TEST_F(PolkaTest, EitherPartAloneLeavesTheOtherOut)
{
    // A stripe width of 0 must leave no blue, while dots and paper both still appear.
    polka.m_StripeWidthPcent = 0.0;
    const AppliedEffect dots(polka, picture);
    ASSERT_TRUE(dots.ok);
    EXPECT_EQ(Count(dots, RGB(0, 0, 255)), 0);
    EXPECT_GT(Count(dots, RGB(255, 0, 0)), 0);
    EXPECT_GT(Count(dots, kPaper), 0);

    polka.m_StripeWidthPcent = 2.0;
    // A dot diameter of 0 must leave no red, while stripes still appear.
    polka.m_DotDiamPcent = 0.0;
    const AppliedEffect stripes(polka, picture);
    EXPECT_EQ(Count(stripes, RGB(255, 0, 0)), 0);
    EXPECT_GT(Count(stripes, RGB(0, 0, 255)), 0);
}

TEST_F(PolkaTest, DotsSitOnEveryOtherCellAndHorizontalStripesOnTheCentres)
{
    polka.m_DotDiamPcent = 2.0;  // about 4.5 pixels across
    polka.m_StripeWidthPcent = 0.5;
    const AppliedEffect applied(polka, picture);
    // Row 0 holds dots in the odd columns: centres (15, 5), (35, 5) ...
    for (int c = 0; c < 20; ++c)
        EXPECT_EQ(applied.At(10 * c + 5, 5) == RGB(255, 0, 0), c % 2 == 1) << c;
    // The stripe runs along the centres' height between the dots.
    EXPECT_EQ(applied.At(5, 5), RGB(0, 0, 255));
    // Four pixels below the centre lies outside the narrow stripe, so the paper shows.
    EXPECT_EQ(applied.At(5, 9), kPaper);
}

TEST_F(PolkaTest, ProgressEndsWithinRangeWhenOnePartIsOff)
{
    // Calls Apply directly with a progress value, so progress can be read after each run; both
    // runs share it.
    ProgressValue progress{0};
    for (double stripes : {0.0, 2.0}) {
        polka.m_StripeWidthPcent = stripes;
        // Fresh input, filter and drawing pictures for each run, so the second render does not
        // start from the first one's output.
        CDADC input(picture);
        CDADC filter(picture.GetSize());
        CDADC drawing(picture.GetSize());
        CFilterArgs args;
        args.pdcIn = &input;
        args.pdcFil = &filter;
        args.pdcDrw = &drawing;
        args.piPercent = &progress;
        ASSERT_TRUE(polka.Apply(&args));
        EXPECT_EQ(progress.load(), 100);
    }
}
