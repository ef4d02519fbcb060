/*
 * Tests the preview panel that a settings dialog hosts: how it numbers its controls after the
 * host's highest id, the mix geometry list and its sliders, how it renders and caches the preview
 * picture, how it maps clicks, and how it reports failures. The effect rendered here fills its
 * canvas with one random colour. That lets the tests predict picture contents from the seed and
 * check canvas sizes. Two small dialogs host the panel. Each test gives the panel its filter spec
 * before Init. Message boxes go to a recorder so the exact error texts can be compared.
 */
#include "engine/ui/PrevControl.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QSlider>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "effects/Sepia.h"
#include "engine/FilSpec.h"
#include "engine/FilterArgs.h"
#include "engine/helpers/ForceField.h"
#include "engine/ui/EffectDlg.h"
#include "imaging/DadcPool.h"
#include "imaging/Random.h"
#include "imaging/ui/DialogBuilder.h"
#include "support/TestSupport.h"
#include "ui/UiTestSupport.h"

namespace {

// An effect that paints its filter canvas in one random colour (so the
// picture shows the seed it was drawn with) or fails on request. It takes
// the type of an effect whose dialog has a clickable preview.
class CFlatEffect : public CFilterImpl<CFlatEffect> {
public:
    static constexpr int kType = 23;
    static constexpr const char* kName = "Flat";
    static constexpr bool kVectorOutput = false;

    void AutoChooseFilterParams(CHsvColor*, const SIZE*) override {}
    bool Apply(CFilterArgs* args) override
    {
        // Sizes are recorded before the fail check, so canvas sizes can be compared even on a run
        // asked to fail.
        gInputSize = args->pdcIn->GetSize();
        gFilterSize = args->pdcFil->GetSize();
        if (m_bFail)
            return false;
        // One draw from the shared random generator, so the colour depends on the seed in force
        // when Apply runs. A test reseeds with the same seed and draws once to predict it.
        const COLORREF colour = RandomColor();
        args->pdcFil->m_pDC->FillSolidRect(0, 0, gFilterSize.cx, gFilterSize.cy, colour);
        return true;
    }

    // The picture never uses this value. Changing it only counts as a settings change that forces
    // the next preview to render again.
    int m_iShade = 0;
    // When true, Apply fails after recording the sizes, which drives the failure-reporting test.
    bool m_bFail = false;

    // Both fields are declared as settings. The failure test relies on a change to either one
    // triggering a new render.
    static constexpr SettingDecl<CFlatEffect> kSettings[] = {
        setting::Int("m_iShade", &CFlatEffect::m_iShade),
        setting::Flag("m_bFail", &CFlatEffect::m_bFail),
    };

    // Static, so a test can read the sizes from the latest Apply whatever instance the panel
    // rendered with. Each Apply overwrites them.
    static inline SIZE gInputSize;
    static inline SIZE gFilterSize;
};

// A dialog with two controls of its own (highest id 1205) to hold a panel.
class HostDialog : public CTableDialog {
public:
    HostDialog()
    {
        // The pair takes ids 1204 and 1205, the highest in the dialog, so the panel numbers its
        // first control 1206.
        BuildControls({ctl::Text(1200, "Settings"), ctl::RealPair(1204, 1205, "Size", 0.0, 10.0)});
        AddButtonBox(false);
    }
};

// A settings dialog on the frame whose preview click moves a setting that a
// pair shows.
class CFlatDlg : public CEffectDlgOf<CFlatEffect> {
public:
    explicit CFlatDlg(CFilSpec* spec) : CEffectDlgOf(spec)
    {
        // Ids 1300 and 1301 are the edit box and slider that the click test reads back.
        BuildControls({ctl::IntPair(1300, 1301, "Shade", &m_Work.m_iShade, -100, 100)});
    }

protected:
    // x runs from -1 at the picture's left edge to 1 at its right, so a left-edge click gives
    // -100, the pair's lower bound.
    void OnPreviewClick(double x, double /*y*/) override { m_Work.m_iShade = static_cast<int>(x * 100); }
};

COLORREF CentrePixel(const CDADC* picture)
{
    // Samples the middle pixel, which for a flat fill equals the colour of the whole picture.
    return picture->m_pDC->GetPixel(picture->Width() / 2, picture->Height() / 2);
}

}  // namespace

