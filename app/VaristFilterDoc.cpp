/*
 * Implements the effect document. Each entry after the original is a filter spec in m_SeqSpecs,
 * index for index. Its picture is rendered by a worker from that spec and the original, then
 * cached in files named by document name, entry index and quality level. A command sets up
 * m_FilSpec and calls GenerateNew, which appends the spec, moves to the new index and calls
 * RunFilterImageThread to build a CRenderJob and hand it to the app's worker. The worker's end
 * returns through DoGenerationEndedAction, which keeps or undoes the entry, and OnRenderShown,
 * which writes the cache file once the picture shows. m_Batcher drives Multiple Images runs
 * through StartNextBatchImage, and the use counts steer the wizard toward the effects picked
 * least.
 */
#include "app/VaristFilterDoc.h"

#include "app/QualityDlg.h"

#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <utility>

#include <QMdiArea>

#include "app/AppDialogs.h"
#include "app/AppStrings.h"
#include "app/ChFilPIDlg.h"
#include "app/ChildFrame.h"
#include "app/FileDialogs.h"
#include "app/FilterThread.h"
#include "app/MainFrame.h"
#include "app/OndavoApp.h"
#include "app/VaristView.h"
#include "app/VectorOptionsDlg.h"
#include "engine/EffectTable.h"
#include "engine/FilterFactory.h"
#include "engine/ui/HlsRgb.h"
#include "imaging/DADC.h"
#include "imaging/DadcPool.h"
#include "imaging/ImageCache.h"
#include "imaging/Logger.h"
#include "imaging/PackedDib.h"
#include "imaging/PsOp.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"
#include "imaging/ui/DlgHelpers.h"
#include "platform/sys/SysInfo.h"

namespace {

// The wizard takes a row whatever its count after this many draws per
// effect of the catalogue.
constexpr int kMaxDrawsPerEffect = 100;
// Starts the search for the lowest count above any count the table is set up with.
constexpr int kNoUseCount = 64000;
constexpr int kDefaultUseCount = 3;
// Effects the wizard offers later (4) or first (0) on a new document.
constexpr const char* kLaterEffects[] = {
    "Abstract", "Banya",   "Color TV",   "Crazy Paving", "Embroidery", "Ethnic",    "Fallen Leaves",
    "Fur",      "Haaisi",  "Net",        "Parnassum",    "Pearls",     "Polka dots", "Reyes",
    "Zerev",    "Duzevirad", "Spirals",  "Tobey (Mark)", "Web Fader",
};
constexpr int kLaterUseCount = 4;
constexpr const char* kFirstEffects[] = {
    "Bathroom Glass", "Blue China", "Colored Chrome", "Engraved",  "Fauves",   "Horizon Ripples", "Miss Registration",
    "Mosaic",         "Old Film",   "Relief Map",     "Sepia",     "Textured", "Under Water",     "Warhol",
};
// The wizard picks the lowest count, so effects at 0 come before the default 3, and those at 4
// come last until the others catch up.
constexpr int kFirstUseCount = 0;
// The cache levels an entry may have files at.
constexpr int kCacheLevels[] = {1, 2, 4};

constexpr const char* kVectorFilter = "PostScript (*.PS)|*.PS|Encapsulated Postscript (*.EPS)|*.EPS|";
constexpr const char* kPresetFilter = "VaristPreset (*.Var)|*.Var|";
// Paths shorter than this are ignored, the empty answer of a cancelled dialog among them.
constexpr size_t kMinPresetPathChars = 5;

bool IsQualityLevel(int level) { return level == 1 || level == 2 || level == 4; }

unsigned AvailableMemory() { return GetAvailPhysMem(); }

CMainFrame* MainFrame() { return TheApp() ? TheApp()->GetMainFrame() : nullptr; }

}  // namespace

CVaristFilterDoc::CVaristFilterDoc()
{
    InitUseCounts();
    // Index 0 of m_SeqSpecs is the original's spec, so entry i and m_SeqSpecs[i] stay aligned.
    m_SeqSpecs.push_back(m_FilSpec);
}

