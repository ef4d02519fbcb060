// Image-sequence documents through the application: opening with the effect
// chooser, renders on the worker and their end, the cache, navigation,
// stopping, the full sequence, the enabling rules, the wizard's pick,
// document names, saving, presets, vectors and the image quality.
#include <filesystem>
#include <fstream>
#include <vector>

#include <QAction>
#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QProgressBar>
#include <QTest>

#include "engine/EffectTable.h"
#include "engine/FilterFactory.h"
#include "engine/ui/EffectDlg.h"
#include "engine/ui/HlsRgb.h"
#include "app/VectorOptionsDlg.h"
#include "imaging/Random.h"
#include "ui/SequenceTestSupport.h"
#include "ui/UiTestSupport.h"

namespace {

namespace fs = std::filesystem;

using SequenceTest = SequenceFixture;

// Row of Sepia in EffectTable, the index used for use counts.
int SepiaRow() { return GetFilterIndexFromType(kSepiaType); }

}  // namespace

TEST_F(SequenceTest, OpenChooseRenderKeepsTheEntryItsCacheFileThumbnailAndDefaultPreset)
{
    CMainFrame* frame = Start();
    // The chooser that opening a picture brings up is answered by PressApplyFilter, which starts a
    // render.
    chooserAction = PressApplyFilter;
    CVaristFilterDoc* doc = Open("Beach.bmp");
    ASSERT_NE(doc, nullptr);
    // Open returned with the chooser answered once.
    EXPECT_EQ(chooser.answered, 1);
    // The chooser opened on the default preset: a fresh one holds Sepia.
    EXPECT_EQ(doc->m_FilSpec.GetFilterType(), kSepiaType);
    // The render runs on the worker after Open returns, and STOP is enabled while it runs.
    // FinishRender waits for its end.
    EXPECT_TRUE(app.IsFilterThreadRunning());
    EXPECT_TRUE(Enabled(ID_STOP));
    FinishRender();

    // Entry 0 is the original and entry 1 the new picture. NOGEN means no render is pending.
    EXPECT_EQ(doc->GetEntryCount(), 2);
    EXPECT_EQ(doc->m_iCurrImage, 1);
    EXPECT_EQ(doc->m_GenMode, NOGEN);
    // The title is built as name, effect in parentheses, "#" current "of" generated count, then
    // the zoom.
    EXPECT_EQ(doc->GetTitle(), "Beach, (Sepia), #1 of 1[100%]");
    EXPECT_EQ(doc->GetOverview().GetCount(), 2);
    EXPECT_EQ(doc->GetOverview().GetLabel(1), "Sepia");
    // One use of Sepia is counted, and Sepia becomes the application's preferred filter.
    EXPECT_EQ(doc->GetUseCount(SepiaRow()), 1);
    EXPECT_EQ(app.GetPrefFilter(), kSepiaType);
    EXPECT_FALSE(frame->GetProgressBar()->isVisible());

    // The picture on show is the cached one, and differs from the original.
    const CDADC* shown = doc->GetDrawingCanvas();
    // The cache file of entry 1 is read at the shown picture's size.
    CDADC cached(shown->GetSize());
    // The cache file must match the shown picture, and that picture must differ from the original.
    ASSERT_TRUE(cached.ReadCacheFile(CacheFile(doc, 1).c_str()));
    EXPECT_TRUE(SameCanvas(cached, *shown));
    EXPECT_FALSE(SameCanvas(*doc->m_pOrgDC, *shown));

    // The default preset is written after the render. It names the effect and entry 1's seed.
    const std::string preset = ReadWholeFile(DefaultPreset());
    EXPECT_NE(preset.find("Name=Sepia"), std::string::npos);
    EXPECT_NE(preset.find("Seed=" + std::to_string(doc->GetSeqSpec(1).GetSeed())), std::string::npos);
    EXPECT_TRUE(messages.messages.empty()) << messages.messages.front().text;

    // Closing the sequence takes its cache files with it.
    EXPECT_TRUE(frame->ExecuteCommand(ID_FILE_CLOSE));
    // Closing the sequence deletes its cache file for entry 1.
    EXPECT_FALSE(fs::exists(CacheFile(doc, 1)));
}