TEST(PrevControl, AddsItsControlsAboveTheDialogsIdsAndGreysTheMixControlsByGeometry)
{
    MessageRecorder boxes;
    CFilSpec spec;
    // The margin of 30 must show up in the mix label after Init.
    spec.m_MixSpec.m_iMargin = 30;
    HostDialog dialog;
    CPrevControl panel;
    panel.SetFilSpec(&spec);
    // Mode 1. The panel numbers its controls from the host's highest id plus one: 1205 + 1 = 1206
    // for the frame, 1207 for the title.
    panel.Init(&dialog, 1);
    EXPECT_EQ(panel.m_iFrameId, 1206);
    EXPECT_EQ(panel.m_iTitleId, 1207);
    EXPECT_EQ(panel.m_iMixListId, 1212);
    EXPECT_EQ(ItemOf<QLabel>(&dialog, panel.m_iTitleId)->text(), "Preview");
    EXPECT_EQ(ItemOf<QLabel>(&dialog, panel.m_iMixLabelId)->text(), "Mix 30%");
    EXPECT_EQ(ItemOf<QLabel>(&dialog, panel.m_iSharpLabelId)->text(), "Sharpness 50%");
    EXPECT_GE(panel.GetPreviewSide(), CPrevControl::kMinPreviewSide);
    EXPECT_LE(panel.GetPreviewSide(), CPrevControl::kMaxPreviewSide);

    auto* list = ItemOf<QComboBox>(&dialog, panel.m_iMixListId);
    ASSERT_EQ(list->count(), kNumMixGeoms);
    EXPECT_EQ(list->itemText(0), "Off (no mixing)");
    // Dragging moves the slider as a user would, so both the panel's mix spec and the label
    // update.
    DragSlider(ItemOf<QSlider>(&dialog, panel.m_iSharpSliderId), 72);
    EXPECT_EQ(panel.GetMixSpec().m_iSharp, 72);
    EXPECT_EQ(ItemOf<QLabel>(&dialog, panel.m_iSharpLabelId)->text(), "Sharpness 72%");

    struct Case {
        int geometry;
        bool mix, sharp;
    };
    // Each case pairs a geometry with whether the mix and sharpness controls should be enabled.
    // Off greys both, even mixing needs only the amount, and the left-right and vignette
    // geometries use both.
    for (const Case c : {Case{MIX_OFF, false, false}, Case{MIX_EVEN, true, false}, Case{MIX_LEFT_RIGHT, true, true},
                         Case{MIX_RECTANGULAR_VIGNETTE, true, true}}) {
        SCOPED_TRACE(c.geometry);
        list->setCurrentIndex(c.geometry);
        emit list->activated(c.geometry);
        EXPECT_EQ(panel.GetMixSpec().m_eMixGeom, c.geometry);
        // The list itself must stay enabled whatever geometry is chosen, or the user could not
        // switch back.
        EXPECT_TRUE(list->isEnabled());
        EXPECT_EQ(ItemOf<QSlider>(&dialog, panel.m_iMixSliderId)->isEnabled(), c.mix);
        EXPECT_EQ(ItemOf<QLabel>(&dialog, panel.m_iMixLabelId)->isEnabled(), c.mix);
        EXPECT_EQ(ItemOf<QSlider>(&dialog, panel.m_iSharpSliderId)->isEnabled(), c.sharp);
        EXPECT_EQ(ItemOf<QLabel>(&dialog, panel.m_iSharpLabelId)->isEnabled(), c.sharp);
    }
    EXPECT_TRUE(boxes.messages.empty());

    // A dialog without any control numbers the panel as if its highest id
    // were 3000; a panel without a dialog refuses what needs one.
    CTableDialog bare;
    CPrevControl other;
    // Called before Init, so no dialog is attached yet and this produces the first recorded
    // message.
    other.SetRandomSeed(5);
    // A null spec is refused and gives the second message.
    other.SetFilSpec(nullptr);
    // The empty dialog reports a highest id of 0 (the third message), and the panel falls back to
    // 3000, giving frame id 3001.
    other.Init(&bare, 2);
    EXPECT_EQ(other.m_iFrameId, 3001);
    EXPECT_TRUE(other.IsTwoTimes());
    // The seed is still 33 because the call with 5 was refused.
    EXPECT_EQ(other.GetRandomSeed(), 33);
    ASSERT_EQ(boxes.messages.size(), 3u);
    EXPECT_EQ(boxes.messages[0].text, "Bad m_pDlg pointer in SetRandomSeed");
    EXPECT_EQ(boxes.messages[1].text, "Bad filspec pointer in SetFilSpec");
    EXPECT_EQ(boxes.messages[2].text, "CtrlData.iMaxCtlId == 0");
}

