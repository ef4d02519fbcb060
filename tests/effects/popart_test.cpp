// Pop Art: the four bands, which panel paints each tone, the outline dots
// and the panels' settings lines.
#include <gtest/gtest.h>

#include <string>

#include "effects/PopArt.h"
#include "engine/helpers/ForceField.h"
#include "imaging/DadcPool.h"
#include "imaging/Progress.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

// Initialising a namespace-scope constant makes this call run once when the test program starts,
// before any test body.
const bool gPinned = PinReferencePicture(CPopArt::kType, 0x3d20ba9276298bea, 0xa57446363039cde8);

class PopArtTest : public ::testing::Test {
protected:
    // Clearing bAbort here means a stop flag left set by an earlier test cannot make this one
    // fail.
    PopArtTest() { bAbort = 0; }
    ~PopArtTest() override
    {
        bAbort = 0;
        // The destructor checks that both pools have nothing in use after each test, so a test
        // that leaves a force field or DADC taken fails here rather than later.
        EXPECT_EQ(GetForceFieldPool().CountInUse(), 0);
        EXPECT_EQ(GetDadcPool().CountInUse(), 0);
    }
    MessageRecorder boxes;
};

// One distinct colour per panel, in band order from darkest to lightest, so an output pixel's
// colour shows which panel painted that tone.
constexpr COLORREF kSolids[CPopArt::kNumPanels] = {RGB(200, 0, 0), RGB(0, 200, 0), RGB(0, 0, 200),
                                                   RGB(200, 200, 0)};

// Every panel is solid and the outline is zero, so no pattern or dot disturbs the colour read from
// a column.
CPopArt SolidPanels()
{
    CPopArt pop;
    for (int i = 0; i < CPopArt::kNumPanels; ++i) {
        pop.m_Panel[i].m_eGeom = CPopPanel::kSolid;
        pop.m_Panel[i].m_colFore = kSolids[i];
    }
    pop.m_OutlinePcent = 0.0;
    return pop;
}

// Columns of ten pixels in the greys, intensities kept as they are by the
// black and white columns at both ends.
CDADC Greys(std::initializer_list<int> greys, int columnWidth = 10, int height = 8)
{
    // The canvas starts black and each grey fills the next column, so a column k spans x =
    // columnWidth * k up to but not including columnWidth * (k + 1).
    CDADC picture(columnWidth * static_cast<int>(greys.size()), height, RGB(0, 0, 0));
    int x = 0;
    for (int g : greys) {
        picture.m_pDC->FillSolidRect(RECT{x, 0, x + columnWidth, height}, RGB(g, g, g));
        x += columnWidth;
    }
    return picture;
}

}  // namespace

TEST_F(PopArtTest, BandsFollowTheShadeAndTheLaterBandWinsItsLevel)
{
    const struct {
        double centre;
        int low[4], high[4];
    } cases[] = {
        {0.5, {0, 63, 126, 191}, {63, 126, 191, 255}},
        {0.2, {0, 25, 50, 76}, {25, 50, 76, 255}},
        // Above two thirds the third level passes 255: the light band is empty.
        {0.8, {0, 102, 204, 306}, {102, 204, 306, 255}},
        {0.95, {0, 102, 204, 306}, {102, 204, 306, 255}},
    };
    // Each band's high equals the next band's low, so a grey exactly on a level belongs to two
    // bands; the rows for 0.8 and 0.95 are identical.
    for (const auto& c : cases) {
        CPopArt pop;
        pop.m_CenterLevel = c.centre;
        int low[4], high[4];
        // GetBands fills four lows and four highs from m_CenterLevel alone.
        pop.GetBands(low, high);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(low[i], c.low[i]) << c.centre << " band " << i;
            EXPECT_EQ(high[i], c.high[i]) << c.centre << " band " << i;
        }
    }

    // At centre 0.5 the greys 63, 126 and 191 sit exactly on levels and are expected in the later
    // band: 63 goes to panel 1, not panel 0.
    CPopArt pop = SolidPanels();
    const CDADC picture = Greys({0, 40, 63, 100, 126, 160, 191, 255});
    const COLORREF expected[] = {kSolids[0], kSolids[0], kSolids[1], kSolids[1],
                                 kSolids[2], kSolids[2], kSolids[3], kSolids[3]};
    // Sampling at (10k + 5) * scale, 4 * scale hits the middle of column k at both scales, so the
    // same expectations hold on the enlarged output.
    for (int scale : {1, 2}) {
        const AppliedEffect applied(pop, picture, scale);
        ASSERT_TRUE(applied.ok);
        for (int k = 0; k < 8; ++k)
            EXPECT_EQ(applied.At((10 * k + 5) * scale, 4 * scale), expected[k]) << "column " << k << " at " << scale;
    }
    // At centre 0.8 the fourth band starts at 306, so no grey reaches it; column 5 (grey 160,
    // sampled at x 75) is expected from panel 2.
    pop.m_CenterLevel = 0.8;
    const AppliedEffect light(pop, picture, 1);
    EXPECT_EQ(light.At(75, 4), kSolids[2]) << "the lightish band reaches 255";
}

