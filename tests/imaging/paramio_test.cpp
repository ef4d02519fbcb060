/*
 * Tests the ParamIO functions. Called with a final argument of 1, each writes key=value lines to a
 * FILE; called with 0, it reads the next line, checks the key and sets the value. SettingsText
 * wraps a temporary stream, so a test can write lines, rewind and read them back in the same
 * order, or start from prepared text. MessageRecorder captures the boxes raised on read errors,
 * and a live CParamReadReport gathers those complaints instead of showing them. The tests pin the
 * byte layout of each value kind, the reading quirks that must hold, and the limits on strings.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "imaging/Geometry.h"
#include "imaging/ParamIO.h"
#include "support/TestSupport.h"

namespace {

// A settings stream in memory: written text is read back from the start.
class SettingsText {
public:
    // The one temporary stream is open for both writing and reading and is deleted by fclose, so a
    // test can write and then read through the same handle.
    SettingsText() : m_File(std::tmpfile()) {}
    explicit SettingsText(const std::string& text) : SettingsText()
    {
        std::fputs(text.c_str(), m_File);
        // Rewinding puts the read position back at the first line, so a reading call starts from
        // the prepared text.
        std::rewind(m_File);
    }
    ~SettingsText() { std::fclose(m_File); }
    FILE* get() const { return m_File; }
    // Takes the current position as the length, which is the end after writing. It reads that many
    // bytes from the start, then rewinds so a later read begins at the first line.
    std::string Text() const
    {
        std::fflush(m_File);
        const long end = std::ftell(m_File);
        std::rewind(m_File);
        std::string text(static_cast<size_t>(end), '\0');
        const size_t got = std::fread(text.data(), 1, text.size(), m_File);
        // Shrinking to the bytes actually read keeps the string exact if fread returns fewer than
        // ftell reported.
        text.resize(got);
        std::rewind(m_File);
        return text;
    }

private:
    FILE* m_File;
};

}  // namespace

TEST(ParamIO, LinesAreWrittenByteForByte)
{
    SettingsText out;
    double half = 0.5;
    int count = -12;
    BYTE flag = 1;
    COLORREF colour = RGB(255, 8, 0);
    CVec vec(1, 2, 3);
    char name[kParamStringCapacity] = "Sepia";
    COLORREF colours[3] = {RGB(1, 2, 3), RGB(255, 0, 128), RGB(10, 20, 30)};
    CFleck fleck{2, 0.25};
    ParamIODouble(out.get(), "m_dHalf", &half, 1);
    ParamIOInt(out.get(), "m_iCount", &count, 1);
    ParamIOBool(out.get(), "m_bFlag", &flag, 1);
    ParamIOColor(out.get(), "m_colWater", &colour, 1);
    ParamIOVec(out.get(), "m_Center", &vec, 1);
    ParamIOString(out.get(), "Name", name, 1);
    // The array call gets the array's size in bytes, not a count; here three colours are written.
    ParamIOColorArray(out.get(), "m_Colors", colours, sizeof colours, 1);
    ParamIOFleck(out.get(), &fleck, 1);
    // Doubles fill 24 characters with 12 decimals. Colours are three zero-padded components, and
    // vectors are three 12-wide values of 6 decimals, each ended by a semicolon. Colour arrays put
    // a comma after every colour, and the fleck writes its angle before its type under fixed keys.
    EXPECT_EQ(out.Text(),
              "m_dHalf=          0.500000000000\n"
              "m_iCount=-12\n"
              "m_bFlag=1\n"
              "m_colWater=255 008 000\n"
              "m_Center=    1.000000;    2.000000;    3.000000;\n"
              "Name=Sepia\n"
              "m_Colors=001 002 003,255 000 128,010 020 030,\n"
              "Fleck_Angle=          0.250000000000\n"
              "Fleck_iType=2\n");
}

TEST(ParamIO, WrittenLinesReadBackInTheSameOrder)
{
    SettingsText file;
    double real = -1234.5678;
    int integer = 77;
    COLORREF colour = RGB(9, 99, 199);
    CVec vec(-1.5, 2.25, 1e3);
    char text[kParamStringCapacity];
    // With 259 characters the line is "S=" plus 259 characters plus a newline, and the read must
    // return the value whole.
    std::memset(text, 'x', 259);
    text[259] = '\0';
    ParamIODouble(file.get(), "A", &real, 1);
    ParamIOEnum(file.get(), "m_eMode", &integer, 1);
    ParamIOColor(file.get(), "C", &colour, 1);
    ParamIOVec(file.get(), "V", &vec, 1);
    ParamIOString(file.get(), "S", text, 1);
    // The reads that follow must request the keys in the same order the lines were written.
    std::rewind(file.get());

    double real2 = 0;
    int integer2 = 0;
    COLORREF colour2 = 0;
    CVec vec2;
    char text2[kParamStringCapacity] = "";
    ParamIODouble(file.get(), "A", &real2, 0);
    // In read mode ParamIOEnum also returns the value it read.
    EXPECT_EQ(ParamIOEnum(file.get(), "m_eMode", &integer2, 0), 77);
    ParamIOColor(file.get(), "C", &colour2, 0);
    ParamIOVec(file.get(), "V", &vec2, 0);
    ParamIOString(file.get(), "S", text2, 0);
    EXPECT_DOUBLE_EQ(real2, real);
    EXPECT_EQ(integer2, 77);
    EXPECT_EQ(colour2, colour);
    EXPECT_EQ(vec2[0], -1.5);
    EXPECT_EQ(vec2[1], 2.25);
    EXPECT_EQ(vec2[2], 1000.0);
    EXPECT_STREQ(text2, text);  // 259 characters, line break removed
}

TEST(ParamIO, ReadingQuirksThatPresetsRelyOn)
{
    MessageRecorder boxes;
    SettingsText file("FLAG=2\nflag=-1\nm_iNumArcsExtra=5\nC=1 2 3\nm_colors=001 002 003,004 005 006,\n"
                      "TEXT=windows line\r\n");
    BYTE flag = 0;
    // Keys match without regard to case, so FLAG=2 passes for "flag" and reads as 1; on the next
    // line, -1 reads as 0.
    ParamIOBool(file.get(), "flag", &flag, 0);
    EXPECT_EQ(flag, 1);
    ParamIOBool(file.get(), "flag", &flag, 0);
    EXPECT_EQ(flag, 0);
    // A key that is a prefix of the line's key passes and reads from the middle.
    int arcs = 9;
    // What follows the key's length in the line is not a number, so the int reads as 0 and no box
    // is shown.
    ParamIOInt(file.get(), "m_iNumArcs", &arcs, 0);
    EXPECT_EQ(arcs, 0);
    // Colours are read from fixed columns.
    COLORREF colour = 0;
    // Components are taken at fixed offsets of four characters. In "1 2 3" the first lands on 1,
    // the second on 3, and the third falls past the end and reads 0.
    ParamIOColor(file.get(), "C", &colour, 0);
    EXPECT_EQ(colour, RGB(1, 3, 0));
    // Colours the line does not hold read as 0.
    COLORREF colours[3] = {RGB(9, 9, 9), RGB(9, 9, 9), RGB(9, 9, 9)};
    // The line holds two colours, so the third entry is overwritten with 0 rather than kept.
    ParamIOColorArray(file.get(), "m_Colors", colours, sizeof colours, 0);
    EXPECT_EQ(colours[0], RGB(1, 2, 3));
    EXPECT_EQ(colours[1], RGB(4, 5, 6));
    EXPECT_EQ(colours[2], RGB(0, 0, 0));
    char text[kParamStringCapacity] = "";
    // The carriage return is dropped along with the newline, so a CR LF line yields the bare text.
    ParamIOString(file.get(), "Text", text, 0);
    EXPECT_STREQ(text, "windows line");
    // None of these quirks counts as an error.
    EXPECT_TRUE(boxes.messages.empty());
}

TEST(ParamIO, WrongKeysAreReportedAndKeepTheValue)
{
    MessageRecorder boxes;
    SettingsText file("m_iOther=5\nV=1.0\n");
    int value = 3;
    // The box quotes the expected key and the whole line read, newline included, and the value
    // keeps 3. The line is still consumed, so the next call reads V=1.0.
    ParamIOInt(file.get(), "m_iNumArcs", &value, 0);
    EXPECT_EQ(value, 3);
    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_EQ(boxes.messages[0].text, "Error reading preset. Expected m_iNumArcs\nbut got m_iOther=5\n");

    CVec vec(7, 8, 9);
    // x reads 1.0. y fails with a message naming the part and is set to 0, while z keeps its old
    // 9.
    ParamIOVec(file.get(), "V", &vec, 0);
    EXPECT_TRUE(boxes.Saw("ParamIO Could not read vector number y from V"));
    EXPECT_EQ(vec[0], 1.0);
    EXPECT_EQ(vec[1], 0.0);
    EXPECT_EQ(vec[2], 9.0);

    // Past the end an empty line fails the check.
    double real = 4;
    // The file is used up, so the line read is empty and the box quotes nothing after "but got".
    ParamIODouble(file.get(), "m_dX", &real, 0);
    EXPECT_EQ(real, 4);
    EXPECT_TRUE(boxes.Saw("Expected m_dX\nbut got "));
}

TEST(ParamIO, StringsNeverOverrunTheirFieldNorWriteWhatCannotBeRead)
{
    MessageRecorder boxes;
    SettingsText out;
    char tooLong[400];
    std::memset(tooLong, 'a', 300);
    tooLong[300] = '\0';
    // The 300-character string is refused when saving, with its length in the box.
    ParamIOString(out.get(), "Name", tooLong, 1);
    char twoLines[] = "one\ntwo";
    // A value holding a newline is refused too; the empty text shows that neither string reached
    // the file.
    ParamIOString(out.get(), "Name", twoLines, 1);
    EXPECT_EQ(out.Text(), "");
    EXPECT_TRUE(boxes.Saw("Error saving string preset, string too long:\n300\n"));

    SettingsText in("Name=" + std::string(100, 'b') + "\nName=zz\n");
    char small[8];
    std::memset(small, '#', sizeof small);
    char guard[4] = {'g', 'g', 'g', 'g'};
    // The last argument is the buffer size, so from a 100-character value only 7 characters and
    // the terminator go into the 8 bytes.
    ParamIOString(in.get(), "Name", small, 0, sizeof small);
    EXPECT_STREQ(small, "bbbbbbb");
    EXPECT_EQ(guard[0], 'g');

    SettingsText wrong("Other=x\n");
    // A wrong key gives the string's own message and leaves the buffer's earlier content.
    ParamIOString(wrong.get(), "Name", small, 0, sizeof small);
    EXPECT_TRUE(boxes.Saw("Error reading string preset. Expected Name, but didn't get it\n"));
    EXPECT_STREQ(small, "bbbbbbb");
}

TEST(ParamIO, PointsCompareAtTheirLinesPrecision)
{
    SettingsText file;
    CVec written(0.123456789, -0.987654321, 0.0);
    ParamIOVec(file.get(), "V", &written, 1);
    std::rewind(file.get());
    CVec read;
    ParamIOVec(file.get(), "V", &read, 0);
    // The line keeps six decimals, so the read vector differs exactly from the written one, yet
    // IsEqualVecParam accepts it.
    EXPECT_NE(read, written);
    EXPECT_TRUE(IsEqualVecParam(read, written));
    // Both pairs differ at the precision a line keeps and must compare unequal, even at magnitude
    // 1e300.
    EXPECT_FALSE(IsEqualVecParam(CVec(0.1, 0.2, 0.3), CVec(0.1, 0.2, 0.300001)));
    EXPECT_FALSE(IsEqualVecParam(CVec(1e300, 0, 0), CVec(1.0000001e300, 0, 0)));
}

TEST(ParamIO, AnOverlongLineIsStillOneLine)
{
    MessageRecorder boxes;
    // The lines for A and C run to 302 and 2002 characters, yet each is read as one line, so B and
    // D are still found in order.
    SettingsText file("A=" + std::string(300, '1') + "\nB=2\nC=" + std::string(2000, 'x') + "\nD=4\n");
    int a = 0, b = 0, c = 0, d = 0;
    ParamIOInt(file.get(), "A", &a, 0);
    ParamIOInt(file.get(), "B", &b, 0);
    ParamIOInt(file.get(), "C", &c, 0);
    ParamIOInt(file.get(), "D", &d, 0);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(d, 4);
    EXPECT_TRUE(boxes.messages.empty());
}

TEST(ParamIO, ComponentsBeyondTheirRangeGoToTheNearerEnd)
{
    // Out-of-range components go to the nearer end: 999, 256 and 300 become 255, while -01 and -05
    // become 0. The unreadable abc gives 0.
    SettingsText file("C=999 -01 abc\nP=256 300 -05,012 999 000,\n");
    COLORREF colour = 0;
    ParamIOColor(file.get(), "C", &colour, 0);
    EXPECT_EQ(colour, RGB(255, 0, 0));
    COLORREF colours[2] = {};
    ParamIOColorArray(file.get(), "P", colours, sizeof colours, 0);
    EXPECT_EQ(colours[0], RGB(255, 255, 0));
    EXPECT_EQ(colours[1], RGB(12, 255, 0));
}

TEST(ParamIO, AReportGathersTheComplaintsOfAWholeFile)
{
    MessageRecorder boxes;
    SettingsText file("X=1\nY=2\nV=3\n");
    int value = 0;
    CVec vec;
    char text[16] = "";
    const unsigned before = GetParamIOReadErrors();
    {
        // While a report is alive, read complaints are counted in it instead of being shown;
        // nested reports send them to the innermost one only.
        CParamReadReport report;
        ParamIOInt(file.get(), "m_iA", &value, 0);
        {
            CParamReadReport inner;  // the innermost report gathers
            // The key Name against the line Y=2 fails, and only inner counts it.
            ParamIOString(file.get(), "Name", text, 0, sizeof text);
            EXPECT_EQ(inner.Count(), 1u);
        }
        // V=3 supplies only x, so y fails. With m_iA that makes the outer report's two complaints.
        ParamIOVec(file.get(), "V", &vec, 0);
        EXPECT_EQ(report.Count(), 2u);
        EXPECT_EQ(report.First(), "Error reading preset. Expected m_iA\nbut got X=1\n");
        EXPECT_TRUE(boxes.messages.empty());
    }
    // The global error counter takes all three complaints, whichever report held them.
    EXPECT_EQ(GetParamIOReadErrors() - before, 3u);
    // Without a report each complaint is its own box again.
    SettingsText again("X=1\n");
    ParamIOInt(again.get(), "m_iA", &value, 0);
    EXPECT_EQ(boxes.messages.size(), 1u);
}
