/*
 * Exercises the HSV helpers and CHsvColor. HsvToRgb, RgbToHsv, GetHueOfColor and WrapDegrees
 * convert between a hue in degrees and channels from 0 to 1. CHsvColor keeps hue, saturation,
 * value, an invert flag and a smoothing level, plus cached red, green and blue from 0 to 255. The
 * tests read that cache directly to show when it is refreshed, follow the draws Randomize takes
 * from the seeded generator, and check MatchValue's score of a pixel against the colour. They also
 * write and read the colour as key=value lines through ParamIO, where out-of-range values are
 * clamped on reading.
 */
#include "imaging/HsvColor.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "imaging/Random.h"
#include "support/TestSupport.h"

namespace {

struct Rgb {
    int r, g, b;
};

// Compares the cached integer channels directly instead of calling GetRgb, so a test can see
// whether the cache has been refreshed yet.
void ExpectCache(const CHsvColor& c, int r, int g, int b)
{
    EXPECT_EQ(c.m_iRed, r);
    EXPECT_EQ(c.m_iGreen, g);
    EXPECT_EQ(c.m_iBlue, b);
}

}  // namespace

// ---------------------------------------------------------------- conversions

TEST(HsvConversionTest, HsvToRgbSectors)
{
    struct Case {
        double h;
        double r, g, b;
    };
    // Full saturation and value round the circle, 360 (sector 6) included.
    const Case cases[] = {
        {0, 1, 0, 0},   {60, 1, 1, 0},  {120, 0, 1, 0},   {180, 0, 1, 1},  {240, 0, 0, 1},
        {300, 1, 0, 1}, {360, 1, 0, 0}, {30, 1, 0.5, 0},   {90, 0.5, 1, 0}, {150, 0, 1, 0.5},
        {210, 0, 0.5, 1}, {270, 0.5, 0, 1}, {330, 1, 0, 0.5},
    };
    // Every conversion in this test is in range, so no box may be recorded by the end.
    MessageRecorder rec;
    for (const Case& c : cases) {
        double r = -1, g = -1, b = -1;
        // Called with references to the outputs; the scaled case below uses the pointer overload
        // of the same function.
        HsvToRgb(c.h, 1.0, 1.0, r, g, b);
        EXPECT_NEAR(r, c.r, 1e-12) << c.h;
        EXPECT_NEAR(g, c.g, 1e-12) << c.h;
        EXPECT_NEAR(b, c.b, 1e-12) << c.h;
    }
    // Saturation and value scale the result; zero saturation is grey.
    double r, g, b;
    // With hue 120, s=0.5 and v=0.8, green is v=0.8 and the other two channels are v*(1-s)=0.4.
    HsvToRgb(120, 0.5, 0.8, &r, &g, &b);
    EXPECT_NEAR(r, 0.4, 1e-12);
    EXPECT_NEAR(g, 0.8, 1e-12);
    EXPECT_NEAR(b, 0.4, 1e-12);
    // Zero saturation puts v on every channel whatever the hue, compared exactly.
    HsvToRgb(200, 0.0, 0.3, r, g, b);
    EXPECT_EQ(r, 0.3);
    EXPECT_EQ(g, 0.3);
    EXPECT_EQ(b, 0.3);
    EXPECT_TRUE(rec.messages.empty());
}

TEST(HsvConversionTest, HsvToRgbSectorOutOfRangeWarns)
{
    MessageRecorder rec;
    double r, g, b;
    // 420 degrees is 7 sixths of the circle. The box prints hue/60 and the truncated sector 7, and
    // the colour comes out as sector 5's (1, 0, 1).
    HsvToRgb(420, 1.0, 1.0, r, g, b);
    ASSERT_EQ(rec.messages.size(), 1u);
    EXPECT_EQ(rec.messages[0].text, "HsvToRgb( 7.000, 1.000, 1.000) = (7)\n");
    EXPECT_EQ(rec.messages[0].icon, MB_ICONEXCLAMATION);
    // Treated as sector 5: (v, p, q).
    EXPECT_EQ(r, 1.0);
    EXPECT_EQ(g, 0.0);
    EXPECT_EQ(b, 1.0);

    // -90 degrees is -1.5 sixths, truncated to sector -1, so a second box is recorded.
    HsvToRgb(-90, 1.0, 0.5, r, g, b);
    ASSERT_EQ(rec.messages.size(), 2u);
    EXPECT_EQ(rec.messages[1].text, "HsvToRgb(-1.500, 1.000, 0.500) = (-1)\n");

    // A slightly negative hue still truncates to sector 0: no warning.
    HsvToRgb(-30, 1.0, 1.0, r, g, b);
    // -30 degrees is -0.5 sixths, which truncates toward zero to sector 0, so the count stays at
    // two.
    EXPECT_EQ(rec.messages.size(), 2u);
}