CVaristFilterDoc::~CVaristFilterDoc()
{
    // Cache files are removed here only if OnCloseDocument has not already removed them.
    if (!IsClosed() && m_szDocName[0])
        RemoveDocCacheFiles(m_szDocName);
    if (TheApp())
        TheApp()->ForgetCurrentImage(m_pOrgDC.get());
}

void CVaristFilterDoc::InitUseCounts()
{
    // Names missing from the effect table are skipped, and their rows keep the default 3.
    m_piFilterUseCount.fill(kDefaultUseCount);
    for (const char* name : kLaterEffects)
        if (const int row = FindEffectRowByName(name); row >= 0)
            m_piFilterUseCount[static_cast<size_t>(row)] = kLaterUseCount;
    for (const char* name : kFirstEffects)
        if (const int row = FindEffectRowByName(name); row >= 0)
            m_piFilterUseCount[static_cast<size_t>(row)] = kFirstUseCount;
}

std::string CVaristFilterDoc::GetCurrentFilterName() const
{
    return m_FilSpec.GetFilter() ? GetFilterNameFromType(m_FilSpec.GetFilterType()) : "Unknown Filter";
}

void CVaristFilterDoc::OnCloseDocument()
{
    // Read before the base call sets the closed flag, so the files are removed on the first close
    // only.
    const bool wasOpen = !IsClosed();
    CVaristDoc::OnCloseDocument();
    if (wasOpen && m_szDocName[0])
        RemoveDocCacheFiles(m_szDocName);
}

// ---- a new sequence ----

bool CVaristFilterDoc::SetDocBitmap(std::unique_ptr<PackedDib> dib, const char* name, bool skipWizard,
                                    double borderPercent, COLORREF borderColour, bool runChooser, bool askResize)
{
    if (!CVaristDoc::SetDocBitmap(std::move(dib), name, skipWizard, borderPercent, borderColour, runChooser,
                                  askResize))
        return false;
    // Clamped as the base class did, so a negative border counts as unframed.
    m_bFramed = KeepWithinRange(borderPercent, 0.0, kMaxBorderPercent) > 0.0;
    if (m_OvDlg.AddToThumbnails(m_pOrgDC.get(), m_szDocName) != 0)
        gLogger.Log(0, "AddToThumbnails != 0. ");
    // Without the chooser, the document holds just its original.
    if (!runChooser)
        return true;
    // The chooser starts from the default preset, with the original as input.
    m_FilSpec.RestoreDefaultPreset();
    m_FilSpec.SetInputDC(m_pOrgDC.get());
    if (TheApp())
        TheApp()->SetCurrentImage(m_pOrgDC.get());
    // The new window shows behind the chooser.
    if (CVarChildWnd* frame = m_pView->GetParentFrame()) {
        // The frame is shown and activated first so the modal chooser opens over the new window.
        frame->show();
        if (frame->mdiArea())
            frame->mdiArea()->setActiveSubWindow(frame);
    }
    // Accepting renders the first image with the chosen settings kept. Cancelling leaves the
    // original alone and still returns true.
    if (DoChooseFilterDlg())
        GenerateNew(true);
    return true;
}

bool CVaristFilterDoc::DoChooseFilterDlg()
{
    gLogger.Log(2, "CVaristFilterDoc::DoChooseFilterDlg ()  starting\n");
    CChFilPIDlg chooser(MainFrame());
    // The dialog edits a copy; m_FilSpec changes only on OK.
    chooser.m_FilSpec = m_FilSpec;
    if (chooser.exec() != QDialog::Accepted) {
        gLogger.Log(2, "CVaristFilterDoc::DoChooseFilterDlg () ending user abandoned\n");
        return false;
    }
    m_FilSpec = chooser.m_FilSpec;
    m_FilSpec.SuppressNewParams();
    gLogger.Log(2, "CVaristFilterDoc::DoChooseFilterDlg () ending user accepted with %s\n",
                m_FilSpec.GetFilterNameOrNull());
    return true;
}