TEST(PrevControl, AMixSetByTheDialogShowsInTheControlsAndOnlyOkWritesIt)
{
    MessageRecorder boxes;
    CFilSpec spec;
    HostDialog dialog;
    CPrevControl panel;
    panel.SetFilSpec(&spec);
    panel.Init(&dialog, 1);
    CMixSpec vignette;
    vignette.m_eMixGeom = MIX_CIRCULAR_VIGNETTE;
    vignette.m_iSharp = 80;
    vignette.m_iMargin = 20;
    // Setting a mix spec updates the list, both sliders and the mix label, but leaves the filter
    // spec alone.
    panel.SetMixSpec(vignette);
    EXPECT_EQ(panel.GetMixSpec(), vignette);
    EXPECT_EQ(ItemOf<QComboBox>(&dialog, panel.m_iMixListId)->currentIndex(), MIX_CIRCULAR_VIGNETTE);
    EXPECT_EQ(ItemOf<QSlider>(&dialog, panel.m_iMixSliderId)->value(), 20);
    EXPECT_EQ(ItemOf<QSlider>(&dialog, panel.m_iSharpSliderId)->value(), 80);
    EXPECT_EQ(ItemOf<QLabel>(&dialog, panel.m_iMixLabelId)->text(), "Mix 20%");
    EXPECT_TRUE(ItemOf<QSlider>(&dialog, panel.m_iSharpSliderId)->isEnabled());
    // Still the default: the spec changes only through UpdateFilSpec, as when OK is pressed.
    EXPECT_EQ(spec.m_MixSpec, CMixSpec());
    panel.UpdateFilSpec();
    EXPECT_EQ(spec.m_MixSpec, vignette);
    EXPECT_TRUE(boxes.messages.empty());
}

