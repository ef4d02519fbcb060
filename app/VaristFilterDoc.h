// The image-sequence document the application uses: the sequence of effect
// filter specs (entry 0 stands for the original), the current
// filter spec, the thumbnails of the overview, the usage count of every
// effect, and the Multiple Images counter.
//
// A sequence keeps filter specs, not pictures: every rendered entry goes
// to the disk cache under the document's name (unique among the open
// documents), and an entry shown again comes from the cache or is rendered
// again from its filter spec, which gives the same picture.
//
// Renders run on the worker (RunFilterImageThread); their end comes back
// through DoGenerationEndedAction on the user-interface thread, which takes
// the finished picture over into the view. Between the two the document's
// commands are disabled.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/Batcher.h"
#include "app/OvDlg.h"
#include "app/VaristDoc.h"
#include "engine/FilSpec.h"

class CPsOp;
class CRenderJob;

class CVaristFilterDoc : public CVaristDoc {
public:
    CVaristFilterDoc();
    ~CVaristFilterDoc() override;

    // ---- answers to the shell ----
    int GetEntryCount() const override { return static_cast<int>(m_SeqSpecs.size()); }
    bool IsBatchRunning() const override { return m_Batcher.GetImagesToDo() > 0; }
    void StartNextBatchImage() override;
    void StopBatch() override { m_Batcher.Stop(); }
    bool CurrentEffectHasVectors() const override { return m_FilSpec.HasVectorOutput(); }
    std::string GetCurrentFilterName() const override;
    void DoGenerationEndedAction(bool bAbort) override;
    void OnRenderShown() override;
    bool SetDocBitmap(std::unique_ptr<PackedDib> dib, const char* name, bool skipWizard, double borderPercent,
                      COLORREF borderColour, bool runChooser, bool askResize) override;
    void SetSpecFromCurrentIndex() override;
    void RedrawCurrentImage() override;
    void OnCloseDocument() override;

    // ---- generation and rendering ----
    // The effect chooser on a copy of the current filter spec; true after
    // OK (the chosen settings are kept as they are).
    bool DoChooseFilterDlg();
    // Appends the current filter spec as a new entry and renders it;
    // keepSettings false takes a new seed and, when the effect may, new
    // settings.
    void GenerateNew(bool keepSettings);
    // Renders the current entry: from the cache when it is there (not for a
    // new entry or vector output), else on the worker.
    void RunFilterImageThread(const CPsOp* vectorOutput);
    // The effect type used least so far, among the effects built.
    int PickLeastUsedFilterType();
    // The sequence-full notice, once per document: shown when a command
    // finds no room for a new entry, or after a Multiple Images run that
    // filled the sequence has ended.
    void SeqFullMsg();
    bool IsSequenceFull() const { return GetEntryCount() >= kMaxSequenceEntries; }

    // ---- commands ----
    void OnSetFilter();
    void OnEffectSettings();
    void DoAllRandom(bool vignette);
    void OnVariations();
    void OnTwiddle();
    // The advanced area selection of the current filter spec; on an
    // image, the new selection is rendered as a new entry.
    void OnHlsGlob();
    void OnOverview();
    // Removes the entry on show (after asking) with its thumbnail and saved
    // file record; the later entries move down and the previous one shows.
    void OnDeleteImage();
    void DeleteEntry(int index);
    void OnImageQuality();
    // Changes the quality level and renders the current entry at it.
    void SetImageQuality(int level);
    void OnSaveVectors();
    // Renders the current entry again with its drawing written to path
    // (".PS" or ".EPS") with a border of borderPercent.
    void SaveVectorsTo(const std::string& path, double borderPercent);
    void OnSavePreset();
    bool SavePresetTo(const std::string& path);
    void OnLoadPreset();
    // Renders the preset's effect, settings and seed as a new entry.
    bool LoadPresetFrom(const std::string& path);
    // The name Save vectors proposes.
    std::string DefaultVectorFileName() const;

    const CFilSpec& GetSeqSpec(int index) const { return m_SeqSpecs[static_cast<size_t>(index)]; }
    int GetUseCount(int row) const { return m_piFilterUseCount[static_cast<size_t>(row)]; }
    const COvDlg& GetOverview() const { return m_OvDlg; }
    CBatcher& GetBatcher() { return m_Batcher; }

    CFilSpec m_FilSpec;
    std::vector<CFilSpec> m_SeqSpecs;
    COvDlg m_OvDlg;
    bool m_bSeqFullMsgShown = false;
    std::array<int, kNumEffects> m_piFilterUseCount{};
    CBatcher m_Batcher;
    int m_iImagesWanted = 10;
    bool m_bFramed = false;

private:
    void InitUseCounts();
    // Takes the finished picture into the view and keeps it: for a new
    // entry its thumbnail and the effect's use; the cache file follows once
    // the picture is on show (OnRenderShown).
    void KeepFinishedRender(CRenderJob* job);
    void DropStoppedRender();
    // The current filter spec as the one of the entry shown before.
    void BackToPreviousEntry();
    void RemoveCacheFilesOf(int index);

    // A Multiple Images run filled the sequence: the notice follows its
    // last picture.
    bool m_bSeqFullAfterRun = false;
    // The entry whose finished picture goes to the cache once it is on show
    // (-1: none).
    int m_iCacheAfterShow = -1;
    // The render on the worker, until its end action.
    std::unique_ptr<CRenderJob> m_pJob;
};