TEST_F(SequenceTest, AStoppedNewEntryIsDroppedAndAFailedEffectEndsLikeAStop)
{
    CMainFrame* frame = Start();
    CVaristFilterDoc* doc = Open("Stop.bmp");
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->GetEntryCount(), 1);
    // A first Sepia entry gives a finished state to compare with after the stop.
    doc->m_FilSpec.SetFilter(kSepiaType, false);
    Generate(doc);
    ASSERT_EQ(doc->GetEntryCount(), 2);
    // Snapshots of the picture and the preset text, both of which must be unchanged after the
    // stop.
    const CDADC before(*doc->GetDrawingCanvas());
    const std::string preset = ReadWholeFile(DefaultPreset());

    // CGatedEffect keeps rendering until the test lets it go, so the state during a render can be
    // checked.
    doc->m_FilSpec.m_pFilter.reset(new CGatedEffect);
    doc->GenerateNew(true);
    // The new entry is added and made current as soon as the render starts.
    EXPECT_EQ(doc->GetEntryCount(), 3);
    EXPECT_EQ(doc->m_iCurrImage, 2);
    ASSERT_TRUE(app.IsFilterThreadRunning());
    // While it renders: STOP, and none of the commands that change the
    // sequence or read the picture.
    EXPECT_TRUE(Enabled(ID_STOP));
    // While it renders, these commands that change the sequence or read the picture are all
    // disabled.
    for (int id : {ID_WIZARD, ID_CHOOSE_EFFECT, ID_BACK, ID_BACK_KEY, ID_TO_ORIGINAL, ID_OVERVIEW, ID_FILE_SAVE,
                   ID_IMAGE_QUALITY, ID_LOAD_PRESET, ID_OPEN_IMAGE, ID_FILE_CLOSE})
        EXPECT_FALSE(Enabled(id)) << id;

    // Waits until the effect has actually started, so Esc stops a running render.
    ASSERT_TRUE(PumpEventsUntil([] { return CGatedEffect::gStarted.load(); }));
    // Esc stops it.
    frame->activateWindow();
    // The key reaches the picture only if the main window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    QTest::keyClick(doc->GetView()->viewport(), Qt::Key_Escape);
    // Esc raises the abort flag at once.
    EXPECT_EQ(bAbort.load(), 1);
    FinishRender();
    // The stopped entry is removed and entry 1 is current again. The spec, title, picture,
    // overview, use count and preset are all as before.
    EXPECT_EQ(doc->GetEntryCount(), 2);
    EXPECT_EQ(doc->m_iCurrImage, 1);
    EXPECT_TRUE(doc->m_FilSpec.GetFilter()->IsEqual(doc->GetSeqSpec(1).GetFilter()));
    EXPECT_EQ(doc->GetTitle(), "Stop, (Sepia), #1 of 1[100%]");
    EXPECT_TRUE(SameCanvas(*doc->GetDrawingCanvas(), before));
    EXPECT_EQ(doc->GetOverview().GetCount(), 2);
    EXPECT_EQ(doc->GetUseCount(SepiaRow()), 1);
    EXPECT_EQ(ReadWholeFile(DefaultPreset()), preset);
    // The abort flag is cleared again once the render has ended.
    EXPECT_EQ(bAbort.load(), 0);

    // An effect that fails leaves no entry, thumbnail, count or preset.
    doc->m_FilSpec.m_pFilter.reset(new CFailingEffect);
    // The failing effect ends like a stop: no entry, thumbnail, use count, preset change or cache
    // file at index 2.
    Generate(doc);
    EXPECT_EQ(doc->GetEntryCount(), 2);
    EXPECT_EQ(doc->GetOverview().GetCount(), 2);
    EXPECT_EQ(doc->GetUseCount(SepiaRow()), 1);
    EXPECT_EQ(ReadWholeFile(DefaultPreset()), preset);
    EXPECT_FALSE(fs::exists(CacheFile(doc, 2)));
    EXPECT_TRUE(messages.messages.empty()) << messages.messages.front().text;
}

TEST_F(SequenceTest, MovesShowCachedPicturesAndRenderAgainIdenticallyWhenTheFileIsGone)
{
    CMainFrame* frame = Start();
    CVaristFilterDoc* doc = Open("Walk.bmp");
    ASSERT_NE(doc, nullptr);
    // Two entries whose mix differs, so their pictures differ.
    doc->m_FilSpec.SetFilter(kSepiaType, false);
    Generate(doc);
    const CDADC first(*doc->GetDrawingCanvas());
    doc->m_FilSpec.m_MixSpec.m_eMixGeom = MIX_LEFT_RIGHT;
    Generate(doc);
    const CDADC second(*doc->GetDrawingCanvas());
    ASSERT_FALSE(SameCanvas(first, second));

    // Back, forward, original and last come from the cache: no worker.
    const struct {
        // Each move gives the command, the index it must reach and the picture it must show.
        int command;
        int index;
        const CDADC* picture;
    } moves[] = {
        {ID_BACK_KEY, 1, &first}, {ID_FORWARD, 2, &second}, {ID_TO_ORIGINAL, 0, doc->m_pOrgDC.get()},
        {ID_TO_LAST, 2, &second}, {ID_BACK, 1, &first},      {ID_FORWARD_KEY, 2, &second},
    };
    for (const auto& move : moves) {
        ASSERT_TRUE(frame->ExecuteCommand(move.command)) << move.command;
        // Every move takes its picture from the cache, so no render is started.
        EXPECT_FALSE(app.IsFilterThreadRunning()) << move.command;
        EXPECT_EQ(doc->m_iCurrImage, move.index);
        EXPECT_TRUE(SameCanvas(*doc->GetDrawingCanvas(), *move.picture)) << move.command;
    }
    // The moves end on entry 2, and the spec holds that entry's mix.
    EXPECT_EQ(doc->m_FilSpec.m_MixSpec.m_eMixGeom, MIX_LEFT_RIGHT);

    // The arrow keys and O and L, pressed in the picture.
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    // Keys go to the view's viewport, which needs focus in the active window.
    QWidget* picture = doc->GetView()->viewport();
    picture->setFocus();
    // From entry 2: Left gives 1, O the original, Right 1 again, and L the last entry.
    const struct {
        Qt::Key key;
        int index;
    } keys[] = {{Qt::Key_Left, 1}, {Qt::Key_O, 0}, {Qt::Key_Right, 1}, {Qt::Key_L, 2}};
    for (const auto& press : keys) {
        QTest::keyClick(picture, press.key);
        EXPECT_EQ(doc->m_iCurrImage, press.index) << press.key;
    }

    // Without its file the entry renders again from its filter spec.
    ASSERT_TRUE(fs::remove(CacheFile(doc, 1)));
    // Without its cache file, going back to entry 1 renders it again on the worker.
    ASSERT_TRUE(frame->ExecuteCommand(ID_BACK));
    EXPECT_TRUE(app.IsFilterThreadRunning());
    FinishRender();
    EXPECT_EQ(doc->m_iCurrImage, 1);
    // Rendering again from the stored spec and seed gives the same pixels, and the file is written
    // anew.
    EXPECT_TRUE(SameCanvas(*doc->GetDrawingCanvas(), first));
    EXPECT_TRUE(fs::exists(CacheFile(doc, 1)));
    // A render again of an existing entry adds no entry and no thumbnail.
    EXPECT_EQ(doc->GetEntryCount(), 3);
    EXPECT_EQ(doc->GetOverview().GetCount(), 3);

    // A stopped re-render goes back to the entry shown before.
    doc->m_FilSpec.m_pFilter.reset(new CGatedEffect);
    // With gRelease true the gated effect runs straight through, adding entry 3.
    CGatedEffect::gRelease = true;
    doc->GenerateNew(true);
    FinishRender();
    ASSERT_EQ(doc->m_iCurrImage, 3);
    // With entry 3's file removed and the gate closed, going forward to it needs a render that
    // does not end by itself.
    ASSERT_TRUE(fs::remove(CacheFile(doc, 3)));
    CGatedEffect::gRelease = false;
    ASSERT_TRUE(frame->ExecuteCommand(ID_BACK));
    ASSERT_TRUE(frame->ExecuteCommand(ID_FORWARD));
    EXPECT_TRUE(app.IsFilterThreadRunning());
    // STOP ends the render of an existing entry.
    EXPECT_TRUE(frame->ExecuteCommand(ID_STOP));
    FinishRender();
    // A stopped render again returns to entry 2, the entry shown before. Entry 3 itself is kept,
    // so the count stays 4.
    EXPECT_EQ(doc->m_iCurrImage, 2);
    EXPECT_EQ(doc->GetEntryCount(), 4);
    // The spec is back to entry 2's mix, and its picture is shown.
    EXPECT_EQ(doc->m_FilSpec.m_MixSpec.m_eMixGeom, MIX_LEFT_RIGHT);
    EXPECT_TRUE(SameCanvas(*doc->GetDrawingCanvas(), second));
    EXPECT_TRUE(messages.messages.empty()) << messages.messages.front().text;
}

