/*
 * Tests CFilSpec, which holds one effect with its seed, HSV block and mix settings, together with
 * the canvases it renders between. A spec is given an effect with SetFilter and bound to drawing,
 * filter and input canvases with SetDCs. Apply then renders the effect onto the filter canvas,
 * DoFinalMix blends the result into the drawing canvas, and ReleaseFilterDC gives a pooled filter
 * canvas back. Misuse is reported either as a message box, caught by MessageRecorder, or as
 * gLogger's pending error. Binding a PostScript source also makes Apply write a vector file that
 * maps the filter canvas onto the page.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/FilSpec.h"
#include "engine/FilterFactory.h"
#include "imaging/AppServices.h"
#include "imaging/DADC.h"
#include "imaging/DadcPool.h"
#include "imaging/Progress.h"
#include "imaging/PsOp.h"
#include "imaging/Utils.h"
#include "support/PhotoLike.h"
#include "support/TestSupport.h"

namespace {
// The effect type used throughout; GetFilterName reports it as "Sepia".
constexpr int kSepia = 102;
}  // namespace

TEST(FilSpec, WithoutAnEffectAnswersNullAndReportsTheCallsThatNeedOne)
{
    MessageRecorder boxes;
    CFilSpec spec;
    EXPECT_EQ(spec.GetFilterType(), kNoFilterType);
    EXPECT_EQ(spec.GetFilterIndex(), kNoFilterType);
    EXPECT_STREQ(spec.GetFilterNameOrNull(), "NULL");
    EXPECT_FALSE(spec.HasVectorOutput());
    // These getters answer the placeholder quietly, without a box.
    EXPECT_TRUE(boxes.messages.empty());

    // Each of the five calls from here needs an effect, and each reports one box.
    EXPECT_STREQ(spec.GetFilterName(), "NULL");
    EXPECT_FALSE(spec.VaristDecidesFilterParams());
    spec.LetVaristChooseParams();
    spec.SuppressNewParams();
    const SIZE size(10, 10);
    spec.AutoChooseFilterParams(&size);
    ASSERT_EQ(boxes.messages.size(), 5u);
    EXPECT_EQ(boxes.messages[0].text, "***ERROR*** CFilSpec::GetFilterName, but NULL filter");
    EXPECT_EQ(boxes.messages[4].text, "***ERROR*** CFilSpec::AutoChooseFilterParams, but NULL filter");

    // Apply without an effect fails through the logger, not a box.
    EXPECT_FALSE(spec.Apply());
    EXPECT_EQ(gLogger.GetPendingError(), "CFillSpec::Apply, Bad m_pFilter");
}

TEST(FilSpec, SetFilterResetsTheBlockAndSetsTheAutomaticFlag)
{
    MessageRecorder boxes;
    CFilSpec spec;
    spec.m_HsvColor.SetHsv(200.0, 0.5, 0.5);
    // SetFilter resets the HSV block to its default, so the hue set above is lost. Its second
    // argument decides what VaristDecidesFilterParams answers.
    spec.SetFilter(kSepia, false);
    EXPECT_EQ(spec.m_HsvColor, CHsvColor());
    EXPECT_STREQ(spec.GetFilterName(), "Sepia");
    EXPECT_FALSE(spec.VaristDecidesFilterParams());
    spec.LetVaristChooseParams();
    EXPECT_TRUE(spec.VaristDecidesFilterParams());

    // An effect not built yet still gives a usable filter spec.
    for (int type = 0; type < kNumEffects; ++type) {
        // Only an unregistered type is tried, and the spec falls back to kSepia for it. If every
        // type is registered, the loop checks nothing.
        if (IsFilterClassRegistered(type))
            continue;
        spec.SetFilter(type, true);
        EXPECT_EQ(spec.GetFilterType(), kSepia);
        break;
    }
}

TEST(FilSpec, CopiesCloneTheEffectAndNotTheKeepSeedFlag)
{
    CFilSpec spec;
    spec.SetFilter(kSepia, true);
    spec.SetSeed(99);
    spec.m_MixSpec.m_eMixGeom = MIX_EVEN;
    spec.SetKeepSeedOnce();

    // The copy constructor clones the effect into a distinct object that compares equal. Seed and
    // mix settings are copied, but m_bKeepSeedOnce starts false.
    CFilSpec copy(spec);
    ASSERT_TRUE(copy.GetFilter());
    EXPECT_NE(copy.GetFilter(), spec.GetFilter());
    EXPECT_TRUE(copy.GetFilter()->IsEqual(spec.GetFilter()));
    EXPECT_EQ(copy.GetSeed(), 99);
    EXPECT_EQ(copy.m_MixSpec, spec.m_MixSpec);
    EXPECT_FALSE(copy.m_bKeepSeedOnce);

    CFilter* const before = spec.GetFilter();
    CFilSpec& self = spec;
    // Self-assignment keeps the same effect object and the keep-seed flag.
    spec = self;
    EXPECT_EQ(spec.GetFilter(), before);
    EXPECT_TRUE(spec.m_bKeepSeedOnce);

    // Assigning a fresh spec drops the effect but leaves m_bKeepSeedOnce set.
    spec = CFilSpec();
    EXPECT_EQ(spec.GetFilter(), nullptr);
    EXPECT_TRUE(spec.m_bKeepSeedOnce);
}

TEST(FilSpec, NewSeedKeepsTheConfirmedSeedOnce)
{
    CFilSpec spec;
    spec.SetSeed(1234);
    spec.SetKeepSeedOnce();
    // The first NewSeed after SetKeepSeedOnce keeps 1234 and clears the flag; the next one draws a
    // new seed.
    spec.NewSeed();
    EXPECT_EQ(spec.GetSeed(), 1234);
    EXPECT_FALSE(spec.m_bKeepSeedOnce);
    spec.NewSeed();
    EXPECT_NE(spec.GetSeed(), 1234);
}

TEST(FilSpec, SetDCsRefusesMissingCanvasesAndKeepsThePreviousOnes)
{
    MessageRecorder boxes;
    CDADC in(SIZE(4, 4)), fil(SIZE(8, 8)), drw(SIZE(4, 4));
    CFilSpec spec;
    ASSERT_TRUE(spec.SetDCs(&drw, &fil, &in));
    // A null drawing canvas makes SetDCs fail with a box listing each pointer, with null printed
    // as "(nil)". The earlier binding stays in place.
    EXPECT_FALSE(spec.SetDCs(nullptr, &fil, &in));
    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_NE(boxes.messages[0].text.find("Bad DC in CFilSpec::SetDCs() \nin="), std::string::npos);
    EXPECT_NE(boxes.messages[0].text.find(" drw=(nil)"), std::string::npos);
    EXPECT_EQ(spec.GetFilterArgs().pdcDrw, &drw);
    EXPECT_EQ(spec.GetFilterArgs().pdcFil, &fil);
}

TEST(FilSpec, ApplyChecksTheCanvasesAndTheScale)
{
    MessageRecorder boxes;
    CFilSpec spec;
    spec.SetFilter(kSepia, true);
    spec.SetProgress(nullptr);
    CDADC in(SIZE(10, 10)), drw(SIZE(10, 10));
    CDADC triple(SIZE(30, 30)), wide(SIZE(20, 10));
    // A 30 x 30 filter canvas over a 10 x 10 input is a scale of 3, which Apply refuses. 20 x 10
    // gives 2 across but 1 down, which is refused as uneven.
    ASSERT_TRUE(spec.SetDCs(&drw, &triple, &in));
    EXPECT_FALSE(spec.Apply());
    EXPECT_EQ(gLogger.GetPendingError(), "COK: Bad iAALevelx (3)");
    ASSERT_TRUE(spec.SetDCs(&drw, &wide, &in));
    EXPECT_FALSE(spec.Apply());
    EXPECT_EQ(gLogger.GetPendingError(), "COK: Bad aa setting,iaax(2) != iaay(1)\n");

    CFilterArgs args;
    args.pdcIn = &in;
    args.pdcFil = &wide;
    // GetAALevel answers 1 for uneven scales and names both in a box. 40 x 40 over 10 x 10 gives
    // 4, and a missing input gives 1.
    EXPECT_EQ(GetAALevel(&args), 1);
    EXPECT_EQ(boxes.messages.back().text, "***GAAL*** (x=2,y=1)\n");
    CDADC quad(SIZE(40, 40));
    args.pdcFil = &quad;
    EXPECT_EQ(GetAALevel(&args), 4);
    args.pdcIn = nullptr;
    EXPECT_EQ(GetAALevel(&args), 1);
}

TEST(FilSpec, RendersThroughTheMixAndGivesTheFilterCanvasBack)
{
    MessageRecorder boxes;
    const SIZE size(24, 16);
    CDADC in(size), drw(size);
    PaintPhotoLike(in);
    // The filter canvas comes from the shared pool, so the test can check that ReleaseFilterDC
    // brings the in-use count back to its earlier value.
    CDadcPool& pool = GetDadcPool();
    const int inUse = pool.CountInUse();
    CDADC* fil = pool.GetDADC(SIZE(48, 32));
    ASSERT_TRUE(fil);

    CFilSpec spec;
    spec.SetFilter(kSepia, true);
    spec.SetProgress(nullptr);
    spec.m_MixSpec.m_eMixGeom = MIX_EVEN;
    spec.m_MixSpec.m_iMargin = 100;  // all original
    // After DoFinalMix the drawing canvas is compared byte for byte with the input.
    ASSERT_TRUE(spec.SetDCs(&drw, fil, &in));
    EXPECT_TRUE(spec.Apply());
    EXPECT_TRUE(spec.DoFinalMix());
    EXPECT_TRUE(std::equal(drw.pBits, drw.pBits + drw.m_iImageSize, in.pBits));
    spec.ReleaseFilterDC();
    EXPECT_EQ(pool.CountInUse(), inUse);
    EXPECT_EQ(spec.GetFilterArgs().pdcFil, nullptr);
    EXPECT_TRUE(boxes.messages.empty());
}

namespace {

// A filter spec of a Sepia bound to canvases of the sizes, asked for the
// vector file when path is not empty.
struct VectorRender {
    // The filter canvas is the input scaled in both directions. The page source exists only inside
    // this constructor, yet later Apply calls still write the file, so the spec keeps what it
    // needs from it.
    VectorRender(SIZE input, int scale, const std::string& path)
        : in(input), fil(SIZE(input.cx * scale, input.cy * scale)), drw(input)
    {
        spec.SetFilter(kSepia, false);
        spec.SetProgress(nullptr);
        const CPsOp source(path.c_str(), SIZE(597, 842), 0.0);
        bound = spec.SetDCs(&drw, &fil, &in, path.empty() ? nullptr : &source);
    }
    CDADC in, fil, drw;
    CFilSpec spec;
    bool bound = false;
};

}  // namespace

TEST(FilSpec, VectorFileMapsTheFilterCanvasOntoThePage)
{
    MessageRecorder boxes;
    TempDir dir;
    struct Case {
        SIZE input;
        int scale;
        const char* mapping;
    };
    // Landscape by the width, portrait and square by the height; the filter
    // canvas decides, not the input.
    for (const Case& c : {
             // The first two cases share a 400 x 300 filter canvas, one from scale 1 and one from
             // 200 x 150 at scale 2, and so expect the same mapping.
             Case{SIZE(400, 300), 1, "    1.253700    -1.253700 scale\n   38.095238  -633.516790 translate\n"},
             Case{SIZE(200, 150), 2, "    1.253700    -1.253700 scale\n   38.095238  -633.516790 translate\n"},
             Case{SIZE(300, 400), 1, "    1.768200    -1.768200 scale\n   27.010519  -449.179957 translate\n"},
             Case{SIZE(300, 300), 1, "    2.357600    -2.357600 scale\n   20.257889  -336.884968 translate\n"},
         }) {
        const std::string path = dir.file("map.ps");
        VectorRender render(c.input, c.scale, path);
        ASSERT_TRUE(render.bound);
        EXPECT_TRUE(render.spec.Apply());
        // The file holds only the header, the line style, the mapping and showpage, and Apply
        // leaves it closed.
        EXPECT_EQ(ReadWholeFile(path),
                  std::string("%!PS-Adobe-3.0\n1 setlinecap\n1 setlinejoin\n\n\n") + c.mapping + "showpage\n");
        EXPECT_FALSE(render.spec.GetFilterArgs().psOp.IsOpen());
    }
    EXPECT_TRUE(boxes.messages.empty());
}

TEST(FilSpec, VectorFileOnlyWhenAskedAndAlwaysClosed)
{
    MessageRecorder boxes;
    TempDir dir;
    const std::string path = dir.file("out.eps");
    {
        // Bound once with a file, then again without: no file.
        VectorRender render(SIZE(20, 10), 1, path);
        CDADC& in = render.in;
        // Binding again without a source drops the file bound in the constructor.
        ASSERT_TRUE(render.spec.SetDCs(&render.drw, &render.fil, &in));
        EXPECT_TRUE(render.spec.Apply());
        EXPECT_FALSE(FileExists(path.c_str()));
    }
    {
        // Canvases the check refuses: nothing opened.
        VectorRender render(SIZE(20, 10), 1, path);
        CDADC triple(SIZE(60, 30));
        const CPsOp source(path.c_str(), SIZE(597, 842), 0.0);
        // 60 x 30 over 20 x 10 is a scale of 3, which Apply refuses before any file is opened.
        ASSERT_TRUE(render.spec.SetDCs(&render.drw, &triple, &render.in, &source));
        EXPECT_FALSE(render.spec.Apply());
        EXPECT_FALSE(FileExists(path.c_str()));
    }
    {
        // A stopped effect still leaves a complete file.
        VectorRender render(SIZE(20, 10), 1, path);
        // bAbort is a global stop flag; it is cleared right away so later code is unaffected.
        bAbort = 1;
        EXPECT_FALSE(render.spec.Apply());
        bAbort = 0;
        // The .eps name gives an EPSF header with a bounding box, unlike the .ps file above.
        const std::string text = ReadWholeFile(path);
        // The 20 x 10 canvas lands 501.48 x 250.74 points at (47.76, 543.5).
        EXPECT_TRUE(text.starts_with("%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 47 543 550 795\n")) << text;
        EXPECT_TRUE(text.ends_with("showpage\n")) << text;
    }
    {
        // A copy of a filter spec bound to a file writes that file too.
        VectorRender render(SIZE(20, 10), 1, dir.file("copy"));
        CFilSpec copy = render.spec;
        // A name without an extension gets ".PS" added, and the copy keeps the binding.
        EXPECT_EQ(copy.GetFilterArgs().psOp.GetFileName(), dir.file("copy.PS"));
        EXPECT_TRUE(copy.Apply());
        EXPECT_TRUE(FileExists(dir.file("copy.PS").c_str()));
    }
}

namespace {

// Stands in for the user interface's dialog runner.
ParamsDlgResult gRunnerAnswer = ParamsDlgResult::Cancelled;
CFilSpec* gRunnerSawSpec = nullptr;
// Records which spec it was handed and returns the preset answer.
ParamsDlgResult FakeRunner(CFilSpec* spec)
{
    gRunnerSawSpec = spec;
    return gRunnerAnswer;
}

// Installs the fake runner for one scope and removes it afterwards, so later tests run without a
// runner.
struct RunnerGuard {
    explicit RunnerGuard(ParamsDlgRunner runner) { InstallParamsDlgRunner(runner); }
    ~RunnerGuard() { InstallParamsDlgRunner(nullptr); }
};

}  // namespace

TEST(FilSpec, ChangeParamsDialogSetsTheFlagsOnlyWhenConfirmed)
{
    MessageRecorder boxes;
    CFilSpec empty;
    EXPECT_FALSE(empty.DoChangeParamsDlg());
    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_EQ(boxes.messages[0].text, "***ERROR*** CFilSpec::DoChangeParamsDlg, but NULL filter");

    CFilSpec spec;
    spec.SetFilter(kSepia, true);
    // No runner installed (a program without a user interface): no dialog.
    EXPECT_FALSE(spec.DoChangeParamsDlg());
    ASSERT_EQ(boxes.messages.size(), 2u);
    EXPECT_EQ(boxes.messages[1].text, "CFilSpec::DoChangeParamsDlg, Filter Sepia not\n(yet) supported");

    RunnerGuard guard(FakeRunner);
    // Cancelled and NoDialog both answer false and leave the flags as SetFilter(true) set them.
    // Between them they add one box.
    for (ParamsDlgResult answer : {ParamsDlgResult::Cancelled, ParamsDlgResult::NoDialog}) {
        gRunnerAnswer = answer;
        gRunnerSawSpec = nullptr;
        EXPECT_FALSE(spec.DoChangeParamsDlg());
        EXPECT_EQ(gRunnerSawSpec, &spec);
        EXPECT_TRUE(spec.VaristDecidesFilterParams());
        EXPECT_FALSE(spec.m_bKeepSeedOnce);
    }
    EXPECT_EQ(boxes.messages.size(), 3u);

    gRunnerAnswer = ParamsDlgResult::Confirmed;
    // Only Confirmed returns true. It clears VaristDecidesFilterParams and keeps the seed once,
    // adding no box.
    EXPECT_TRUE(spec.DoChangeParamsDlg());
    EXPECT_FALSE(spec.VaristDecidesFilterParams());
    EXPECT_TRUE(spec.m_bKeepSeedOnce);
    EXPECT_EQ(boxes.messages.size(), 3u);
}
