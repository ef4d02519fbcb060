#include "imaging/ColorMath.h"

#include <string>

#include <gtest/gtest.h>

TEST(HexTextTest, ReadsRedFirstAndFallsBackToWhite)
{
    struct Case {
        const char* text;
        COLORREF expected;
        const char* textAfter;
    };
    const Case cases[] = {
        {"#FF0000", RGB(255, 0, 0), "#FF0000"},
        {"00ff80", RGB(0, 255, 128), "00ff80"},
        {" 12 34\t56 ", RGB(0x12, 0x34, 0x56), "123456"},  // white space leaves the text itself
        {"", RGB(255, 255, 255), ""},
        {"   ", RGB(255, 255, 255), ""},
        {"1000000", RGB(255, 255, 255), "1000000"},       // seven digits: above FFFFFF
        {"FFFFFFFFFFFFFFFFFFFFFF", RGB(255, 255, 255), "FFFFFFFFFFFFFFFFFFFFFF"},
        {"zz", RGB(0, 0, 0), "zz"},                        // no digits: black
        {"#", RGB(0, 0, 0), "#"},
        {"80g0", RGB(0, 0, 0x80), "80g0"},                 // reading stops at 'g'
        {"##FF", RGB(0, 0, 0), "##FF"},                    // only one '#' is skipped
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(HexTextToColor(text), c.expected) << '"' << c.text << '"';
        EXPECT_EQ(text, c.textAfter) << '"' << c.text << '"';
    }
}

TEST(HexTextTest, WritesSixDigitsAndReadsThemBack)
{
    std::string text;
    ColorToHexText(text, RGB(255, 128, 0));
    EXPECT_EQ(text, "FF8000");
    ColorToHexText(text, RGB(0, 0, 1));
    EXPECT_EQ(text, "000001");
    for (COLORREF c : {RGB(0, 0, 0), RGB(1, 2, 3), RGB(200, 100, 50), RGB(255, 255, 255)}) {
        ColorToHexText(text, c);
        EXPECT_EQ(HexTextToColor(text), c);
    }
}

TEST(MixColorsSineTest, FollowsHalfASineWave)
{
    const COLORREF a = RGB(200, 100, 0);
    const COLORREF b = RGB(0, 50, 255);
    EXPECT_EQ(MixColorsSine(0.5, a, b), RGB(100, 75, 127));  // weight 1/2: the half mix
    EXPECT_EQ(MixColorsSine(1.0, a, b), a);
    EXPECT_EQ(MixColorsSine(0.0, a, b), b);
    EXPECT_EQ(MixColorsSine(7.0, a, b), a);   // beyond the curve: clamped
    EXPECT_EQ(MixColorsSine(-3.0, a, b), b);
    // A quarter of the way the weight is (sin(-pi/4) + 1) / 2, about 0.146.
    EXPECT_EQ(MixColorsSine(0.25, RGB(255, 255, 255), RGB(0, 0, 0)), RGB(37, 37, 37));
}