TEST_F(SequenceTest, TheEnablingRulesFollowTheSequence)
{
    CMainFrame* frame = Start();
    // Commands that add an entry to the sequence.
    const int generating[] = {ID_CHOOSE_EFFECT, ID_WIZARD, ID_VIGNETTE, ID_VARIATIONS, ID_TWIDDLE,
                              ID_EFFECT_SETTINGS};
    // Commands that move through the sequence.
    const int navigating[] = {ID_BACK, ID_BACK_KEY, ID_FORWARD, ID_FORWARD_KEY, ID_TO_ORIGINAL, ID_TO_LAST};

    // No document.
    for (int id : generating)
        EXPECT_FALSE(Enabled(id)) << id;
    for (int id : navigating)
        EXPECT_FALSE(Enabled(id)) << id;
    for (int id : {ID_FILE_SAVE, ID_OVERVIEW, ID_IMAGE_QUALITY, ID_SAVE_PRESET, ID_LOAD_PRESET, ID_SAVE_VECTORS})
        EXPECT_FALSE(Enabled(id)) << id;
    // With no document only opening an image is enabled.
    EXPECT_TRUE(Enabled(ID_OPEN_IMAGE));

    // One entry: choosing and the wizard, but nothing that needs an image.
    CVaristFilterDoc* doc = Open("Rules.bmp");
    ASSERT_NE(doc, nullptr);
    // The original alone allows choosing an effect and saving, but not settings, twiddle or
    // presets that need a generated entry.
    for (int id : {ID_CHOOSE_EFFECT, ID_WIZARD, ID_VIGNETTE, ID_FILE_SAVE, ID_OVERVIEW, ID_IMAGE_QUALITY,
                   ID_LOAD_PRESET})
        EXPECT_TRUE(Enabled(id)) << id;
    for (int id : {ID_VARIATIONS, ID_TWIDDLE, ID_EFFECT_SETTINGS, ID_SAVE_PRESET, ID_SAVE_VECTORS})
        EXPECT_FALSE(Enabled(id)) << id;
    for (int id : navigating)
        EXPECT_FALSE(Enabled(id)) << id;

    // On the last of three entries; then on the first generated one.
    doc->m_FilSpec.m_pFilter.reset(new CLineEffect);
    // Two entries from a line effect make three in all, with the last current.
    Generate(doc);
    Generate(doc);
    for (int id : generating)
        EXPECT_TRUE(Enabled(id)) << id;
    // On the last entry, going back and saving vectors are enabled, going forward is not.
    for (int id : {ID_BACK, ID_BACK_KEY, ID_TO_ORIGINAL, ID_SAVE_PRESET, ID_SAVE_VECTORS})
        EXPECT_TRUE(Enabled(id)) << id;
    for (int id : {ID_FORWARD, ID_FORWARD_KEY, ID_TO_LAST})
        EXPECT_FALSE(Enabled(id)) << id;
    ASSERT_TRUE(frame->ExecuteCommand(ID_TO_ORIGINAL));
    // Entry 1 lies between the original and the last, so every navigation command is enabled.
    ASSERT_TRUE(frame->ExecuteCommand(ID_FORWARD));
    EXPECT_EQ(doc->m_iCurrImage, 1);
    for (int id : navigating)
        EXPECT_TRUE(Enabled(id)) << id;
    ASSERT_TRUE(frame->ExecuteCommand(ID_TO_LAST));
    EXPECT_EQ(doc->m_iCurrImage, 2);

    // A Multiple Images run waiting for its next image: STOP only, and STOP
    // ends the run.
    doc->GetBatcher().SetImagesToDo(3);
    // No command ran, so the states are refreshed by hand after the run is faked.
    frame->UpdateCommandStates();
    // While images are still to do, only STOP stays enabled among these commands.
    EXPECT_TRUE(Enabled(ID_STOP));
    for (int id : generating)
        EXPECT_FALSE(Enabled(id)) << id;
    for (int id : navigating)
        EXPECT_FALSE(Enabled(id)) << id;
    for (int id : {ID_FILE_SAVE, ID_OVERVIEW, ID_IMAGE_QUALITY, ID_LOAD_PRESET, ID_OPEN_IMAGE})
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_TRUE(frame->ExecuteCommand(ID_STOP));
    // STOP ends the batch run, and the wizard is enabled again.
    EXPECT_FALSE(doc->IsBatchRunning());
    EXPECT_TRUE(Enabled(ID_WIZARD));
    // No render ran to clear the abort flag after this stop, so it is cleared here.
    bAbort = 0;
    EXPECT_TRUE(messages.messages.empty()) << messages.messages.front().text;
}