TEST(PrevControl, RendersWithTheSeedAndReusesThePictureUntilSettingsMixOrSeedChange)
{
    MessageRecorder boxes;
    FakeUiServices services;
    CFilSpec spec;
    // The panel renders the first picture with this seed.
    spec.SetSeed(4321);
    HostDialog dialog;
    CPrevControl panel;
    panel.SetFilSpec(&spec);
    panel.Init(&dialog, 2);
    CSepia sepia;
    sepia.m_eFrameType = FRAME_OVAL;  // the frame takes pooled canvases and a force field

    // Pool counts are taken before rendering, so a canvas or force field not given back shows as a
    // difference afterwards.
    const int canvasesBefore = GetDadcPool().CountInUse();
    const int fieldsBefore = GetForceFieldPool().CountInUse();
    EXPECT_TRUE(panel.UpdatePicture(&sepia));
    EXPECT_EQ(panel.GetRenderCount(), 1);
    EXPECT_EQ(GetDadcPool().CountInUse(), canvasesBefore) << "a pooled canvas was not given back";
    EXPECT_EQ(GetForceFieldPool().CountInUse(), fieldsBefore) << "a force field was not given back";
    // A thumbnail of the 300 x 200 image with the frame's side as its width.
    const int side = panel.GetPreviewSide();
    ASSERT_TRUE(panel.GetPicture());
    // The width is the preview side and the height keeps the image's 3:2 ratio; for a side of 150
    // the height is lround(100.0) = 100.
    EXPECT_EQ(panel.GetPicture()->GetSize(), SIZE(side, static_cast<int>(std::lround(side * 200.0 / 300.0))));

    struct Step {
        const char* change;
        std::function<void()> act;
        bool rerenders;
    };
    QSlider* mixSlider = ItemOf<QSlider>(&dialog, panel.m_iMixSliderId);
    // Each step changes one input and says whether the next UpdatePicture must render again. A
    // changed setting, mix or seed renders again; a copy with equal settings and a repeated seed
    // reuse the cached picture.
    const std::vector<Step> steps = {
        {"a plain repaint", [] {}, false},
        {"a setting", [&] { sepia.m_FrameWidthPcent = 20.0; }, true},
        {"a copy with equal settings", [&] { sepia = CSepia(sepia); }, false},
        {"the mix", [&] { DragSlider(mixSlider, 80); }, true},
        {"the seed", [&] { panel.SetRandomSeed(99); }, true},
        {"the same seed again", [&] { panel.SetRandomSeed(99); }, false},
    };
    // Starts at 1 for the render above the steps.
    int renders = 1;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.change);
        step.act();
        EXPECT_TRUE(panel.UpdatePicture(&sepia));
        renders += step.rerenders ? 1 : 0;
        EXPECT_EQ(panel.GetRenderCount(), renders);
    }
    EXPECT_TRUE(boxes.messages.empty());

    // The effect draws at twice the thumbnail in mode 2, seeded with the seed.
    CFlatEffect flat;
    EXPECT_TRUE(panel.UpdatePicture(&flat));
    // Init was given mode 2, so the filter canvas is twice the input canvas in each direction.
    EXPECT_EQ(CFlatEffect::gFilterSize, SIZE(2 * CFlatEffect::gInputSize.cx, 2 * CFlatEffect::gInputSize.cy));
    // Reseeding with 99, the last seed set, and drawing once gives the colour the effect drew.
    // This shows the panel seeds the generator before Apply.
    SeedRandom(99);
    EXPECT_EQ(CentrePixel(panel.GetPicture()), RandomColor());
}

TEST(PrevControl, AClickOnThePicturePassesItsPositionFromMinusOneToOne)
{
    MessageRecorder boxes;
    FakeUiServices services;
    CFilSpec spec;
    HostDialog dialog;
    CPrevControl panel;
    std::vector<std::pair<double, double>> clicks;
    int dataA = 0;
    // The first data pointer reaches the callback as a, so each accepted click is appended to
    // clicks. The title text replaces the default "Preview".
    panel.SetClickFunc(
        [](double x, double y, void* a, void*, void*) {
            static_cast<std::vector<std::pair<double, double>>*>(a)->emplace_back(x, y);
        },
        &clicks, "Click on image to change center", &dataA, nullptr);
    panel.SetFilSpec(&spec);
    panel.Init(&dialog, 1);
    EXPECT_EQ(ItemOf<QLabel>(&dialog, panel.m_iTitleId)->text(), "Click on image to change center");
    QWidget* frame = GetDlgItem(&dialog, panel.m_iFrameId);

    // Before any picture there is nothing to click on.
    Press(frame, QPoint(panel.GetPreviewSide() / 2, panel.GetPreviewSide() / 2));
    // With no picture rendered yet, a press must not reach the callback.
    EXPECT_TRUE(clicks.empty());

    CFlatEffect flat;
    ASSERT_TRUE(panel.UpdatePicture(&flat));
    const RECT r = panel.GetPictureRect();
    const SIZE size = panel.GetPicture()->GetSize();
    EXPECT_EQ(r.Width(), size.cx);
    EXPECT_GT(r.top, 1);  // a landscape picture is centred between bands
    // The top-left corner maps to (-1, 1): x grows rightwards and y grows upwards.
    Press(frame, QPoint(r.left, r.top));
    Press(frame, QPoint(r.left + size.cx / 2, r.top + size.cy / 2));
    Press(frame, QPoint(r.left, r.top - 1));     // in the band above
    Press(frame, QPoint(r.right, r.bottom - 1));  // right edge excluded
    // Only the first two presses land inside the picture.
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_DOUBLE_EQ(clicks[0].first, -1.0);
    EXPECT_DOUBLE_EQ(clicks[0].second, 1.0);
    // Integer halving can put the press up to half a pixel off centre, which is 1 / size in the -1
    // to 1 range; the 1.01 allows for rounding.
    EXPECT_NEAR(clicks[1].first, 0.0, 1.01 / size.cx);
    EXPECT_NEAR(clicks[1].second, 0.0, 1.01 / size.cy);
    EXPECT_TRUE(boxes.messages.empty());
}

