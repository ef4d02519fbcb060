/*
 * Checks the small helpers of Utils.h: clamping and its report for inverted ranges, float-to-int
 * conversion at the limits, decimal rounding, diagonal and angle helpers, extension matching,
 * in-place string edits, deleting matching files in a directory, and folder lookup from an XDG
 * variable. MessageRecorder captures the messages the helpers raise, so a test can require none or
 * a given text.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "imaging/Utils.h"
#include "support/TestSupport.h"

TEST(Utils, KeepWithinRangeClampsAndRefusesEmptyRanges)
{
    MessageRecorder boxes;
    EXPECT_EQ(KeepWithinRange(-5, 0, 10), 0);
    EXPECT_EQ(KeepWithinRange(15, 0, 10), 10);
    EXPECT_DOUBLE_EQ(KeepWithinRange(0.5, 0.0, 1.0), 0.5);
    // NaN and minus infinity both clamp to the minimum.
    EXPECT_EQ(KeepWithinRange(NAN, -2.0, 1.0), -2.0);
    EXPECT_EQ(KeepWithinRange(-INFINITY, -2.0, 1.0), -2.0);
    EXPECT_EQ(KeepWithinRange(7u, 10u, 20u), 10u);
    // A range of one value is a fixed setting, not an error.
    EXPECT_EQ(KeepWithinRange(5, 10, 10), 10);
    EXPECT_EQ(KeepWithinRange(15, 10, 10), 10);
    EXPECT_EQ(KeepWithinRange(5.0, 10.0, 10.0), 10.0);
    EXPECT_EQ(KeepWithinRange(NAN, 10.0, 10.0), 10.0);
    EXPECT_EQ(KeepWithinRange(3u, 4u, 4u), 4u);
    EXPECT_TRUE(boxes.messages.empty());

    // With min above max the value comes back unchanged and exactly one message is raised; the
    // double form prints three decimals.
    EXPECT_EQ(KeepWithinRange(5, 10, 9), 5);
    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_EQ(boxes.messages[0].text, "KeepWithinRange(int) error: (min=10, max=9)\n");
    EXPECT_DOUBLE_EQ(KeepWithinRange(5.0, 10.0, 9.0), 5.0);
    EXPECT_TRUE(boxes.Saw("KeepWithinRange(double) error: (min=10.000, max= 9.000)"));
}

TEST(Utils, TruncToIntNeverMisbehaves)
{
    EXPECT_EQ(TruncToInt(2.9), 2);
    EXPECT_EQ(TruncToInt(-2.9), -2);
    // NaN gives 0, and values beyond int give INT_MAX or INT_MIN instead of an undefined
    // conversion.
    EXPECT_EQ(TruncToInt(NAN), 0);
    EXPECT_EQ(TruncToInt(INFINITY), INT_MAX);
    EXPECT_EQ(TruncToInt(-INFINITY), INT_MIN);
    EXPECT_EQ(TruncToInt(1e12), INT_MAX);
}

TEST(Utils, RoundLooksOnlyAtTheFirstDiscardedDecimal)
{
    struct Case {
        double x;
        int decimals;
        double expected;
    };
    // 2.45 at 0 decimals gives 2: only the 4 is looked at, never the 5 after it; halves go away
    // from zero.
    const Case cases[] = {
        {2.45, 0, 2}, {2.5, 0, 3}, {-2.5, 0, -3}, {-2.4, 0, -2}, {0.0, 0, 0},
        {123.456, 2, 123.46}, {5e9, 0, 5e9},  // beyond 32 bits once multiplied by ten
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(Round(c.x, c.decimals), c.expected) << c.x << " at " << c.decimals;
}

TEST(Utils, DiagonalHelpersAndAngles)
{
    // 300 x 400 has a diagonal of 500, so 10% is 50; 3 x 4 has 5, so 50% is 2.5; the squares of
    // 60000 and 80000 pass 32-bit int range.
    EXPECT_EQ(PercentOfDiagonalInt(10, SIZE(300, 400)), 50);
    EXPECT_DOUBLE_EQ(PercentOfDiagonal(50, SIZE(3, 4)), 2.5);
    EXPECT_DOUBLE_EQ(DiagonalLength(SIZE(60000, 80000)), 100000.0);
    EXPECT_DOUBLE_EQ(RadToDeg(3.14159265359), 180.0);
    EXPECT_DOUBLE_EQ(DegToRad(90), 90 * 3.14159265359 / 180);
}

TEST(Utils, HasExtension)
{
    struct Case {
        const char* path;
        const char* ext;
        bool expected;
    };
    // A match needs a dot with a name before it and ignores case; .jpeg is not JPG, and a dot in a
    // directory part does not count.
    const Case cases[] = {
        {"picture.Tga", "TGA", true}, {"TGA", "TGA", false},     {".TGA", "TGA", false},
        {"a.TGA", "TGA", true},       {"a.jpeg", "JPG", false},  {"a.tga", "TGAX", false},
        {"a.tgx", "TGA", false},      {"dir.bmp/x", "BMP", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HasExtension(c.path, c.ext), c.expected) << c.path << " " << c.ext;
}

TEST(Utils, StringHelpers)
{
    char text[] = " a b\tc\n";
    // Returns the new length, 3.
    EXPECT_EQ(RemoveWhiteSpace(text), 3);
    EXPECT_STREQ(text, "abc");

    char name[] = "Texture-1.backup.JPG";
    // Returns the length left, 9; with no dot the whole length, 5; with null, 0.
    EXPECT_EQ(CutAtFirstDot(name), 9);
    EXPECT_STREQ(name, "Texture-1");
    char plain[] = "plain";
    EXPECT_EQ(CutAtFirstDot(plain), 5);
    EXPECT_EQ(CutAtFirstDot(nullptr), 0);

    EXPECT_EQ(LastChar("abc"), 'c');
    EXPECT_EQ(LastChar(""), 0);
    char strip[] = "abc";
    // Returns the length before the cut, 3.
    EXPECT_EQ(StripLastChar(strip), 3);
    EXPECT_STREQ(strip, "ab");
}

TEST(Utils, DelDirContentsDeletesMatchingFilesOnly)
{
    MessageRecorder boxes;
    TempDir dir;
    for (const char* name : {"a.TMP", "b.tmp", "keep.txt"})
        std::ofstream(dir.file(name)) << "x";
    // A directory named sub.TMP survives, since only files are deleted; the call reports true when
    // it deleted something and false when nothing matched.
    std::filesystem::create_directory(dir.path() / "sub.TMP");

    EXPECT_TRUE(DelDirContents(dir.path().c_str(), "*.TMP"));
    EXPECT_FALSE(FileExists(dir.file("a.TMP").c_str()));
    EXPECT_FALSE(FileExists(dir.file("b.tmp").c_str()));
    EXPECT_TRUE(FileExists(dir.file("keep.txt").c_str()));
    EXPECT_TRUE(IsDirectory((dir.file("sub.TMP") + "/").c_str()));
    std::filesystem::remove(dir.path() / "sub.TMP");
    EXPECT_FALSE(DelDirContents(dir.path().c_str(), "*.TMP"));  // nothing left to match

    // The root directory is refused with a message.
    EXPECT_FALSE(DelDirContents("/", "*.TMP"));
    EXPECT_TRUE(boxes.Saw("DelDirContents cannot be run this directory"));
}

TEST(Utils, FoldersFollowTheXdgVariables)
{
    TempDir dir;
    // The folder must be exactly the variable's value, and a null buffer returns null.
    setenv("XDG_DATA_HOME", dir.path().c_str(), 1);
    char buffer[260];
    ASSERT_NE(MyGetFolderPath(buffer, CSIDL_APPDATA), nullptr);
    EXPECT_EQ(std::string(buffer), dir.path().string());
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(MyGetFolderPath(nullptr, CSIDL_APPDATA), nullptr);
}