TEST_F(PopArtTest, OutlineDotsSitOnTheBordersOnly)
{
    CPopArt pop = SolidPanels();
    // The picture is 400 x 100, a diagonal of about 412, so 1 % gives the radius of about 4 pixels
    // named here, and about 8 at 2x.
    pop.m_OutlinePcent = 1.0;  // radius 1 % of the filter diagonal: 4 pixels at 1x
    const CDADC picture = Greys({0, 255}, 200, 100);
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        const AppliedEffect applied(pop, picture, scale);
        ASSERT_TRUE(applied.ok);
        // The border runs between columns 199 and 200, dots centred on the
        // blocks' top-left corners.
        for (int dx : {-3, 0, 2})
            EXPECT_EQ(applied.At(200 * scale + dx * scale, 50 * scale), RGB(0, 0, 0)) << dx;
        // Ten pixels from the border, beyond any dot, each half shows its own panel: the black
        // half panel 0, the white half panel 3.
        EXPECT_EQ(applied.At(190 * scale, 50 * scale), kSolids[0]);
        EXPECT_EQ(applied.At(210 * scale, 50 * scale), kSolids[3]);
    }
    // One tone: one panel and no dots.
    const AppliedEffect flat(pop, CDADC(30, 20, RGB(90, 90, 90)), 1);
    ASSERT_TRUE(flat.ok);
    // ASSERT inside the loop stops at the first wrong pixel instead of reporting up to 600
    // failures.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x)
            ASSERT_EQ(flat.At(x, y), kSolids[0]);
}

TEST_F(PopArtTest, PatternsAlternateTheirTwoColours)
{
    const SIZE size(60, 60);
    for (int geom : {CPopPanel::kDots, CPopPanel::kLeftStripes, CPopPanel::kRightStripes}) {
        CPopPanel panel;
        panel.m_eGeom = geom;
        panel.m_colFore = RGB(255, 0, 0);
        panel.m_colBack = RGB(0, 0, 255);
        panel.m_FeatureSize = 8.0;  // 6 pixels
        CDADC canvas(size);
        panel.Draw(canvas.m_pDC, size);
        int fore = 0, back = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 60; ++x) {
                const COLORREF c = canvas.GetPixelClamped(x, y);
                fore += c == panel.m_colFore;
                back += c == panel.m_colBack;
            }
        // 60 x 60 is 3600 pixels, so the sum shows every pixel is exactly one of the two colours,
        // with nothing blended between them.
        EXPECT_EQ(fore + back, 3600) << geom;
        EXPECT_GT(fore, 400) << geom;
        EXPECT_GT(back, 1200) << geom;
    }
    // Features smaller than a pixel still draw and end.
    CPopPanel tiny;
    tiny.m_colFore = RGB(255, 0, 0);
    // The canvas is pre-filled with RGB(1, 1, 1), so red at (0, 0) proves Draw painted there.
    CDADC small(2, 3, RGB(1, 1, 1));
    tiny.Draw(small.m_pDC, SIZE(2, 3));
    EXPECT_EQ(small.GetPixelClamped(0, 0), RGB(255, 0, 0));
}

TEST_F(PopArtTest, EachPanelsLinesFollowTheOneBefore)
{
    CPopArt pop;
    const std::string text = SettingsText(pop);
    // rfind with start 0 only matches at offset 0, so this checks that the text begins with panel
    // 0's lines.
    EXPECT_EQ(text.rfind("m_colBack=000 000 000\nm_colFore=000 000 255\nm_FeatureSize=", 0), 0u) << text;
    // One m_eGeom line for each of the four panels.
    EXPECT_EQ(CountOf(text, "m_eGeom="), 4u);
    CPopArt changed;
    // Changing panels 0 and 3 differently checks that each panel's lines are read back into that
    // panel and not into another.
    changed.m_Panel[3].m_colBack = RGB(1, 2, 3);
    changed.m_Panel[0].m_eGeom = CPopPanel::kSolid;
    CPopArt read;
    EXPECT_EQ(ReadSettings(read, SettingsText(changed)), 0u);
    EXPECT_TRUE(read.IsEqual(&changed));
    EXPECT_EQ(read.m_Panel[3].m_colBack, RGB(1, 2, 3));
}