TEST(HsvConversionTest, RgbToHsv)
{
    struct Case {
        double r, g, b;
        double h, s, v;
    };
    const Case cases[] = {
        {1, 1, 0, 60, 1, 1},        // red and green tie: red wins
        {0, 1, 1, 180, 1, 1},       // green and blue tie: green wins
        {1, 0, 1, 300, 1, 1},       // red and blue tie: red wins, negative hue raised
        {1, 0, 0.5, 330, 1, 1},
        {0.2, 0.4, 0.8, 220, 0.75, 0.8},
        {0.5, 0.5, 0.5, 0, 0, 0.5},  // grey
        {0, 0, 0, 0, 0, 0},          // black
    };
    for (const Case& c : cases) {
        // Starting each output at -1 proves it was written, black and grey included.
        double h = -1, s = -1, v = -1;
        RgbToHsv(c.r, c.g, c.b, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-12) << c.r << " " << c.g << " " << c.b;
        EXPECT_NEAR(s, c.s, 1e-12);
        EXPECT_NEAR(v, c.v, 1e-12);
        double ph, ps, pv;
        // The pointer overload must agree exactly with the reference one.
        RgbToHsv(c.r, c.g, c.b, &ph, &ps, &pv);
        EXPECT_EQ(ph, h);
    }
}

TEST(HsvConversionTest, HueOfColorMatchesRgbToHsv)
{
    // GetHueOfColor takes a COLORREF and must match RgbToHsv applied to its channels divided by
    // 255.
    for (COLORREF c : {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(255, 128, 0), RGB(17, 200, 90),
                       RGB(255, 0, 1), RGB(40, 10, 200)}) {
        double h, s, v;
        RgbToHsv(GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0, h, s, v);
        EXPECT_NEAR(GetHueOfColor(c), h, 1e-9) << std::hex << c;
    }
    // Black and any grey have no hue and give exactly 0.
    EXPECT_EQ(GetHueOfColor(RGB(0, 0, 0)), 0.0);
    EXPECT_EQ(GetHueOfColor(RGB(90, 90, 90)), 0.0);
    EXPECT_NEAR(GetHueOfColor(RGB(255, 255, 0)), 60.0, 1e-12);
}

TEST(HsvConversionTest, WrapDegrees)
{
    struct Case {
        double in, out;
    };
    const Case cases[] = {
        {0, 0}, {359.5, 359.5}, {360, 0}, {-30, 330}, {725, 5}, {-725, 355}, {-360, 0},
    };
    // Results are brought into [0, 360): for example, -725 is two turns down plus five degrees
    // under, so it becomes 355.
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(WrapDegrees(c.in), c.out) << c.in;

    // Never exactly 360, and no endless stepping for huge or odd values.
    EXPECT_EQ(WrapDegrees(-1e-20), 0.0);
    // 1e300 must land in [0, 360). Just above, -1e-20 plus a turn would round to 360 in double
    // arithmetic, and it must come back as 0 instead.
    const double big = WrapDegrees(1e300);
    EXPECT_GE(big, 0.0);
    EXPECT_LT(big, 360.0);
    // Infinity, like NaN on the next line, gives 0.
    EXPECT_EQ(WrapDegrees(std::numeric_limits<double>::infinity()), 0.0);
    EXPECT_EQ(WrapDegrees(std::nan("")), 0.0);
}

// ---------------------------------------------------------------- CHsvColor