TEST_F(SequenceTest, ASequenceStopsAt27EntriesAndSaysSoOnce)
{
    CMainFrame* frame = Start();
    // A small picture with one Sepia entry already in place.
    CVaristFilterDoc* doc = OpenWithSepiaEntry("Full.bmp", 40, 30);
    ASSERT_NE(doc, nullptr);
    // Twiddle adds one entry per render until the 27th.
    while (doc->GetEntryCount() < kMaxSequenceEntries) {
        ASSERT_TRUE(frame->ExecuteCommand(ID_TWIDDLE)) << doc->GetEntryCount();
        FinishRender();
    }
    EXPECT_EQ(doc->GetOverview().GetCount(), kMaxSequenceEntries);
    // The last entry had room: nothing is said yet.
    EXPECT_TRUE(messages.messages.empty()) << messages.messages.front().text;
    // At 27 entries every command that adds an entry is disabled, while going back is still
    // allowed.
    for (int id : {ID_CHOOSE_EFFECT, ID_WIZARD, ID_VIGNETTE, ID_VARIATIONS, ID_TWIDDLE, ID_EFFECT_SETTINGS})
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_TRUE(Enabled(ID_BACK));

    // The first request that finds no room says so; later ones add nothing
    // and say nothing more.
    EXPECT_FALSE(frame->ExecuteCommand(ID_TWIDDLE));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_NE(messages.messages[0].text.find("This sequence is full"), std::string::npos);
    // Random runs, variations and a preset load add no entry, start no render and give no second
    // message.
    doc->DoAllRandom(false);
    doc->OnVariations();
    EXPECT_FALSE(doc->LoadPresetFrom(DefaultPreset()));
    EXPECT_FALSE(app.IsFilterThreadRunning());
    EXPECT_EQ(doc->GetEntryCount(), kMaxSequenceEntries);
    EXPECT_EQ(messages.messages.size(), 1u);
}

TEST_F(SequenceTest, TheWizardPicksAnEffectUsedLeastAmongThoseBuiltReproduciblyForASeed)
{
    // Each call makes a fresh document and seeds the generator, so two calls with one seed can be
    // compared.
    const auto picks = [](unsigned seed, int count) {
        CVaristFilterDoc doc;
        SeedRandom(seed);
        std::vector<int> types;
        for (int i = 0; i < count; ++i) {
            // Every pick must be a registered class whose use count is no greater than that of any
            // registered effect.
            const int type = doc.PickLeastUsedFilterType();
            const int row = GetFilterIndexFromType(type);
            EXPECT_TRUE(IsFilterClassRegistered(type)) << type;
            for (int other = 0; other < kNumEffects; ++other) {
                if (IsFilterClassRegistered(EffectTable[other].iType)) {
                    EXPECT_LE(doc.GetUseCount(row), doc.GetUseCount(other)) << EffectTable[other].szName;
                }
            }
            // Counting the pick moves the next one on to another least-used effect.
            ++doc.m_piFilterUseCount[static_cast<size_t>(row)];
            types.push_back(type);
        }
        return types;
    };
    const int built = CountRegisteredFilterClasses();
    // 3 × built + 5 picks go round all built effects at least three times. Both lists must be the
    // same.
    EXPECT_EQ(picks(7, 3 * built + 5), picks(7, 3 * built + 5));

    // A new document offers the effects that start at 0 first: Sepia is one.
    CVaristFilterDoc doc;
    // A new document does not start all counts at 0: Sepia starts at 0, Zerev at 4 and Clouds at
    // 3.
    EXPECT_EQ(doc.GetUseCount(SepiaRow()), 0);
    EXPECT_EQ(doc.GetUseCount(FindEffectRowByName("Zerev")), 4);
    EXPECT_EQ(doc.GetUseCount(FindEffectRowByName("Clouds")), 3);
    // Whatever the seed, a single least-used effect is the pick.
    for (int row = 0; row < kNumEffects; ++row)
        doc.m_piFilterUseCount[static_cast<size_t>(row)] = 9;
    // With every count 9 and Sepia's 2, Sepia is the only least-used effect, so every seed picks
    // it.
    doc.m_piFilterUseCount[static_cast<size_t>(SepiaRow())] = 2;
    for (unsigned seed : {1u, 99u, 12345u}) {
        SeedRandom(seed);
        EXPECT_EQ(doc.PickLeastUsedFilterType(), kSepiaType);
    }
}