// ---- generation and rendering ----

void CVaristFilterDoc::SeqFullMsg()
{
    // The message is shown at most once per document.
    if (m_bSeqFullMsgShown)
        return;
    m_bSeqFullMsgShown = true;
    MsgBox("This sequence is full: it holds %d images, the original and %d made from it.\nSave the image you like "
           "and open it again to go on in a new sequence.",
           kMaxSequenceEntries, kMaxSequenceEntries - 1);
}

void CVaristFilterDoc::GenerateNew(bool keepSettings)
{
    if (!m_pOrgDC) {
        gLogger.Log(0, "OGN:m_pOrgDC == NULL");
        return;
    }
    if (IsSequenceFull()) {
        SeqFullMsg();
        return;
    }
    // Each render gets a fresh seed. Parameters are picked automatically when the spec leaves them
    // to the program or when more than one image of a run is still to do.
    if (!keepSettings) {
        m_FilSpec.NewSeed();
        if (m_FilSpec.GetFilter() && (m_FilSpec.VaristDecidesFilterParams() || m_Batcher.GetImagesToDo() > 1))
            m_FilSpec.AutoChooseFilterParams(&m_pOrgDC->GetSize());
    }
    // The spec is appended before the render so the new entry exists while the worker runs;
    // DropStoppedRender pops it if the render stops.
    m_SeqSpecs.push_back(m_FilSpec);
    m_GenMode = NEWGEN;
    m_iPrevImage = m_iCurrImage;
    // m_iPrevImage records the entry to return to; the new entry is the last one.
    m_iCurrImage = GetEntryCount() - 1;
    // A new entry is rendered from its filter spec, never taken from a
    // file an earlier entry of that index left.
    RemoveCacheFilesOf(m_iCurrImage);
    RunFilterImageThread(nullptr);
    if (TheApp())
        TheApp()->SetPrefFilter(m_FilSpec.GetFilterType());
}

void CVaristFilterDoc::RemoveCacheFilesOf(int index)
{
    // All three levels are removed, whichever one the entry was cached at.
    for (int level : kCacheLevels)
        RemoveCachedImage(m_szDocName, index, level);
}

void CVaristFilterDoc::RunFilterImageThread(const CPsOp* vectorOutput)
{
    gLogger.Log(2, "RunFilterImageThread for <%s>, PhysMem=%09u, m_iCurrImage=%d\n", m_FilSpec.GetFilterNameOrNull(),
                AvailableMemory(), m_iCurrImage);
    const CWaitCursor wait;
    CDADC* drawing = GetDrawingCanvas();
    if (!m_pOrgDC || !drawing) {
        gLogger.Log(0, "ERROR, RFIT:\nmissing DCs, Org=%p Drw=%p", static_cast<void*>(m_pOrgDC.get()),
                    static_cast<void*>(drawing));
        m_Batcher.Stop();
        return;
    }
    if (m_iCurrImage <= 0) {
        gLogger.Log(0, "ERROR,  RFIT: ci=%d", m_iCurrImage);
        m_Batcher.Stop();
        return;
    }
    // Redisplays and re-renders of an existing entry try the cache file at the current level
    // first; a new entry or a vector output is always rendered.
    if (!vectorOutput && m_GenMode != NEWGEN &&
        RestoreCachedImage(drawing, m_szDocName, m_iCurrImage, m_iAALevel, 0, 0, 0, 0, 0)) {
        m_pView->OnPictureChanged();
        return;
    }
    m_szVectorFile = vectorOutput ? vectorOutput->GetFileName() : std::string();
    // Short of memory, only a run with two or more images still to do is stopped here; a single
    // render goes ahead.
    if (!IsMemoryEnough() && m_Batcher.GetImagesToDo() >= 2) {
        m_Batcher.Stop();
        return;
    }
    const SIZE size = m_pOrgDC->GetSize();
    // The filter canvas is the original scaled by the quality level: 800 x 600 at level 2 asks the
    // pool for 1600 x 1200, while the result stays 800 x 600.
    CDADC* filter = GetDadcPool().GetDADC(SIZE(size.cx * m_iAALevel, size.cy * m_iAALevel));
    if (!filter) {
        gLogger.Log(0, "RFIT:GetDADC= %p , a bad pointer.", static_cast<void*>(filter));
        return;
    }
    auto job = std::make_unique<CRenderJob>();
    job->m_Spec = m_FilSpec;
    job->m_pResult = std::make_unique<CDADC>(size);
    // On failure, the pooled canvas is given back and the run stopped.
    if (!job->m_pResult->IsValid() || !job->m_Spec.SetDCs(job->m_pResult.get(), filter, m_pOrgDC.get(), vectorOutput)) {
        GetDadcPool().ReleaseDADC(filter);
        m_Batcher.Stop();
        return;
    }
    // m_pJob owns the job while the worker runs; the worker gets only the raw pointer.
    CRenderJob* running = job.get();
    m_pJob = std::move(job);
    // If the worker does not start, the job is freed and the pooled canvas returned.
    if (!TheApp() || !TheApp()->BeginFilterThread(m_pView, running)) {
        GetDadcPool().ReleaseDADC(filter);
        m_pJob.reset();
        m_Batcher.Stop();
    }
}