TEST(HsvColorTest, ResetAndDefault)
{
    // The fourth constructor argument is the smoothing level. Reset must clear it, the invert flag
    // and the HSV fields back to white, with a matching cache.
    CHsvColor c(200, 0.5, 0.5, 3);
    c.m_bInvert = 1;
    c.Reset();
    EXPECT_TRUE(c.IsDefault());
    EXPECT_EQ(c.GetColorRef(), RGB(255, 255, 255));
    EXPECT_EQ(c, CHsvColor());
    EXPECT_TRUE(CHsvColor().IsDefault());
    ExpectCache(CHsvColor(), 255, 255, 255);

    // Any one field away from the reset state.
    CHsvColor hue, sat, val, inv, smooth, rough;
    // Each of these colours differs from a default one in exactly one field, and each must then
    // compare unequal and not count as default.
    hue.m_dHue = 1;
    sat.m_dSat = 0.1;
    val.m_dVal = 0.9;
    inv.m_bInvert = 1;
    smooth.m_iSmooth = 1;
    rough.m_iSmooth = -1;
    for (const CHsvColor* x : {&hue, &sat, &val, &inv, &smooth, &rough}) {
        EXPECT_FALSE(x->IsDefault());
        EXPECT_NE(*x, CHsvColor());
        EXPECT_FALSE(*x == CHsvColor());
    }
}

TEST(HsvColorTest, ConstructorsAndSetters)
{
    // Hue -30 wraps to 330 and saturation 2 clamps to 1. At v=0.5, red is 0.5*255=127.5 and blue
    // 0.25*255=63.75, cached as 127 and 63.
    CHsvColor c(-30, 2, 0.5);
    EXPECT_DOUBLE_EQ(c.GetHue(), 330);
    EXPECT_EQ(c.GetSat(), 1.0);
    EXPECT_EQ(c.GetVal(), 0.5);
    EXPECT_EQ(c.m_bInvert, 0);
    EXPECT_EQ(c.GetSmooth(), 0);
    ExpectCache(c, 127, 0, 63);  // truncated, not rounded

    // Truncation of each channel: 0.25 * 255 = 63.75.
    EXPECT_EQ(CHsvColor(135, 1, 1).GetColorRef(), RGB(0, 255, 63));

    // The smoothing of the four-number constructor is not clamped.
    EXPECT_EQ(CHsvColor(10, 1, 1, 12).GetSmooth(), 12);

    // Saturation -0.5 clamps to 0 and value 7 clamps to 1, so the refreshed cache is white.
    c.SetHsv(1090, -0.5, 7);  // 3 turns + 10 degrees
    EXPECT_DOUBLE_EQ(c.GetHue(), 10);
    EXPECT_EQ(c.GetSat(), 0.0);
    EXPECT_EQ(c.GetVal(), 1.0);
    ExpectCache(c, 255, 255, 255);

    // SetHsv keeps the invert flag and smoothing.
    c.m_bInvert = 1;
    // Setting these first shows that SetHsv changes only hue, saturation and value.
    c.SetSmooth(4);
    c.SetHsv(0, 1, 1);
    EXPECT_EQ(c.m_bInvert, 1);
    EXPECT_EQ(c.GetSmooth(), 4);

    // SetSmooth clamps to the range -1 to 8: 20 becomes 8 and -5 becomes -1.
    c.SetSmooth(20);
    EXPECT_EQ(c.GetSmooth(), 8);
    c.SetSmooth(-5);
    EXPECT_EQ(c.GetSmooth(), -1);

    // SetSat and SetVal clamp but leave the cache until it is asked for.
    CHsvColor red(0, 1, 1);
    // Saturation -1 clamps to 0. The cache still holds the old red until GetRgb is called.
    red.SetSat(-1);
    red.SetVal(0.5);
    EXPECT_EQ(red.GetSat(), 0.0);
    EXPECT_EQ(red.GetVal(), 0.5);
    ExpectCache(red, 255, 0, 0);
    int r, g, b;
    // GetRgb refreshes the cache from s=0 and v=0.5: 0.5*255=127.5 on each channel, kept as 127.
    red.GetRgb(r, g, b);
    EXPECT_EQ(r, 127);
    EXPECT_EQ(g, 127);
    EXPECT_EQ(b, 127);
    ExpectCache(red, 127, 127, 127);
}

