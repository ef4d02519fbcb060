/*
 * Tests the crazy-paving effect: that with grass off only stones and joints cover the meshed area
 * at 1x and 2x, that each border mode puts strips of earth along its own edge, that tile sizes too
 * small for the size formula still pave without a message, and that the border mode is part of
 * equality and of presets. PlainPaving gives each test the same baseline, and the random generator
 * is reseeded before every application so the mesh is drawn the same way on every run.
 */
#include <gtest/gtest.h>

#include <set>

#include "effects/CrazyP.h"
#include "imaging/DADC.h"
#include "imaging/Random.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinned = PinReferencePicture(CCrazyP::kType, 0x6acb17aabafc959d, 0xce0c159fc85cb60a);

// Baseline settings with tile, joint and grass colours that are easy to tell apart, grass at 0 and
// no earth strips; tests change only the member they exercise.
CCrazyP PlainPaving()
{
    CCrazyP paving;
    paving.m_colTile = RGB(120, 130, 140);
    paving.m_colBorder = RGB(80, 40, 20);
    paving.m_colGrass = RGB(5, 150, 20);
    paving.m_iMerge = 100;
    paving.m_Grass = 0.0;
    paving.m_eBorders = CCrazyP::kNoBorders;
    return paving;
}

}  // namespace

TEST(CrazyPaving, WithoutGrassStonesAndJointsCoverThePictureAtEveryScale)
{
    MessageRecorder boxes;
    const CDADC picture(90, 60, RGB(200, 10, 10));
    CCrazyP paving = PlainPaving();
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        // Reseeded inside the loop so both scales start from the same random draws.
        SeedRandom(3);
        const AppliedEffect applied(paving, picture, scale, RGB(1, 2, 3));
        ASSERT_TRUE(applied.ok);
        std::set<COLORREF> seen;
        // The mesh ends on the last column and row; the canvas's last
        // scale - 1 columns and rows beyond it stay as they were.
        for (int y = 0; y < 59 * scale; ++y)
            for (int x = 0; x < 89 * scale; ++x)
                seen.insert(applied.At(x, y));
        // Neither the input's red nor any third colour may appear, so a pixel left unpainted
        // inside the mesh fails here.
        EXPECT_EQ(seen, (std::set<COLORREF>{paving.m_colTile, paving.m_colBorder}));
    }
}

TEST(CrazyPaving, EarthStripsLieOnTheChosenBorders)
{
    MessageRecorder boxes;
    const CDADC picture(90, 60, RGB(200, 10, 10));
    CCrazyP paving = PlainPaving();
    paving.m_TileSize = 10.0;
    struct Case {
        int mode;
        RECT strip;   // inside the first border strip
        RECT middle;  // stones in every mode
    } cases[] = {
        {CCrazyP::kVerticalBorders, RECT(0, 10, 5, 50), RECT(40, 25, 50, 35)},
        {CCrazyP::kHorizontalBorders, RECT(10, 0, 80, 5), RECT(40, 25, 50, 35)},
    };
    // Share of pixels in r that are joint colour or grass; for the 5 x 40 strip, more than 180 of
    // its 200 pixels must count to pass the 0.9 bound.
    const auto earthShare = [&](const AppliedEffect& applied, const RECT& r) {
        int earth = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
            {
                // Earth, or grass growing on it.
                const COLORREF c = applied.At(x, y);
                // Grass is any colour whose green beats its red by more than 40: m_colGrass (5,
                // 150, 20) passes, while the stone colour (120, 130, 140) does not.
                earth += c == paving.m_colBorder || GetGValue(c) > GetRValue(c) + 40 ? 1 : 0;
            }
        return earth / double((r.right - r.left) * (r.bottom - r.top));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        paving.m_eBorders = c.mode;
        SeedRandom(5);
        const AppliedEffect applied(paving, picture, 1, RGB(1, 2, 3));
        ASSERT_TRUE(applied.ok);
        // Earth with grass tufts on it; stones with thin earth joints.
        EXPECT_GT(earthShare(applied, c.strip), 0.9);
        // Under half, which still leaves room for the thin joints between stones.
        EXPECT_LT(earthShare(applied, c.middle), 0.45);
    }
}

TEST(CrazyPaving, TilesTooSmallForTheFormulaStillPave)
{
    MessageRecorder boxes;
    // 2 percent of a 20 x 15 picture's diagonal is under two pixels.
    const CDADC picture(20, 15, RGB(200, 10, 10));
    CCrazyP paving = PlainPaving();
    paving.m_TileSize = 2.0;
    const AppliedEffect applied(paving, picture, 1, RGB(1, 2, 3));
    ASSERT_TRUE(applied.ok);
    EXPECT_EQ(applied.At(10, 7) == paving.m_colTile || applied.At(10, 7) == paving.m_colBorder, true);
    // No message box may be raised for the small tile size.
    EXPECT_TRUE(boxes.messages.empty());
}

TEST(CrazyPaving, BorderModeIsComparedAndKeptInPresets)
{
    CCrazyP a = PlainPaving();
    CCrazyP b = PlainPaving();
    b.m_eBorders = CCrazyP::kHorizontalBorders;
    // The two settings differ only in border mode, so they must compare unequal.
    EXPECT_FALSE(a.IsEqual(&b));

    CCrazyP read = PlainPaving();
    EXPECT_EQ(ReadSettings(read, SettingsText(b)), 0u);
    EXPECT_TRUE(read.IsEqual(&b));

    // A preset without the line leaves the mode as it was.
    std::string old = SettingsText(b);
    // Cuts the text just before the m_eBorders key, which drops that line and everything after it.
    old = old.substr(0, old.find("m_eBorders"));
    CCrazyP kept = PlainPaving();
    kept.m_eBorders = CCrazyP::kVerticalBorders;
    EXPECT_EQ(ReadSettings(kept, old), 0u);
    EXPECT_EQ(kept.m_eBorders, CCrazyP::kVerticalBorders);
}