TEST_F(SequenceTest, DocumentNamesAreUniqueWithoutRegardToCaseAndKeepTheirCachesApart)
{
    CMainFrame* frame = Start();
    CVaristFilterDoc* first = Open("holiday.final.bmp");
    CVaristFilterDoc* second = Open("holiday.bmp");
    ASSERT_TRUE(first && second);
    // The name stops at the first dot, so "holiday.final.bmp" gives "holiday". The next "holiday"
    // gets "-1".
    EXPECT_STREQ(first->GetDocName(), "holiday");
    EXPECT_STREQ(second->GetDocName(), "holiday-1");
    second->m_FilSpec.SetFilter(kSepiaType, false);
    Generate(second);

    // A third must not take "holiday-1", in whatever case it is spelt.
    CVaristFilterDoc* third = Open("holiday.bmp");
    // Names are compared without regard to case. They keep their own spelling and take the next
    // free number: -2, then -3.
    CVaristFilterDoc* fourth = Open("HOLIDAY.bmp");
    ASSERT_TRUE(third && fourth);
    EXPECT_STREQ(third->GetDocName(), "holiday-2");
    EXPECT_STREQ(fourth->GetDocName(), "HOLIDAY-3");

    // Each renders into files of its own; closing one leaves the others'.
    third->m_FilSpec.SetFilter(kSepiaType, false);
    third->m_FilSpec.m_MixSpec.m_eMixGeom = MIX_TOP_BOTTOM;
    Generate(third);
    // Same index, different documents: the cache file paths must differ.
    EXPECT_NE(CacheFile(third, 1), CacheFile(second, 1));
    CDADC mine(third->GetDrawingCanvas()->GetSize());
    ASSERT_TRUE(mine.ReadCacheFile(CacheFile(third, 1).c_str()));
    EXPECT_TRUE(SameCanvas(mine, *third->GetDrawingCanvas()));
    // Close acts on the active window, so the third document's window is made active first.
    frame->GetMdiArea()->setActiveSubWindow(third->GetView()->GetParentFrame());
    const std::string thirdFile = CacheFile(third, 1);
    // Closing the third document deletes its file, and the second's stays.
    ASSERT_TRUE(frame->ExecuteCommand(ID_FILE_CLOSE));
    EXPECT_FALSE(fs::exists(thirdFile));
    EXPECT_TRUE(fs::exists(CacheFile(second, 1)));
    (void)first;
}

TEST_F(SequenceTest, ANewEntryNeverShowsAFileLeftAtItsIndex)
{
    Start();
    CVaristFilterDoc* doc = Open("Stale.bmp");
    ASSERT_NE(doc, nullptr);
    // A file of another picture waits where entry 1 will be cached.
    const CDADC stale(64, 48, RGB(0, 255, 0));
    // A green 64 x 48 picture waits at the path entry 1 will use.
    ASSERT_TRUE(stale.WriteBmpFile(CacheFile(doc, 1).c_str()));
    doc->m_FilSpec.SetFilter(kSepiaType, false);
    doc->GenerateNew(true);
    EXPECT_TRUE(app.IsFilterThreadRunning());
    FinishRender();
    // The new entry shows its own render, not the waiting file, and its file is rewritten with
    // that render.
    EXPECT_FALSE(SameCanvas(*doc->GetDrawingCanvas(), stale));
    CDADC cached(stale.GetSize());
    ASSERT_TRUE(cached.ReadCacheFile(CacheFile(doc, 1).c_str()));
    EXPECT_TRUE(SameCanvas(cached, *doc->GetDrawingCanvas()));
}

TEST_F(SequenceTest, SavingTheImageOnShowRecordsItAndClosingAsksOnlyForUnsavedImages)
{
    CMainFrame* frame = Start();
    CVaristFilterDoc* doc = Open("Keep.bmp");
    ASSERT_NE(doc, nullptr);
    // The original asks nothing.
    EXPECT_TRUE(doc->SaveModified());
    // The original needed no question. A generated entry is unsaved.
    doc->m_FilSpec.SetFilter(kSepiaType, false);
    Generate(doc);

    // Unsaved: closing asks; Cancel keeps the window.
    messages.answer = IDCANCEL;
    // Cancel on the question keeps the window open. The question names the image by its title.
    EXPECT_FALSE(doc->GetView()->GetParentFrame()->close());
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, "Save this image:\nKeep, (Sepia), #1 of 1[100%]?");
    messages.messages.clear();

    // A long name in folders with dots in their names.
    const fs::path folder = sandbox.dir.path() / "my.pictures" / "v1.2";
    fs::create_directories(folder);
    // A 220-character file name in folders whose names contain dots.
    const std::string path = (folder / (std::string(220, 'x') + ".png")).string();
    ASSERT_TRUE(doc->GetView()->SaveImageTo(path));
    // The saved file reads back as the picture on show.
    CDADC back(path.c_str());
    EXPECT_TRUE(SameCanvas(back, *doc->GetDrawingCanvas()));
    // A title of 256 characters or more is not used.
    EXPECT_EQ(doc->GetTitle(), "[100%]");
    std::string saved;
    // The saved name is recorded for entry 1, and the call returns the AA level.
    EXPECT_EQ(doc->m_SavedImages[1].GetSavedName(&saved), doc->m_iAALevel);
    EXPECT_EQ(saved, path);
    EXPECT_EQ(app.GetSaveExt(), 4);

    const std::string shortPath = (folder / "short.bmp").string();
    ASSERT_TRUE(doc->GetView()->SaveImageTo(shortPath));
    // A short path is used in the title as "saved as".
    EXPECT_EQ(doc->GetTitle(), "Keep, (Sepia), saved as:\"" + shortPath + "\"[100%]");
    // Save vectors proposes the saved file's name, not cut at a folder's dot.
    EXPECT_EQ(doc->DefaultVectorFileName(), "short");
    // After saving, neither the question nor closing asks anything.
    EXPECT_TRUE(doc->SaveModified());
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_TRUE(frame->ExecuteCommand(ID_FILE_CLOSE));
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(SequenceTest, TheClosingQuestionNamesTheImageAtTheZoomItIsShownAt)
{
    CMainFrame* frame = Start();
    // A large picture, so zooming out gives a zoom other than 100 percent.
    CVaristFilterDoc* doc = OpenWithSepiaEntry("Zoomed.bmp", 1200, 900);
    ASSERT_NE(doc, nullptr);
    // Keypad minus, as the user zooms out.
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    QWidget* picture = doc->GetView()->viewport();
    picture->setFocus();
    // Keypad minus zooms out.
    QTest::keyClick(picture, Qt::Key_Minus, Qt::KeypadModifier);
    const std::string zoom = "[" + std::to_string(doc->GetView()->GetZoom()) + "%]";
    ASSERT_NE(zoom, "[100%]");

    messages.answer = IDCANCEL;
    EXPECT_FALSE(doc->GetView()->GetParentFrame()->close());
    ASSERT_EQ(messages.messages.size(), 1u);
    // Both the question and the title end with the zoom on show.
    EXPECT_EQ(messages.messages[0].text, "Save this image:\nZoomed, (Sepia), #1 of 1" + zoom + "?");
    // The window keeps naming the zoom it shows.
    EXPECT_EQ(doc->GetTitle(), "Zoomed, (Sepia), #1 of 1" + zoom);
}