void CVaristFilterDoc::DoGenerationEndedAction(bool bAbort)
{
    gLogger.ShowPendingError();
    gLogger.Log(2, "DoGenerationEndedAction (bAbort==%d,m_GenMode=%d,PhysMem=%09u)\n", bAbort ? 1 : 0, m_GenMode,
                AvailableMemory());
    // The job moves out of m_pJob into a local, so it is freed when this returns, on either
    // branch.
    const std::unique_ptr<CRenderJob> job = std::move(m_pJob);
    // An abort, a missing job or a lost canvas all undo the render and end any run.
    if (bAbort || !job || !GetDrawingCanvas()) {
        m_Batcher.Stop();
        DropStoppedRender();
    } else {
        KeepFinishedRender(job.get());
    }
    // Reset only after DropStoppedRender, which reads the mode to decide what to undo.
    m_GenMode = NOGEN;
    // A run with more than one image still to do ends here when memory runs short.
    if (m_Batcher.GetImagesToDo() > 1 && !IsMemoryEnough())
        m_Batcher.Stop();
}

void CVaristFilterDoc::DropStoppedRender()
{
    switch (m_GenMode) {
    case NEWGEN:
        // Undoes GenerateNew: the appended spec goes and the previous entry comes back.
        m_SeqSpecs.pop_back();
        BackToPreviousEntry();
        break;
    case kRedisplayGen:
        // The view was not written: it still shows the entry shown before.
        BackToPreviousEntry();
        break;
    // A quality or vector re-render keeps the entry and its spec as they were.
    case kRerenderGen:
        break;
    case NOGEN:
        gLogger.Log(0, "Generation Aborted, bad gen mode:NOGEN");
        break;
    default:
        gLogger.Log(0, "Generation Aborted, bad gen mode:%d", m_GenMode);
        break;
    }
}

void CVaristFilterDoc::BackToPreviousEntry()
{
    // m_iPrevImage may name an index past the end after a pop or a deletion; with 4 entries, a
    // previous index of 6 becomes 3.
    m_iCurrImage = KeepWithinRange(m_iPrevImage, 0, GetEntryCount() - 1);
    // The spec is restored from the entry so later commands start from what is on show.
    m_FilSpec = m_SeqSpecs[static_cast<size_t>(m_iCurrImage)];
}

