/*
 * Tests the fade effect, which covers the whole filter canvas in its one fade colour at each
 * quality scale and fails when the abort flag is raised. The effect never picks its colour itself
 * and draws no random number when asked to choose its parameters. FadedPicture runs a full filter
 * spec in the order SetDCs, Apply, DoFinalMix and returns the drawing canvas. With a default mix
 * that canvas is the plain colour, and an elliptical vignette mix keeps the input in the middle.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "effects/WebFade.h"
#include "engine/FilSpec.h"
#include "imaging/Progress.h"
#include "imaging/Random.h"
#include "support/EffectTestSupport.h"
#include "support/ImageTestSupport.h"
#include "support/TestSupport.h"
#include "support/ReferencePictures.h"

namespace {

// Runs during static initialisation, before any test, so the reference picture for this type is
// pinned to the two stored values; the bool is kept only so the call happens.
const bool gPinned = PinReferencePicture(CWebFade::kType, 0x5d24e040401b1243, 0xd9fb0b274f7ff883);

// All three channels differ, so a swapped channel would show as a difference.
constexpr COLORREF kFade = RGB(12, 200, 99);

// The final picture of a filter spec with the fader and the mix on a
// photo-like picture.
CDADC FadedPicture(const CMixSpec& mix, SIZE size)
{
    CFilSpec spec;
    spec.SetFilter(CWebFade::kType, false);
    // The cast relies on SetFilter having just created a CWebFade for kType.
    static_cast<CWebFade*>(spec.GetFilter())->m_colFade = kFade;
    spec.m_MixSpec = mix;
    CDADC input(size);
    PaintPhotoLike(input);
    CDADC filter(size);
    CDADC drawing(size);
    EXPECT_TRUE(spec.SetDCs(&drawing, &filter, &input));
    EXPECT_TRUE(spec.Apply());
    EXPECT_TRUE(spec.DoFinalMix());
    // The drawing canvas is the one DoFinalMix writes, so it holds the mixed result.
    return CDADC(drawing);
}

class WebFadeTest : public ::testing::Test {
protected:
    // bAbort is global, so each test starts with it cleared whatever the last one left.
    WebFadeTest() { bAbort = 0; }
    MessageRecorder boxes;
    CWebFade fader;
};

}  // namespace

TEST_F(WebFadeTest, PaintsTheWholeFilterCanvasInTheFadeColourAtEveryScale)
{
    fader.m_colFade = kFade;
    CDADC picture(SIZE(7, 5));
    PaintDistinct(picture);
    // The filter canvas is scale times the input, e.g. 7 x 5 becomes 28 x 20 at 4.
    for (int scale : {1, 2, 4}) {
        SCOPED_TRACE(scale);
        const AppliedEffect applied(fader, picture, scale);
        ASSERT_TRUE(applied.ok);
        // A largest difference of 0 means every pixel is exactly kFade.
        EXPECT_EQ(LargestDifference(applied.filter, CDADC(7 * scale, 5 * scale, kFade)), 0);
    }
    bAbort = 1;
    EXPECT_FALSE(AppliedEffect(fader, picture, 1).ok);
    // Cleared again so the fixture's later tests are not stopped.
    bAbort = 0;
}

TEST_F(WebFadeTest, TheProgramNeverChoosesItsColour)
{
    EXPECT_FALSE(fader.m_bAutoParams);
    std::unique_ptr<CFilter> clone(fader.Clone());
    EXPECT_FALSE(clone->m_bAutoParams);
    fader.m_colFade = kFade;
    // If AutoChooseFilterParams drew a number, next would be the second number after seed 8 while
    // the reseeded draw gives the first, and the two would differ.
    SeedRandom(8);
    const SIZE size(100, 100);
    fader.AutoChooseFilterParams(nullptr, &size);
    EXPECT_EQ(fader.m_colFade, kFade);
    const int next = NextRandom();
    SeedRandom(8);
    EXPECT_EQ(next, NextRandom()) << "no number drawn";
}

TEST_F(WebFadeTest, WithoutMixingTheResultIsThePlainColourAndAVignetteKeepsTheMiddle)
{
    const SIZE size(80, 60);
    // A default CMixSpec mixes nothing back in, so every pixel of the 80 x 60 result is kFade.
    EXPECT_EQ(LargestDifference(FadedPicture(CMixSpec(), size), CDADC(80, 60, kFade)), 0);

    CMixSpec vignette;
    vignette.m_eMixGeom = MIX_ELLIPTICAL_VIGNETTE;
    vignette.m_iSharp = 70;
    vignette.m_iMargin = 40;
    const CDADC faded = FadedPicture(vignette, size);
    CDADC original(size);
    PaintPhotoLike(original);
    // The corner lies outside the vignette and takes the fade colour; the centre (40, 30) keeps
    // the original pixel, which PaintPhotoLike paints identically each time.
    EXPECT_EQ(faded.GetPixelClamped(0, 0), kFade);
    EXPECT_EQ(faded.GetPixelClamped(40, 30), original.GetPixelClamped(40, 30));

    // A larger picture is written only when the environment variable names a folder, so ordinary
    // runs write no file.
    if (const char* folder = std::getenv("VARIST_SCREENSHOTS")) {
        vignette.m_iMargin = 50;
        FadedPicture(vignette, SIZE(480, 360)).WriteImageFile((std::string(folder) + "/web_fader.png").c_str());
    }
    EXPECT_TRUE(boxes.messages.empty());
}