TEST_F(SequenceTest, APresetSavedFromAnEntryRendersThatEntrysPictureAgain)
{
    Start();
    CVaristFilterDoc* doc = Open("Preset.bmp");
    ASSERT_NE(doc, nullptr);
    doc->m_FilSpec.SetFilter(kSepiaType, false);
    doc->m_FilSpec.m_MixSpec.m_eMixGeom = MIX_CIRCULAR_VIGNETTE;
    Generate(doc);
    const CDADC entry(*doc->GetDrawingCanvas());
    // A preset name with parentheses in it.
    const std::string path = sandbox.dir.file("Sepia(useful comment here).Var");
    // The preset records entry 1, which used the circular vignette.
    ASSERT_TRUE(doc->SavePresetTo(path));

    // A later entry without a mix gives a different picture.
    doc->m_FilSpec.m_MixSpec.m_eMixGeom = MIX_OFF;
    Generate(doc);
    ASSERT_FALSE(SameCanvas(*doc->GetDrawingCanvas(), entry));
    // Loading the preset renders a fourth entry, identical to the saved one.
    ASSERT_TRUE(doc->LoadPresetFrom(path));
    FinishRender();
    EXPECT_EQ(doc->GetEntryCount(), 4);
    EXPECT_TRUE(SameCanvas(*doc->GetDrawingCanvas(), entry));

    // A broken preset says so and adds nothing.
    std::ofstream(sandbox.dir.file("broken.Var")) << "Name=Sepia\nSeed=oops\n";
    // A seed that is not a number makes the load fail with a message. No entry is added and no
    // render started.
    EXPECT_FALSE(doc->LoadPresetFrom(sandbox.dir.file("broken.Var")));
    EXPECT_FALSE(messages.messages.empty());
    EXPECT_EQ(doc->GetEntryCount(), 4);
    EXPECT_FALSE(app.IsFilterThreadRunning());
}

TEST_F(SequenceTest, SaveVectorsRendersTheEntryAgainIntoTheFileAndAddsNothing)
{
    CMainFrame* frame = Start();
    CVaristFilterDoc* doc = Open("Lines.bmp");
    ASSERT_NE(doc, nullptr);
    doc->m_FilSpec.m_pFilter.reset(new CLineEffect);
    Generate(doc);
    EXPECT_TRUE(Enabled(ID_SAVE_VECTORS));
    // The default vector file name for this entry.
    EXPECT_EQ(doc->DefaultVectorFileName(), "Lines-1 (Sepia)");

    const fs::path folder = sandbox.dir.path() / "vec.tors";
    fs::create_directories(folder);
    const std::string eps = (folder / "picture.eps").string();
    // Saving vectors renders the entry again on the worker, with a 5 percent border.
    doc->SaveVectorsTo(eps, 5.0);
    EXPECT_TRUE(app.IsFilterThreadRunning());
    FinishRender();
    const std::string text = ReadWholeFile(eps);
    // The file begins with the EPS header and holds a bounding box, stroked lines and showpage.
    EXPECT_EQ(text.rfind("%!PS-Adobe-3.0 EPSF-3.0\n", 0), 0u);
    EXPECT_NE(text.find("%%BoundingBox"), std::string::npos);
    EXPECT_NE(text.find("lineto stroke"), std::string::npos);
    EXPECT_NE(text.find("showpage"), std::string::npos);
    // No entry is added, and the document is left idle.
    EXPECT_EQ(doc->GetEntryCount(), 2);
    EXPECT_EQ(doc->m_GenMode, NOGEN);
    // The folder, the EPS format and the border are remembered by the application.
    EXPECT_EQ(app.m_csVectorDir, folder.string());
    EXPECT_EQ(app.GetVectorExt(), 1);
    EXPECT_DOUBLE_EQ(app.GetVecBorderPercent(), 5.0);

    // An ".ai" name: the writer refuses it and the format is not kept.
    doc->SaveVectorsTo((folder / "picture.ai").string(), 5.0);
    // An ".ai" file is refused with a message. No file is written, and the remembered format stays
    // EPS.
    FinishRender();
    EXPECT_TRUE(messages.Saw("Sorry, still working on ai format"));
    EXPECT_FALSE(fs::exists(folder / "picture.ai"));
    EXPECT_EQ(app.GetVectorExt(), 1);
    (void)frame;
}