void CVaristFilterDoc::KeepFinishedRender(CRenderJob* job)
{
    CDADC* canvas = GetDrawingCanvas();
    // The canvas is not null here: DoGenerationEndedAction checked it before calling.
    canvas->CopyFrom(*job->m_pResult);
    gLogger.Log(2, "Not aborted %s, cached once shown, m_GenMode=%d\n", m_FilSpec.GetFilterNameOrNull(), m_GenMode);
    // Writing the cache file waits for OnRenderShown.
    m_iCacheAfterShow = m_iCurrImage;
    if (m_GenMode == NEWGEN) {
        gLogger.Log(2, "m_GenMode == NEWGEN, m_Batcher.GetImagesToDo()=%d\n", m_Batcher.GetImagesToDo());
        m_OvDlg.AddToThumbnails(canvas, m_FilSpec.GetFilterNameOrNull());
        if (m_FilSpec.GetFilter())
            ++m_piFilterUseCount[static_cast<size_t>(GetFilterIndexFromType(m_FilSpec.GetFilterType()))];
        // Read before ImageDone, which lowers the images still to do and may reach 0 on the run's
        // last image.
        const bool inRun = m_Batcher.GetImagesToDo() > 0;
        m_Batcher.ImageDone();
        // A run that reaches the end of the sequence ends with this image.
        if (inRun && IsSequenceFull()) {
            m_Batcher.Stop();
            m_bSeqFullAfterRun = true;
        }
        gLogger.Log(2, "NEWGEN branch ending\n ");
    } else {
        // A redisplay or re-render never belongs to a run, so any run stops.
        m_Batcher.Stop();
    }
    gLogger.Log(2, "Do generation ended action, about to save default preset...\n");
    // Every finished render, new or not, becomes the default preset the chooser starts from.
    m_FilSpec.SaveAsDefaultPreset();
    gLogger.Log(2, "Do generation ended, saved default preset.\n");
}

void CVaristFilterDoc::OnRenderShown()
{
    // Writing the file takes longer than showing the picture; it is skipped
    // should the picture on show be another entry's by now.
    const int cache = std::exchange(m_iCacheAfterShow, -1);
    // The exchange resets the mark to -1, so each render is cached at most once, and only while no
    // new render runs.
    if (cache >= 0 && cache == m_iCurrImage && !IsFilterThreadRunning() && GetDrawingCanvas())
        CacheImage(GetDrawingCanvas(), m_szDocName, m_iCurrImage, m_iAALevel, 0, 0, 0, 0, 0);
    if (!m_bSeqFullAfterRun)
        return;
    // The full-sequence message waits until the run's last picture is on show.
    m_bSeqFullAfterRun = false;
    SeqFullMsg();
}

int CVaristFilterDoc::PickLeastUsedFilterType()
{
    // Only effects the program has built take part: a row the factory
    // cannot make would be rendered as a Sepia and never counted, so the
    // wizard would keep coming back to it.
    int least = kNoUseCount;
    // If no effect is registered, least stays kNoUseCount and the loop below ends only through the
    // draw cap.
    for (int row = 0; row < kNumEffects; ++row)
        if (IsFilterClassRegistered(EffectTable[row].iType))
            least = std::min(least, m_piFilterUseCount[static_cast<size_t>(row)]);
    for (int draws = 1;; ++draws) {
        const int row = RandomInt(0, kNumEffects - 1);
        // After kNumEffects x 100 draws, the row of that draw is taken whatever its count or
        // registration.
        if (draws > kNumEffects * kMaxDrawsPerEffect)
            return EffectTable[row].iType;
        // Random draws among tied rows spread the picks across effects with the same count.
        if (m_piFilterUseCount[static_cast<size_t>(row)] == least && IsFilterClassRegistered(EffectTable[row].iType))
            return EffectTable[row].iType;
    }
}

// ---- navigation ----

void CVaristFilterDoc::SetSpecFromCurrentIndex()
{
    // An index outside the sequence leaves m_FilSpec as it is.
    if (m_iCurrImage < 0 || m_iCurrImage >= GetEntryCount()) {
        gLogger.Log(0, "Cannot SPFUI, %d :: %d ", m_iCurrImage, GetEntryCount());
        return;
    }
    m_FilSpec = m_SeqSpecs[static_cast<size_t>(m_iCurrImage)];
}