TEST(PrevControl, AFailedRenderIsReportedOnceAfterThePaintAndTriedAgainOnlyAfterAChange)
{
    MessageRecorder boxes;
    CFilSpec spec;
    HostDialog dialog;
    CPrevControl panel;
    panel.SetFilSpec(&spec);
    panel.Init(&dialog, 1);
    // FakeUiServices is created only after the first block; until then the panel has no image to
    // render from, and every update fails.
    CFlatEffect flat;

    {
        // No preview image.
        for (int paint = 0; paint < 3; ++paint)
            EXPECT_FALSE(panel.UpdatePicture(&flat));
        EXPECT_TRUE(boxes.messages.empty()) << "a box opened while the picture was painted";
        // The report waits for the event loop, so three failed paints still give one box and none
        // opens during painting.
        QApplication::processEvents();
        ASSERT_EQ(boxes.messages.size(), 1u);
        EXPECT_EQ(boxes.messages[0].text, "CPrevControl::RefreshPreview with NULL pOrig");
    }

    FakeUiServices services;
    // A settings change, so the next update renders instead of reusing the earlier failure.
    flat.m_iShade = 1;
    ASSERT_TRUE(panel.UpdatePicture(&flat));
    const COLORREF good = CentrePixel(panel.GetPicture());
    flat.m_bFail = true;
    for (int paint = 0; paint < 3; ++paint)
        EXPECT_FALSE(panel.UpdatePicture(&flat));
    // The three failing updates rendered once between them, so with the good render the count is
    // 2.
    EXPECT_EQ(panel.GetRenderCount(), 2);
    QApplication::processEvents();
    ASSERT_EQ(boxes.messages.size(), 2u);
    EXPECT_EQ(boxes.messages[1].text, "Preview application of filter failed");
    // The last good picture is kept, not shown; a change tries again.
    EXPECT_EQ(CentrePixel(panel.GetPicture()), good);
    flat.m_iShade = 2;
    EXPECT_FALSE(panel.UpdatePicture(&flat));
    // The shade change forces another attempt, which fails again and is counted.
    EXPECT_EQ(panel.GetRenderCount(), 3);
    flat.m_bFail = false;
    EXPECT_TRUE(panel.UpdatePicture(&flat));
    QApplication::processEvents();
    // One more box, for the failed attempt after the shade change.
    EXPECT_EQ(boxes.messages.size(), 3u);
}

TEST(EffectDlgFrame, APreviewClickMovesTheSettingItsControlAndThePicture)
{
    MessageRecorder boxes;
    FakeUiServices services;
    CFilSpec spec;
    CFlatDlg dialog(&spec);
    // Showing the dialog builds the frame. grab paints it, and that paint renders the picture
    // once.
    dialog.show();
    CPrevControl& preview = dialog.Preview();
    EXPECT_EQ(preview.GetTitle(), "Click on image to change center");
    preview.GetFrame()->grab();
    ASSERT_EQ(preview.GetRenderCount(), 1);

    const RECT r = preview.GetPictureRect();
    // One pixel below the top-left corner, still inside the picture, so x is -1 and the dialog
    // sets the shade to -100.
    Press(preview.GetFrame(), QPoint(r.left, r.top + 1));
    EXPECT_EQ(dialog.m_Work.m_iShade, -100);
    // The dialog pushes the changed setting back into its pair, both the edit text and the slider.
    EXPECT_EQ(ItemOf<QLineEdit>(&dialog, 1300)->text(), "-100");
    EXPECT_EQ(ItemOf<QSlider>(&dialog, 1301)->value(), -100);
    // The changed setting makes the next paint render again.
    preview.GetFrame()->grab();
    EXPECT_EQ(preview.GetRenderCount(), 2);
    // Reject closes without writing the spec, and no box may have opened.
    dialog.reject();
    EXPECT_TRUE(boxes.messages.empty());
}
