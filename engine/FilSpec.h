// The effect filter spec: one effect with its settings, the final mix,
// the HSV block, the random seed and the canvases to draw on. Rendering a
// filter spec twice gives the same picture because the seed is part of it.
#pragma once

#include <memory>

#include "engine/Filter.h"
#include "engine/FilterArgs.h"
#include "engine/MixSpec.h"
#include "imaging/HsvColor.h"

class CDADC;
class CFilSpec;
class CPsOp;

// How core code reaches the settings dialogs, which live in the user
// interface: the interface installs a runner at start-up. The runner opens
// the dialog of the filter spec's effect type on a working copy and, on
// OK, writes the copy (and the preview's mix, HSV block and seed) back.
enum class ParamsDlgResult { Confirmed, Cancelled, NoDialog };
using ParamsDlgRunner = ParamsDlgResult (*)(CFilSpec* spec);
// Null removes the runner: every type then has no dialog.
void InstallParamsDlgRunner(ParamsDlgRunner runner);

class CFilSpec {
public:
    CFilSpec() = default;
    // Starts from the defaults, then assigns: the effect is cloned, the
    // keep-seed flag starts clear.
    CFilSpec(const CFilSpec& other);
    CFilSpec& operator=(const CFilSpec& other);
    ~CFilSpec();

    // A fresh effect of the type (the HSV block reset first; the factory may
    // set its smoothing), whose automatic-settings flag is autoParams.
    void SetFilter(int type, bool autoParams);
    CFilter* GetFilter() const { return m_pFilter.get(); }

    // kNoFilterType without an effect.
    int GetFilterType() const;
    int GetFilterIndex() const;
    // "NULL", after a message, without an effect.
    const char* GetFilterName() const;
    const char* GetFilterNameOrNull() const;
    bool HasVectorOutput() const;
    bool VaristDecidesFilterParams() const;
    void LetVaristChooseParams();
    void SuppressNewParams();
    void AutoChooseFilterParams(const SIZE* imageSize);
    void ChooseRandomMix();
    void ChooseVignetteMix();

    int GetSeed() const { return m_iRandSeed; }
    void SetSeed(int seed) { m_iRandSeed = seed; }
    // Keeps the seed once after a confirmed settings dialog; otherwise the
    // time plus the processor clock.
    void NewSeed();
    void SetKeepSeedOnce() { m_bKeepSeedOnce = true; }

    // Binds the three canvases (borrowed); false, after a message box, when
    // any is null. The vector source's file name, page and border are
    // copied into the arguments' writer, so that the next Apply writes that
    // file; without one no vector file is written.
    bool SetDCs(CDADC* drawing, CDADC* filter, CDADC* input, const CPsOp* vectorSource = nullptr);
    void SetInputDC(CDADC* input) { m_FilterArgs.pdcIn = input; }
    const CFilterArgs& GetFilterArgs() const { return m_FilterArgs; }
    // Where the effect reports progress (null for none, as in previews).
    void SetProgress(ProgressValue* progress) { m_FilterArgs.piPercent = progress; }

    // Seeds the calling thread with the seed and applies the effect to the
    // bound canvases; false when it was stopped or failed. A vector file set
    // by SetDCs is opened with its page mapping before the effect draws and
    // closed with its trailer afterwards, whatever the effect returned.
    bool Apply();
    // Reduces the filter canvas into the drawing canvas and mixes it with
    // the input, reporting progress to the application.
    bool DoFinalMix();
    // Gives the filter canvas back to the canvas pool (not in plug-in mode).
    void ReleaseFilterDC();

    // Opens the settings dialog of the effect (user-interface thread). On OK
    // the effect no longer chooses its own settings and the next NewSeed
    // keeps the seed; true on OK.
    bool DoChangeParamsDlg();

    // Presets (see Presets.h).
    bool SavePreset(const char* path);
    bool RestorePreset(const char* path);
    void RestoreDefaultPreset();
    void SaveAsDefaultPreset();

    CMixSpec m_MixSpec;
    CHsvColor m_HsvColor;
    std::unique_ptr<CFilter> m_pFilter;
    CFilterArgs m_FilterArgs;
    int m_iRandSeed = 0;
    bool m_bKeepSeedOnce = false;
};