TEST(HsvColorTest, FromRgb)
{
    struct Case {
        COLORREF color;
        double h, s, v;
    };
    const Case cases[] = {
        {RGB(255, 0, 0), 0, 1, 1},
        {RGB(0, 255, 0), 120, 1, 1},
        {RGB(0, 0, 255), 240, 1, 1},
        {RGB(0, 0, 0), 0, 0, 0},
        {RGB(255, 255, 255), 0, 0, 1},
    };
    for (const Case& c : cases) {
        // Building from a COLORREF sets HSV, clears invert and smoothing, and leaves the cache
        // equal to the input channels.
        const CHsvColor hsv(c.color);
        EXPECT_NEAR(hsv.GetHue(), c.h, 1e-12);
        EXPECT_NEAR(hsv.GetSat(), c.s, 1e-12);
        EXPECT_NEAR(hsv.GetVal(), c.v, 1e-12);
        EXPECT_EQ(hsv.m_bInvert, 0);
        EXPECT_EQ(hsv.GetSmooth(), 0);
        ExpectCache(hsv, GetRValue(c.color), GetGValue(c.color), GetBValue(c.color));
    }
    CHsvColor c(200, 0.3, 0.3, 5);
    // SetFromRgb replaces the HSV fields but keeps the smoothing level 5.
    c.SetFromRgb(0, 0, 255);
    EXPECT_NEAR(c.GetHue(), 240, 1e-12);
    EXPECT_EQ(c.GetSmooth(), 5);
    ExpectCache(c, 0, 0, 255);
}

TEST(HsvColorTest, EqualityIgnoresTheCache)
{
    CHsvColor a(100, 0.5, 0.5), b(100, 0.5, 0.5);
    // Only b's cache is altered, and equality still holds. The checks below show that a tiny
    // change of value, or a change of smoothing, makes two colours unequal.
    b.m_iRed = 1;
    b.m_iBlue = 2;
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a != b);

    CHsvColor c = a;
    c.m_dVal = 0.5000001;
    EXPECT_TRUE(a != c);
    c = a;
    c.m_iSmooth = 2;
    EXPECT_TRUE(a != c);
}

TEST(HsvColorTest, MatchValue)
{
    struct Case {
        COLORREF block;
        BYTE invert;
        int smooth;
        COLORREF pixel;
        int expected;
    };
    const COLORREF white = RGB(255, 255, 255), black = RGB(0, 0, 0);
    // In these cases, with smoothing above 0 the score is 765 minus the summed channel distances,
    // divided by 3: grey 128 against white gives (765-381)/3=128. With smoothing 0 or -1 it gives
    // 128*128/255=64. Inverting gives 381/3=127 and 127*127/255=63 instead.
    const Case cases[] = {
        {white, 0, -1, black, 0},
        {white, 0, 0, black, 0},
        {white, 0, 8, black, 0},
        {white, 0, 2, RGB(128, 128, 128), 128},  // (765 - 381) / 3
        {white, 0, 1, RGB(128, 128, 128), 128},
        {white, 0, 0, RGB(128, 128, 128), 64},   // 128 * 128 / 255
        {white, 0, -1, RGB(128, 128, 128), 64},
        {white, 0, 0, white, 255},
        {RGB(0, 255, 0), 0, 3, RGB(0, 255, 0), 255},
        {RGB(0, 255, 0), 0, 3, RGB(10, 250, 20), 243},  // (765 - 35) / 3
        {white, 1, 0, white, 0},
        {white, 1, 5, black, 255},
        {white, 1, 5, RGB(128, 128, 128), 127},  // 381 / 3
        {white, 1, 0, RGB(128, 128, 128), 63},   // 127 * 127 / 255
    };
    for (const Case& c : cases) {
        // The block colour comes from a COLORREF, and invert and smoothing are then set on the
        // fields directly, bypassing SetSmooth's clamp.
        CHsvColor hsv(c.block);
        hsv.m_bInvert = c.invert;
        hsv.m_iSmooth = c.smooth;
        EXPECT_EQ(hsv.MatchValue(c.pixel), c.expected)
            << std::hex << c.block << " inv " << int(c.invert) << " smooth " << std::dec << c.smooth << " pixel "
            << std::hex << c.pixel;
    }
}

TEST(HsvColorTest, RandomizeDrawOrder)
{
    // Draws from a freshly seeded generator in the order Randomize must use: hue, saturation,
    // value, the invert draw, then smoothing. The following draw proves that Randomize consumes
    // nothing more.
    SeedRandom(7);
    const double h = RandomReal(0, 359);
    const double s = RandomReal(0, 1);
    const double v = RandomReal(0, 1);
    const int invertDraw = RandomInt(0, 100);
    const int smooth = RandomInt(0, 8);
    const int after = NextRandom();

    SeedRandom(7);
    CHsvColor c;
    // A percent of one more than the invert draw is above it, so the colour inverts.
    c.Randomize(invertDraw + 1, true);
    EXPECT_EQ(c.GetHue(), h);
    EXPECT_EQ(c.GetSat(), s);
    EXPECT_EQ(c.GetVal(), v);
    EXPECT_EQ(c.m_bInvert, 1);
    EXPECT_EQ(c.GetSmooth(), smooth);
    EXPECT_EQ(NextRandom(), after);
    CHsvColor expected(h, s, v);
    ExpectCache(c, expected.m_iRed, expected.m_iGreen, expected.m_iBlue);

    // The percent is a strict bound; without smoothing the level becomes 0.
    SeedRandom(7);
    c.m_iSmooth = 6;
    c.Randomize(invertDraw, false);
    EXPECT_EQ(c.m_bInvert, 0);
    EXPECT_EQ(c.GetSmooth(), 0);
}

