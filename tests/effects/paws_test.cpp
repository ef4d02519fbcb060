/*
 * Tests the paw-print effect on a blue 120 x 80 picture. The fixture gives a white background in
 * both colours, so any non-white pixel is a print, and sets 20 prints at 5 percent size. Apply
 * reseeds the generator with 3 on every call, so two renders with the same settings repeat. The
 * tests cover the fixed and picture colour modes, names that reading or rendering turn down, the
 * defaults, case-blind name comparison and a stop raised before rendering.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "effects/Paws.h"
#include "imaging/DADC.h"
#include "imaging/Logger.h"
#include "imaging/Random.h"
#include "support/DxfShapeFiles.h"
#include "support/EffectTestSupport.h"
#include "support/PixelCounts.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinned = PinReferencePicture(CPaws::kType, 0x68d176e7e3145175, 0xd4e4da21c28c3d53);

constexpr COLORREF kWhite = RGB(255, 255, 255);

class PawsTest : public ::testing::Test {
protected:
    PawsTest() : dxf(ShippedDxfDir())
    {
        // Clears the stop flag and any pending logger error, so a flag or an error left by an
        // earlier test cannot change this one's outcome.
        bAbort = 0;
        gLogger.Reset();
        paws.m_Bkg.m_eImageType = CBkg::kDesign;
        paws.m_Bkg.m_Col1 = paws.m_Bkg.m_Col2 = kWhite;
        paws.m_PawSizePcent = 5.0;
        paws.m_iNumPaws = 20;
    }
    ~PawsTest() override { gLogger.Reset(); }
    // Reseeding here makes two Apply calls with the same settings draw the same prints, which the
    // checksum comparison depends on.
    AppliedEffect Apply(int scale)
    {
        SeedRandom(3);
        return AppliedEffect(paws, picture, scale);
    }
    // Relies on the white background: a print drawn in pure white would not be counted.
    static int CountPrinted(const AppliedEffect& applied)
    {
        int printed = 0;
        for (int y = 0; y < applied.filter.Height(); ++y)
            for (int x = 0; x < applied.filter.Width(); ++x)
                printed += applied.At(x, y) != kWhite;
        return printed;
    }

    MessageRecorder boxes;
    ScopedDxfDir dxf;
    CPaws paws;
    const CDADC picture{120, 80, RGB(0, 0, 255)};
};

}  // namespace

TEST_F(PawsTest, PrintsAreStampedInTheFixedColourOrThePicturesColour)
{
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        const AppliedEffect fixed = Apply(scale);
        ASSERT_TRUE(fixed.ok);
        // The doubled picture has four times the pixels, so the bound grows with scale squared:
        // 200 at 1x, 800 at 2x.
        EXPECT_GT(CountPrinted(fixed), 200 * scale * scale);
        EXPECT_EQ(PictureChecksum(fixed.filter), PictureChecksum(Apply(scale).filter)) << "a seed repeats";
    }
    // The picture is pure blue, so prints taking its colour should come out strongly blue; the
    // bounds B > 200 and R < 60 leave room for blending.
    paws.m_eColType = CPaws::PAW_IMAGE_COLOR;
    const AppliedEffect fromImage = Apply(1);
    bool blueish = false;
    for (int y = 0; y < 80 && !blueish; ++y)
        for (int x = 0; x < 120 && !blueish; ++x) {
            const COLORREF c = fromImage.At(x, y);
            blueish = c != kWhite && GetBValue(c) > 200 && GetRValue(c) < 60;
        }
    EXPECT_TRUE(blueish);
    EXPECT_FALSE(gLogger.HasPendingError()) << gLogger.GetPendingError();
}

TEST_F(PawsTest, ANameOutsideTheShapesFolderOrWithoutAFileDrawsOnlyTheBackgroundAndSaysSo)
{
    // Reading a preset keeps the name plain.
    std::string text = SettingsText(paws);
    // 15 is the length of "m_szPawName=CAT", so the replacement swaps the whole entry for a name
    // leading out of the shapes folder.
    const size_t at = text.find("m_szPawName=CAT");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 15, "m_szPawName=../../etc/DOG");
    std::strcpy(paws.m_szPawName, "BIRD");
    // Reading reports 0 and leaves the name CAT, neither the path in the text nor the BIRD set
    // just before.
    EXPECT_EQ(ReadSettings(paws, text), 0u);
    EXPECT_STREQ(paws.m_szPawName, "CAT");
    // Names set in code skip reading: each still renders successfully but draws no print and
    // leaves an error pending in the logger, without a message box.
    for (const char* name : {"../CAT", "NOSUCHANIMAL"}) {
        SCOPED_TRACE(name);
        gLogger.Reset();
        std::snprintf(paws.m_szPawName, sizeof paws.m_szPawName, "%s", name);
        const AppliedEffect applied = Apply(1);
        EXPECT_TRUE(applied.ok);
        EXPECT_EQ(CountPrinted(applied), 0);
        EXPECT_TRUE(gLogger.HasPendingError());
    }
    EXPECT_TRUE(boxes.messages.empty());
}

TEST_F(PawsTest, AtTheDefaultsThePrintsLieOverThePicture)
{
    // Uses a fresh CPaws rather than the fixture's, so its default background and prints apply;
    // blue must cover over half the picture but not all of it.
    CPaws defaults;
    SeedRandom(3);
    const AppliedEffect applied(defaults, picture);
    ASSERT_TRUE(applied.ok);
    const int pixels = 120 * 80;
    const int picturePixels = CountPixelsOf(applied.filter, RGB(0, 0, 255));
    EXPECT_GT(picturePixels, pixels / 2);
    EXPECT_LT(picturePixels, pixels) << "no print";
}

TEST_F(PawsTest, NamesCompareWithoutRegardToCase)
{
    CPaws other;
    // The default name matches CAT, as the preset test shows, so the lower-case "cat" still counts
    // as equal.
    std::strcpy(other.m_szPawName, "cat");
    CPaws same;
    EXPECT_TRUE(same.IsEqual(&other));
    std::strcpy(other.m_szPawName, "DOG");
    EXPECT_FALSE(same.IsEqual(&other));
}

TEST_F(PawsTest, AStopEndsAfterThePrintInHand)
{
    bAbort = 1;
    EXPECT_FALSE(Apply(1).ok);
    // The fixture's constructor clears the flag only for later fixture tests, so it is cleared
    // here as well.
    bAbort = 0;
}