TEST_F(SequenceTest, SaveVectorsAsksForTheFileAndForAnEpsFilesBorder)
{
    CMainFrame* frame = Start();
    CVaristFilterDoc* doc = Open("Road.bmp", 64, 48);
    ASSERT_NE(doc, nullptr);
    doc->m_FilSpec.m_pFilter.reset(new CLineEffect);
    Generate(doc);

    // The border is asked for an EPS file only.
    const struct {
        // Each case gives a file name and whether the border is asked for.
        const char* name;
        bool asksBorder;
    } cases[] = {{"road.eps", true}, {"road.ps", false}};
    for (const auto& c : cases) {
        const std::string path = sandbox.dir.file(c.name);
        // The file dialog is answered with the case's path. accept is called through invokeMethod.
        ModalAnswerer<QFileDialog> files([&path](QFileDialog* dialog) {
            dialog->selectFile(QString::fromStdString(path));
            QMetaObject::invokeMethod(dialog, "accept");
        });
        // The border dialog, if it opens, is answered with 10.
        ModalAnswerer<CVecOpDlg> options([](CVecOpDlg* dialog) {
            TypeText(ItemOf<QLineEdit>(dialog, CVecOpDlg::kBorderEdit), "10");
            dialog->accept();
        });
        ASSERT_TRUE(frame->ExecuteCommand(ID_SAVE_VECTORS)) << c.name;
        FinishRender();
        EXPECT_EQ(files.answered, 1) << c.name;
        // The border dialog opens for the EPS file only. The border of 10 from the EPS case is
        // still used for the ".ps" file.
        EXPECT_EQ(options.answered, c.asksBorder ? 1 : 0) << c.name;
        const std::string text = ReadWholeFile(path);
        EXPECT_NE(text.find("lineto stroke"), std::string::npos) << c.name;
        EXPECT_DOUBLE_EQ(app.GetVecBorderPercent(), 10.0) << c.name;
    }
    // The EPS file's box is the drawing's with the border around it.
    const std::string eps = ReadWholeFile(sandbox.dir.file("road.eps"));
    // With the border around it, the bounding box starts at a negative coordinate.
    EXPECT_NE(eps.find("%%BoundingBox: -"), std::string::npos);
    EXPECT_EQ(app.GetVectorExt(), 0);  // the last file was PostScript
    // Neither save added an entry.
    EXPECT_EQ(doc->GetEntryCount(), 2);
    EXPECT_TRUE(messages.messages.empty()) << messages.messages.front().text;
}

TEST_F(SequenceTest, ImageQualityRendersTheEntryAtTheNewLevelOrTakesItFromTheCache)
{
    Start();
    CVaristFilterDoc* doc = Open("Quality.bmp");
    ASSERT_NE(doc, nullptr);
    // On the original only the level changes.
    doc->SetImageQuality(2);
    // On the original, changing the quality starts no render and only sets the level, for both the
    // document and the application.
    EXPECT_FALSE(app.IsFilterThreadRunning());
    EXPECT_EQ(doc->m_iAALevel, 2);
    EXPECT_EQ(app.GetAALevel(), 2);
    doc->SetImageQuality(1);

    doc->m_FilSpec.SetFilter(kSepiaType, false);
    Generate(doc);
    // On a generated entry, a new level renders the entry again. The result is cached in a file
    // for that level.
    doc->SetImageQuality(2);
    EXPECT_TRUE(app.IsFilterThreadRunning());
    FinishRender();
    EXPECT_TRUE(fs::exists(CacheFile(doc, 1, 2)));
    EXPECT_EQ(doc->GetEntryCount(), 2);
    // Back at level 1 the picture comes from the cache, so no render runs.
    doc->SetImageQuality(1);
    EXPECT_FALSE(app.IsFilterThreadRunning());

    doc->SetImageQuality(3);
    // Level 3 is refused with a message, and the level stays 1.
    EXPECT_TRUE(messages.Saw("Bad AA level:3"));
    EXPECT_EQ(doc->m_iAALevel, 1);
}

TEST_F(SequenceTest, EffectSettingsAndTwiddleMakeNewEntriesFromTheCurrentSettings)
{
    CMainFrame* frame = Start();
    CVaristFilterDoc* doc = Open("Tune.bmp");
    ASSERT_NE(doc, nullptr);
    // One Sepia entry whose picture the later steps are compared with.
    doc->m_FilSpec.SetFilter(kSepiaType, false);
    Generate(doc);
    const CDADC first(*doc->GetDrawingCanvas());

    // On the original, Effect Settings edits the last entry; OK without a
    // change gives its picture again as a new entry.
    ASSERT_TRUE(frame->ExecuteCommand(ID_TO_ORIGINAL));
    ModalAnswerer<CEffectDlg> settings([](CEffectDlg* dialog) { dialog->accept(); });
    // On the original, Effect Settings edits the last entry. OK without a change gives a new entry
    // with the same seed and the same picture.
    ASSERT_TRUE(frame->ExecuteCommand(ID_EFFECT_SETTINGS));
    EXPECT_EQ(settings.answered, 1);
    FinishRender();
    ASSERT_EQ(doc->GetEntryCount(), 3);
    EXPECT_EQ(doc->GetSeqSpec(2).GetSeed(), doc->GetSeqSpec(1).GetSeed());
    EXPECT_TRUE(SameCanvas(*doc->GetDrawingCanvas(), first));

    // Twiddle: the same settings with another seed.
    ASSERT_TRUE(frame->ExecuteCommand(ID_TWIDDLE));
    // Twiddle keeps the filter of entry 2 but draws a new seed.
    FinishRender();
    ASSERT_EQ(doc->GetEntryCount(), 4);
    EXPECT_TRUE(doc->GetSeqSpec(3).GetFilter()->IsEqual(doc->GetSeqSpec(2).GetFilter()));
    EXPECT_NE(doc->GetSeqSpec(3).GetSeed(), doc->GetSeqSpec(2).GetSeed());

    // The wizard and the vignette add an entry each; a vignette mixes
    // through one.
    ASSERT_TRUE(frame->ExecuteCommand(ID_WIZARD));
    // The wizard and the vignette each add one entry.
    FinishRender();
    ASSERT_TRUE(frame->ExecuteCommand(ID_VIGNETTE));
    FinishRender();
    ASSERT_EQ(doc->GetEntryCount(), 6);
    // The vignette mixes through an elliptical or a rectangular vignette.
    const int geometry = doc->GetSeqSpec(5).m_MixSpec.m_eMixGeom;
    EXPECT_TRUE(geometry == MIX_ELLIPTICAL_VIGNETTE || geometry == MIX_RECTANGULAR_VIGNETTE) << geometry;
    EXPECT_TRUE(messages.messages.empty()) << messages.messages.front().text;
}

