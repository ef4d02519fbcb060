/*
 * Tests the letters effect by counting the random numbers it draws, by checking how preset text
 * with odd counts or letters is read, and by checking what random settings choose. Each test seeds
 * the generator, applies the effect to a mid-grey picture and then uses DrewExactly to tell
 * whether exactly the expected number of draws was made. The fixture sets yellow letters, switches
 * intensity off, asks for 100 letters and clears the stop flag first, so that one test's stop
 * cannot carry into the next.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "effects/Fletters.h"
#include "imaging/DADC.h"
#include "imaging/Progress.h"
#include "imaging/Random.h"
#include "support/EffectTestSupport.h"
#include "support/PixelCounts.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

// Only the call's side effect matters; the variable exists so that the call runs at namespace
// scope.
const bool gPinned = PinReferencePicture(CFletters::kType, 0x8d413399e05efbfa, 0x77c7ca9c078e5bb3);

constexpr COLORREF kLetter = RGB(255, 255, 0);

// Whether the next number of the generator is the one n numbers after seed.
bool DrewExactly(unsigned seed, int n)
{
    // This is taken before reseeding: it is the number the generator would have given right after
    // the effect ran.
    const int next = NextRandom();
    // Replaying from the same seed: if the effect drew n numbers, the (n + 1)th replayed draw
    // equals the saved one. The generator is left reseeded afterwards.
    SeedRandom(seed);
    for (int i = 0; i < n; ++i)
        NextRandom();
    return NextRandom() == next;
}


class FlettersTest : public ::testing::Test {
protected:
    FlettersTest()
    {
        // bAbort is the stop flag the effects check; it is cleared so that a stop set earlier
        // cannot end this run early.
        bAbort = 0;
        letters.m_bIntensity = 0;
        letters.m_colFore = kLetter;
        letters.m_iNumLetters = 100;
    }
    MessageRecorder boxes;
    CFletters letters;
    // A 60 x 40 picture of uniform grey, so the yellow letter colour can only come from drawn
    // letters.
    const CDADC grey{60, 40, RGB(128, 128, 128)};
};

}  // namespace

TEST_F(FlettersTest, EachLetterTakesItsDrawsInOrderAndTheCountIsExact)
{
    // A point, the angle and, with two letters or more, the index; one
    // letter takes no index.
    const struct {
        const char* text;
        int drawsPerLetter;
    } cases[] = {{"X", 3}, {"XY", 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::strcpy(letters.m_szLetters, c.text);
        SeedRandom(5);
        const AppliedEffect applied(letters, grey, 1);
        ASSERT_TRUE(applied.ok);
        EXPECT_TRUE(DrewExactly(5, c.drawsPerLetter * 100));
        // At least one pixel in the letter colour shows that letters were actually written.
        EXPECT_GT(CountPixelsOf(applied.filter, kLetter), 0);
    }
}

TEST_F(FlettersTest, ACountBelowOneFromAPresetStillEnds)
{
    // Counts below one are set directly in code, which bypasses the dialog's range.
    for (int count : {0, -7}) {
        SCOPED_TRACE(count);
        letters.m_iNumLetters = count;
        std::strcpy(letters.m_szLetters, "X");
        SeedRandom(5);
        const AppliedEffect applied(letters, grey, 1);
        ASSERT_TRUE(applied.ok);
        // 300 draws is 3 per letter times 100 letters, so a count of 0 or -7 runs as 100 letters.
        EXPECT_TRUE(DrewExactly(5, 3 * 100)) << "the dialog's least count";
    }
    // The preset's line is brought into the range as it is read.
    letters.m_iNumLetters = 100;
    std::string text = SettingsText(letters);
    const size_t at = text.find("m_iNumLetters=100");
    ASSERT_NE(at, std::string::npos);
    // Swaps the count in the serialised text for 0, as an edited preset might hold it, before
    // reading it back.
    text.replace(at, std::strlen("m_iNumLetters=100"), "m_iNumLetters=0");
    CFletters read;
    ReadSettings(read, text);
    EXPECT_EQ(read.m_iNumLetters, 100);
}

TEST_F(FlettersTest, EmptyOrOverlongLettersFromAPresetAreSafe)
{
    std::string text = SettingsText(letters);
    // at is the first character of the letters value, and end is the newline that closes it.
    const size_t at = text.find("m_szLetters=") + std::strlen("m_szLetters=");
    const size_t end = text.find('\n', at);

    std::string empty = text;
    empty.replace(at, end - at, "");
    CFletters none;
    ReadSettings(none, empty);
    EXPECT_STREQ(none.m_szLetters, "");
    const AppliedEffect blank(none, grey, 1);
    EXPECT_TRUE(blank.ok);
    // An empty string gives no letter, so no pixel may take the foreground colour.
    EXPECT_EQ(CountPixelsOf(blank.filter, none.m_colFore), 0) << "no letter to write";

    std::string overlong = text;
    overlong.replace(at, end - at, std::string(300, 'Q'));
    CFletters many;
    ReadSettings(many, overlong);
    // 300 letters are cut to kLettersSize - 1 characters, which leaves room for the terminating
    // null.
    EXPECT_EQ(std::strlen(many.m_szLetters), static_cast<size_t>(CFletters::kLettersSize - 1));
    // The font name still reads correctly, so the overlong value did not spill into the following
    // setting.
    EXPECT_STREQ(many.m_szFontname, "Arial") << "the line after it is still read";
}

TEST_F(FlettersTest, ABackgroundImageAlwaysLeadsToLettersColouredByTheImage)
{
    // Seeds 1 to 199 cover many random choices, and each one must keep the rules checked below.
    for (unsigned seed = 1; seed < 200; ++seed) {
        SeedRandom(seed);
        CHsvColor hsv;
        const SIZE size(100, 100);
        letters.AutoChooseFilterParams(&hsv, &size);
        if (letters.m_Bkg.m_eImageType == CBkg::kImage) {
            EXPECT_EQ(letters.m_iLetCol, CFletters::kBasedOnImage);
        }
        // At least one of intensity and size must be on.
        EXPECT_TRUE(letters.m_bIntensity || letters.m_bSize);
        const size_t length = std::strlen(letters.m_szLetters);
        EXPECT_GE(length, 1u);
        // A random choice always picks between 1 and 10 letters.
        EXPECT_LE(length, 10u);
    }
}
