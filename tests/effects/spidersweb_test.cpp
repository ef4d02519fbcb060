// Spider's Web: dew only where the picture is bright, threads that can be
// left out, and preset counts and modes beyond the fixed arrays and table.
#include <gtest/gtest.h>

#include <string>

#include "effects/SpidersWeb.h"
#include "engine/helpers/ForceField.h"
#include "engine/helpers/ValueTables.h"
#include "imaging/DadcPool.h"
#include "imaging/Progress.h"
#include "support/ColourCount.h"
#include "support/EffectTestSupport.h"
#include "support/PixelCounts.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

// Registers this effect type with the reference-picture support when the file's statics are set
// up.
const bool gPinned = PinReferencePicture(CSpidersWeb::kType, 0x1761e0e4f98aafc5, 0x13f8b8edaace2460);

class SpidersWebTest : public ::testing::Test {
protected:
    SpidersWebTest() { bAbort = 0; }
    // This clears the stop flag and checks that both the force-field and picture pools were
    // returned after each test.
    ~SpidersWebTest() override
    {
        bAbort = 0;
        EXPECT_EQ(GetForceFieldPool().CountInUse(), 0);
        EXPECT_EQ(GetDadcPool().CountInUse(), 0);
    }
    MessageRecorder boxes;
};

constexpr COLORREF kThread = RGB(255, 0, 0);
constexpr COLORREF kDew = RGB(0, 255, 0);

std::string Replace(std::string text, const std::string& line, const std::string& with)
{
    // This replaces from the start of the key up to, but not including, the line's newline. The
    // new text therefore supplies the whole line, key and value, and the line break is kept.
    const size_t at = text.find(line);
    const size_t end = text.find('\n', at);
    return text.replace(at, end - at, with);
}

}  // namespace

TEST_F(SpidersWebTest, DewFormsOnlyWhereThePictureIsBright)
{
    CSpidersWeb effect;
    effect.m_colThread = kThread;
    effect.m_colDew = kDew;
    effect.m_DewDiam = 1.0;
    // The left half is black and the right half white, so dew may form only on the right.
    CDADC picture(200, 150, RGB(0, 0, 0));
    picture.m_pDC->FillSolidRect(100, 0, 100, 150, RGB(255, 255, 255));
    for (bool threads : {true, false}) {
        SCOPED_TRACE(threads);
        effect.m_bThreadsVisible = threads;
        for (int scale : {1, 2}) {
            SCOPED_TRACE(scale);
            const AppliedEffect applied(effect, picture, scale);
            ASSERT_TRUE(applied.ok);
            const int w = applied.filter.Width();
            const int r = scale * 2;  // a drop's radius and a little
            // Dew is counted on the dark side only up to half the width less a drop's radius, so
            // drops centred on the bright half that spill over the border do not count.
            EXPECT_EQ(CountColour(applied.filter, 0, w / 2 - r, kDew), 0);
            EXPECT_GT(CountColour(applied.filter, w / 2, w, kDew), 0);
            // The thread colour must appear exactly when threads are visible.
            EXPECT_EQ(CountColour(applied.filter, 0, w, kThread) > 0, threads);
        }
    }
}

TEST_F(SpidersWebTest, AtTheDefaultsTheWebLiesOverThePicture)
{
    const COLORREF ground = RGB(40, 120, 200);
    const CDADC picture(200, 150, ground);
    CSpidersWeb defaults;
    const AppliedEffect applied(defaults, picture);
    ASSERT_TRUE(applied.ok);
    const int pixels = 200 * 150;
    const int picturePixels = CountPixelsOf(applied.filter, ground);
    // At the defaults more than half the pixels keep the ground colour, yet not all of them do, so
    // some web was drawn.
    EXPECT_GT(picturePixels, pixels / 2);
    EXPECT_LT(picturePixels, pixels) << "no web";
}

TEST_F(SpidersWebTest, PresetCountsAndModesAreBroughtIntoTheirRanges)
{
    CSpidersWeb effect;
    std::string text = SettingsText(effect);
    text = Replace(text, "m_iNumRings=", "m_iNumRings=1");
    text = Replace(text, "m_iNumRadials=", "m_iNumRadials=500");
    text = Replace(text, "m_eDewCol=", "m_eDewCol=7");
    CSpidersWeb read;
    EXPECT_EQ(ReadSettings(read, text), 0u);
    // On reading, 1 ring is raised to 3, 500 radials are lowered to kMaxPoints, and dew mode 7
    // becomes WEB_COL_FIXED.
    EXPECT_EQ(read.m_iNumRings, 3);
    EXPECT_EQ(read.m_iNumRadials, CSpidersWeb::kMaxPoints);
    EXPECT_EQ(read.m_eDewCol, WEB_COL_FIXED);
    // Set in code, such values are read through their ranges: still a web.
    effect.m_iNumRings = 1000;
    effect.m_iNumRadials = 1000;
    effect.m_eThreadCol = 9;
    effect.m_DewDiam = 0.0;  // no drop size to divide the threads by
    // Only success is checked: the run must finish with these out-of-range values and a zero drop
    // size.
    EXPECT_TRUE(AppliedEffect(effect, CDADC(60, 40, RGB(200, 200, 200))).ok);
    // Each colour mode's description must map back to the same mode.
    for (int v = WEB_COL_FROM_IMAGE; v <= WEB_COL_FIXED; ++v)
        EXPECT_EQ(GetWebColFromDesc(GetWebColDesc(v)), v);
}