void CVaristFilterDoc::RedrawCurrentImage()
{
    // Other entries go through RunFilterImageThread, which takes the cache file when one exists.
    if (m_iCurrImage == 0)
        CVaristDoc::RedrawCurrentImage();
    else
        RunFilterImageThread(nullptr);
}

void CVaristFilterDoc::StartNextBatchImage()
{
    // Called for a run's next image; nothing happens when none is left.
    if (m_Batcher.GetImagesToDo() <= 0)
        return;
    switch (m_Batcher.GetMode()) {
    case CBatcher::kWizard:
        // Wizard runs use the random mix, vignette runs the vignette mix, and variations keep the
        // current effect.
        DoAllRandom(false);
        break;
    case CBatcher::kVariations:
        OnVariations();
        break;
    case CBatcher::kVignettes:
        DoAllRandom(true);
        break;
    default:
        gLogger.Log(0, "COndavoApp::MultipleF7,bad MultiMode.");
        break;
    }
}

// ---- effect commands ----

void CVaristFilterDoc::OnSetFilter()
{
    gLogger.Log(2, "CVaristFilterDoc::OnSetFilter() for <%s>\n", m_szDocName);
    if (IsSequenceFull()) {
        SeqFullMsg();
        return;
    }
    // The chooser is given the original as the current image.
    if (TheApp())
        TheApp()->SetCurrentImage(m_pOrgDC.get());
    if (DoChooseFilterDlg())
        GenerateNew(true);
}

void CVaristFilterDoc::OnEffectSettings()
{
    if (IsSequenceFull()) {
        SeqFullMsg();
        return;
    }
    // On the original the settings of the last image are edited.
    if (m_iCurrImage == 0 && GetEntryCount() > 1)
        m_FilSpec = m_SeqSpecs.back();
    if (TheApp())
        TheApp()->SetCurrentImage(m_pOrgDC.get());
    // Cancelling the settings dialog makes no new entry; OK renders with a new seed.
    if (!m_FilSpec.DoChangeParamsDlg())
        return;
    gLogger.Log(2, "About to GenerateNew after DoChangeParamsDlg...\n");
    GenerateNew(false);
}

void CVaristFilterDoc::DoAllRandom(bool vignette)
{
    gLogger.Log(2, "CVaristFilterDoc::DoAllRandom\n");
    if (IsSequenceFull()) {
        SeqFullMsg();
        return;
    }
    // The effect comes from PickLeastUsedFilterType; only its mix depends on vignette.
    m_FilSpec.SetFilter(PickLeastUsedFilterType(), true);
    if (vignette)
        m_FilSpec.ChooseVignetteMix();
    else
        m_FilSpec.ChooseRandomMix();
    GenerateNew(false);
}

void CVaristFilterDoc::OnVariations()
{
    // Variations need a generated entry's effect, so the original is refused with a message.
    if (m_iCurrImage == 0) {
        gLogger.Log(0, "Select an ObjectXform");
        return;
    }
    if (IsSequenceFull()) {
        SeqFullMsg();
        return;
    }
    m_FilSpec.LetVaristChooseParams();
    GenerateNew(false);
}

void CVaristFilterDoc::OnTwiddle()
{
    // Keeps the effect and mix and lets only the settings change, under a new seed; GenerateNew
    // checks for a full sequence.
    m_FilSpec.SuppressNewParams();
    GenerateNew(false);
}

void CVaristFilterDoc::OnHlsGlob()
{
    if (IsSequenceFull()) {
        SeqFullMsg();
        return;
    }
    if (!m_pOrgDC) {
        gLogger.Log(0, "m_pOrgDC == NULL in OnHlsGlob");
        return;
    }
    // Cancelling the colour picker changes nothing.
    if (!CHlsRgb::EditAreaSelection(&m_FilSpec.m_HsvColor, m_pOrgDC.get(), MainFrame()))
        return;
    // On the original the block waits for the next image.
    if (m_iCurrImage > 0)
        GenerateNew(true);
}