TEST(HsvColorTest, RandomizeWithoutSmoothingDrawsFourTimes)
{
    SeedRandom(3);
    // Without smoothing Randomize takes exactly four draws, so the generator's next value must be
    // the seed's fifth.
    for (int i = 0; i < 4; ++i)
        NextRandom();
    const int fifth = NextRandom();
    SeedRandom(3);
    CHsvColor c;
    c.Randomize(50, false);
    EXPECT_EQ(NextRandom(), fifth);

    // 0 percent never inverts, 101 always does.
    for (int seed = 1; seed < 20; ++seed) {
        SeedRandom(seed);
        c.Randomize(0, false);
        EXPECT_EQ(c.m_bInvert, 0);
        c.Randomize(101, false);
        EXPECT_EQ(c.m_bInvert, 1);
    }
}

// ---------------------------------------------------------------- settings lines

TEST(HsvColorTest, ParamIORoundTrip)
{
    MessageRecorder rec;
    TempDir dir;
    const std::string path = dir.file("hsv.txt");
    // Smoothing -1 and invert 1 are checked as exact text. For hue, saturation and value only the
    // keys are looked for.
    CHsvColor out(123.5, 0.25, 0.75, -1);
    out.m_bInvert = 1;
    {
        FILE* f = std::fopen(path.c_str(), "w");
        ASSERT_NE(f, nullptr);
        out.ParamIO(f, 1);
        std::fclose(f);
    }
    const std::string text = ReadWholeFile(path);
    const char* keys[] = {"HSV_Invert=1\n", "HSV_Hue=", "HSV_Sat=", "HSV_Val=", "HSV_Smooth=-1\n"};
    // Each key is searched for after the previous match, so the lines must come in this order.
    size_t pos = 0;
    for (const char* key : keys) {
        const size_t at = text.find(key, pos);
        ASSERT_NE(at, std::string::npos) << key << " in\n" << text;
        pos = at + 1;
    }

    CHsvColor in;
    // The cache is set to -7 so that a stale cache would show at the check after reading.
    in.m_iRed = in.m_iGreen = in.m_iBlue = -7;
    {
        FILE* f = std::fopen(path.c_str(), "r");
        ASSERT_NE(f, nullptr);
        in.ParamIO(f, 0);
        std::fclose(f);
    }
    EXPECT_EQ(in, out);
    ExpectCache(in, out.m_iRed, out.m_iGreen, out.m_iBlue);  // recomputed after reading
    EXPECT_TRUE(rec.messages.empty());
}

TEST(HsvColorTest, ParamIOBringsReadValuesIntoRange)
{
    MessageRecorder rec;
    TempDir dir;
    const std::string path = dir.file("hsv.txt");
    {
        FILE* f = std::fopen(path.c_str(), "w");
        ASSERT_NE(f, nullptr);
        // Every value is out of range: invert 3 becomes 1, hue -90 wraps to 270, saturation 4
        // clamps to 1, value -2 clamps to 0 and smoothing 99999 clamps to 8. With value 0 the
        // cache is black.
        std::fputs("HSV_Invert=3\nHSV_Hue=-90\nHSV_Sat=4\nHSV_Val=-2\nHSV_Smooth=99999\n", f);
        std::fclose(f);
    }
    CHsvColor in;
    FILE* f = std::fopen(path.c_str(), "r");
    ASSERT_NE(f, nullptr);
    in.ParamIO(f, 0);
    std::fclose(f);
    EXPECT_EQ(in.m_bInvert, 1);
    EXPECT_DOUBLE_EQ(in.GetHue(), 270);
    EXPECT_EQ(in.GetSat(), 1.0);
    EXPECT_EQ(in.GetVal(), 0.0);
    EXPECT_EQ(in.GetSmooth(), 8);
    ExpectCache(in, 0, 0, 0);
    EXPECT_TRUE(rec.messages.empty());
}