TEST_F(SequenceTest, TheAreaSelectionRendersTheSameEffectWithTheNewBlockOnAnImageOnly)
{
    CMainFrame* frame = Start();
    CVaristFilterDoc* doc = Open("Select.bmp");
    ASSERT_NE(doc, nullptr);
    // The answerer clicks the invert checkbox, so each run of the dialog flips the block's invert
    // flag.
    ModalAnswerer<CHlsRgb> selection([](CHlsRgb* dialog) {
        ItemOf<QCheckBox>(dialog, CHlsRgb::IDC_INVERT)->click();
        dialog->accept();
    });
    // On the original the block is kept for the next image.
    ASSERT_TRUE(frame->ExecuteCommand(ID_ADVANCED_SELECTION));
    // On the original, the new block is kept in the spec, with no render and no new entry.
    EXPECT_EQ(selection.answered, 1);
    EXPECT_FALSE(app.IsFilterThreadRunning());
    EXPECT_EQ(doc->GetEntryCount(), 1);
    EXPECT_TRUE(doc->m_FilSpec.m_HsvColor.m_bInvert);

    doc->m_FilSpec.SetFilter(kSepiaType, false);
    Generate(doc);
    const CFilSpec before = doc->GetSeqSpec(1);
    // On an entry, the selection renders a new entry with the same seed and the flipped invert
    // flag.
    ASSERT_TRUE(frame->ExecuteCommand(ID_ADVANCED_SELECTION));
    FinishRender();
    ASSERT_EQ(doc->GetEntryCount(), 3);
    EXPECT_EQ(doc->GetSeqSpec(2).GetSeed(), before.GetSeed());
    EXPECT_NE(doc->GetSeqSpec(2).m_HsvColor.m_bInvert, before.m_HsvColor.m_bInvert);
    EXPECT_TRUE(messages.messages.empty()) << messages.messages.front().text;
}

TEST_F(SequenceTest, DeletingAnEntryMovesTheLaterOnesDownWithTheirPictures)
{
    CMainFrame* frame = Start();
    CVaristFilterDoc* doc = Open("Delete.bmp");
    ASSERT_NE(doc, nullptr);
    doc->m_FilSpec.SetFilter(kSepiaType, false);
    std::vector<CDADC> pictures;
    // Three entries whose mixes differ, and a copy of each picture.
    for (int geometry : {MIX_OFF, MIX_LEFT_RIGHT, MIX_TOP_BOTTOM}) {
        doc->m_FilSpec.m_MixSpec.m_eMixGeom = geometry;
        Generate(doc);
        pictures.emplace_back(*doc->GetDrawingCanvas());
    }
    ASSERT_TRUE(frame->ExecuteCommand(ID_BACK));
    // Entry 2 is saved, so its saved record can be checked after it is deleted.
    ASSERT_TRUE(doc->GetView()->SaveImageTo(sandbox.dir.file("second.bmp")));

    messages.answer = IDNO;
    // Answering No keeps the entry.
    ASSERT_TRUE(frame->ExecuteCommand(ID_DELETE_IMAGE));
    EXPECT_EQ(doc->GetEntryCount(), 4);
    messages.answer = IDYES;
    ASSERT_TRUE(frame->ExecuteCommand(ID_DELETE_IMAGE));
    EXPECT_EQ(doc->GetEntryCount(), 3);
    // Yes deletes entry 2 and shows entry 1. No render runs.
    EXPECT_EQ(doc->m_iCurrImage, 1);
    EXPECT_FALSE(app.IsFilterThreadRunning());
    EXPECT_TRUE(SameCanvas(*doc->GetDrawingCanvas(), pictures[0]));
    EXPECT_EQ(doc->GetOverview().GetCount(), 3);
    // Index 2 now holds the former third entry, which was never saved, so no saved name is
    // recorded there.
    EXPECT_EQ(doc->m_SavedImages[2].GetSavedName(nullptr), 0);

    // The third entry is now the second, with its own picture.
    ASSERT_TRUE(frame->ExecuteCommand(ID_FORWARD));
    // The moved entry is shown with its own settings and picture. FinishRender covers the case
    // where it is drawn again.
    FinishRender();
    EXPECT_EQ(doc->m_iCurrImage, 2);
    EXPECT_EQ(doc->m_FilSpec.m_MixSpec.m_eMixGeom, MIX_TOP_BOTTOM);
    EXPECT_TRUE(SameCanvas(*doc->GetDrawingCanvas(), pictures[2]));
    // The former third entry is now the last, so Forward is disabled.
    EXPECT_FALSE(Enabled(ID_FORWARD));
}