void CVaristFilterDoc::OnDeleteImage()
{
    // Only generated entries can be deleted, and only while no worker or run is busy.
    if (m_iCurrImage <= 0 || m_iCurrImage >= GetEntryCount() || IsBusy())
        return;
    UpdateTitleAtShownZoom();
    if (YesNoBox("Delete this image from the sequence?\n%s", GetTitle().c_str()) == IDYES)
        DeleteEntry(m_iCurrImage);
}

void CVaristFilterDoc::DeleteEntry(int index)
{
    const int n = GetEntryCount();
    if (index <= 0 || index >= n)
        return;
    // The cache files are named by index: the entries that move down are
    // rendered again from their filter specs when next shown.
    for (int i = index; i < n; ++i)
        RemoveCacheFilesOf(i);
    // Spec, thumbnail and saved name all shift down one so each stays at its entry's new index,
    // and the last saved slot is cleared.
    m_SeqSpecs.erase(m_SeqSpecs.begin() + index);
    m_OvDlg.RemoveThumbnailAt(index);
    for (int i = index; i + 1 < kMaxSequenceEntries; ++i)
        m_SavedImages[static_cast<size_t>(i)] = m_SavedImages[static_cast<size_t>(i + 1)];
    m_SavedImages[kMaxSequenceEntries - 1] = CSavedImage();
    // Set to the deleted index so GoTo records it as previous. Deleting entry 3 of 5 shows entry
    // 2, and the old entry 4 becomes 3.
    m_iCurrImage = index;
    GoTo(index - 1);
}

void CVaristFilterDoc::OnOverview()
{
    m_OvDlg.SetCurrent(m_iCurrImage);
    if (!m_OvDlg.DoModal(MainFrame()))
        return;
    const int chosen = m_OvDlg.GetCurrent();
    // Choosing the entry already on show, or an index outside the sequence, does nothing.
    if (chosen != m_iCurrImage && chosen >= 0 && chosen < GetEntryCount())
        GoTo(chosen);
}

void CVaristFilterDoc::OnImageQuality()
{
    if (IsFilterThreadRunning()) {
        MsgBox("%s", kStillCreatingImage);
        return;
    }
    const CDADC* canvas = GetDrawingCanvas();
    int level = m_iAALevel;
    // Without a canvas, the dialog is given 10 x 10.
    if (CAASetDlg::EditQuality(&level, canvas ? canvas->Width() : 10, canvas ? canvas->Height() : 10, MainFrame()))
        SetImageQuality(level);
}

void CVaristFilterDoc::SetImageQuality(int level)
{
    // Levels the canvases take: 1, 2 or 4 (a level of 3 could not render).
    if (!IsQualityLevel(level)) {
        // A bad level falls back to 1.
        MsgBox("Bad AA level:%d", level);
        m_iAALevel = 1;
        return;
    }
    m_iAALevel = level;
    // The stored setting that new documents start from keeps at most 2: choosing 4 here stores 2.
    SetAALevel(KeepWithinRange(level, 1, 2));
    // The original is not re-rendered; a generated entry is rendered again at the new level.
    if (m_iCurrImage > 0) {
        m_GenMode = kRerenderGen;
        RunFilterImageThread(nullptr);
    }
}

std::string CVaristFilterDoc::DefaultVectorFileName() const
{
    std::string name;
    // Example: entry 3 of "Beach", never saved, gives "Beach-3 (Sepia)".
    if (m_iCurrImage == 0) {
        name = m_szDocName;
    } else if (m_SavedImages[static_cast<size_t>(m_iCurrImage)].GetSavedName(&name) > 0) {
        // The saved file's own name without its extension (a folder's dots
        // do not count).
        name = std::filesystem::path(name).stem().string();
    } else {
        char text[512];
        std::snprintf(text, sizeof text, "%s-%d (%s)", m_szDocName, m_iCurrImage, GetCurrentFilterName().c_str());
        name = text;
    }
    // Cut at the first '.', so a dot in a filter or document name shortens the result too.
    return name.substr(0, name.find('.'));
}

void CVaristFilterDoc::OnSaveVectors()
{
    COndavoApp* app = TheApp();
    if (!app)
        return;
    CFileDialogRequest request;
    request.title = "Save effect as vectors";
    request.save = true;
    request.folder = app->m_csVectorDir;
    request.proposedName = DefaultVectorFileName();
    request.filter = kVectorFilter;
    request.selectedFilter = app->GetVectorExt();
    const std::string path = AskForFile(MainFrame(), request);
    if (path.empty())
        return;
    double borderPercent = app->GetVecBorderPercent();
    // Only EPS asks for border options, and cancelling them saves nothing; other types use the
    // stored border.
    if (strcasecmp(FileExtension(path).c_str(), "EPS") == 0 &&
        !CVecOpDlg::EditVectorOptions(&borderPercent, MainFrame()))
        return;
    SaveVectorsTo(path, borderPercent);
}

void CVaristFilterDoc::SaveVectorsTo(const std::string& path, double borderPercent)
{
    COndavoApp* app = TheApp();
    if (!m_pOrgDC || !app)
        return;
    {
        const CWaitCursor wait;
        const SIZE size = m_pOrgDC->GetSize();
        // The vector page is sized like the filter canvas, the original times the quality level.
        const CPsOp writer(path.c_str(), SIZE(size.cx * m_iAALevel, size.cy * m_iAALevel), borderPercent);
        app->SetVecBorderPercent(borderPercent);
        // A re-render of the current entry whose output also goes to the vector file.
        m_GenMode = kRerenderGen;
        RunFilterImageThread(&writer);
    }
    // The folder is remembered for the next save.
    app->m_csVectorDir = std::filesystem::path(path).parent_path().string();
    const std::string ext = FileExtension(path);
    // An .AI path gets a message, and its extension is not stored as the default.
    if (strcasecmp(ext.c_str(), "AI") == 0)
        MsgBox("Sorry, still working on %s format", ext.c_str());
    else
        app->SetVectorExtFromPath(path.c_str());
}

void CVaristFilterDoc::OnSavePreset()
{
    CFileDialogRequest request;
    request.title = "Save preset";
    request.save = true;
    request.folder = AppServices().GetPresetsDir();
    // The proposed name starts with the effect's name.
    request.proposedName = std::string(m_FilSpec.GetFilterNameOrNull()) + "(useful comment here)";
    request.filter = kPresetFilter;
    const std::string path = AskForFile(MainFrame(), request);
    if (path.size() >= kMinPresetPathChars)
        SavePresetTo(path);
}

bool CVaristFilterDoc::SavePresetTo(const std::string& path)
{
    gLogger.Log(2, "Saving preset...\n");
    gLogger.Log(2, "Saving preset as %s...\n", path.c_str());
    if (m_FilSpec.SavePreset(path.c_str()))
        return true;
    // The writer has told the user why.
    gLogger.Log(2, "Could not save preset:\n<%s>", path.c_str());
    return false;
}

void CVaristFilterDoc::OnLoadPreset()
{
    gLogger.Log(2, "Reading preset...\n");
    if (IsSequenceFull()) {
        SeqFullMsg();
        return;
    }
    CFileDialogRequest request;
    request.title = "Load preset";
    request.folder = AppServices().GetPresetsDir();
    request.filter = kPresetFilter;
    const std::string path = AskForFile(MainFrame(), request);
    if (path.size() >= kMinPresetPathChars)
        LoadPresetFrom(path);
}

bool CVaristFilterDoc::LoadPresetFrom(const std::string& path)
{
    // Checked again here because a restored preset is rendered at once as a new entry.
    if (IsSequenceFull()) {
        SeqFullMsg();
        return false;
    }
    gLogger.Log(2, "Preset to restore <%s>...\n", path.c_str());
    // A preset that fails to restore makes no new entry.
    if (!m_FilSpec.RestorePreset(path.c_str()))
        return false;
    gLogger.Log(2, "Preset <%s> restored.\n", path.c_str());
    GenerateNew(true);
    return true;
}
