// The fixture of the sequence tests: a started application in a sandbox,
// pictures opened as sequences with the effect chooser answered, renders
// waited for, and stand-in effects that the tests control.
#pragma once

#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include <QPushButton>

#include <gtest/gtest.h>

#include "app/ChFilPIDlg.h"
#include "app/ChildFrame.h"
#include "app/Commands.h"
#include "app/MainFrame.h"
#include "app/OndavoApp.h"
#include "app/VaristFilterDoc.h"
#include "app/VaristView.h"
#include "engine/FilterArgs.h"
#include "imaging/DADC.h"
#include "imaging/ImageCache.h"
#include "imaging/Progress.h"
#include "imaging/ui/DlgHelpers.h"
#include "ui/AppFixture.h"

constexpr int kSepiaType = 102;

// An effect that waits in Apply until it is stopped or released; released,
// it copies the input onto the filter canvas and succeeds.
class CGatedEffect : public CFilterImpl<CGatedEffect> {
public:
    static constexpr int kType = kSepiaType;
    static constexpr const char* kName = "Sepia";
    static constexpr bool kVectorOutput = false;
    static inline std::atomic<bool> gRelease{false};
    static inline std::atomic<bool> gStarted{false};

    void AutoChooseFilterParams(CHsvColor*, const SIZE*) override {}
    void ParamIO(FILE*, int) override {}
    bool Apply(CFilterArgs* args) override
    {
        gStarted = true;
        while (!bAbort && !gRelease)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (bAbort)
            return false;
        args->pdcFil->CopyFrom(*args->pdcIn);
        return true;
    }
};

// An effect that fails at once without raising the stop flag.
class CFailingEffect : public CFilterImpl<CFailingEffect> {
public:
    static constexpr int kType = kSepiaType;
    static constexpr const char* kName = "Sepia";
    static constexpr bool kVectorOutput = false;
    void AutoChooseFilterParams(CHsvColor*, const SIZE*) override {}
    void ParamIO(FILE*, int) override {}
    bool Apply(CFilterArgs*) override { return false; }
};

// A vector-capable effect: a diagonal line on the canvas and in the file.
class CLineEffect : public CFilterImpl<CLineEffect> {
public:
    static constexpr int kType = kSepiaType;
    static constexpr const char* kName = "Sepia";
    static constexpr bool kVectorOutput = true;
    void AutoChooseFilterParams(CHsvColor*, const SIZE*) override {}
    void ParamIO(FILE*, int) override {}
    bool Apply(CFilterArgs* args) override
    {
        CDADC& fil = *args->pdcFil;
        for (int i = 0; i < fil.Width() && i < fil.Height(); ++i)
            fil.m_pDC->SetPixel(i, i, RGB(255, 0, 0));
        args->psOp.SetColor(RGB(255, 0, 0));
        args->psOp.WriteLine(0, 0, fil.Width(), fil.Height());
        return true;
    }
};

inline bool SameCanvas(const CDADC& a, const CDADC& b)
{
    return a.GetSize() == b.GetSize() && a.m_iImageSize == b.m_iImageSize &&
           std::memcmp(a.pBits, b.pBits, a.m_iImageSize) == 0;
}

class SequenceFixture : public AppFixture {
protected:
    SequenceFixture()
    {
        CGatedEffect::gRelease = false;
        CGatedEffect::gStarted = false;
    }
    // A gated render still running at the end finishes as the worker stops.
    ~SequenceFixture() override { CGatedEffect::gRelease = true; }

    // Opens a w x h picture as a sequence (the chooser answered by
    // chooserAction).
    CVaristFilterDoc* Open(const std::string& name, int w = 64, int h = 48)
    {
        const std::string path = WriteTestPicture(sandbox.dir, name, w, h);
        if (!app.RealImportBmp(path.c_str()))
            return nullptr;
        return dynamic_cast<CVaristFilterDoc*>(app.GetMainFrame()->GetActiveDocument());
    }

    // A w x h picture opened with one Sepia entry made from it.
    CVaristFilterDoc* OpenWithSepiaEntry(const std::string& name, int w, int h)
    {
        CVaristFilterDoc* doc = Open(name, w, h);
        if (!doc)
            return nullptr;
        doc->m_FilSpec.SetFilter(kSepiaType, false);
        Generate(doc);
        return doc;
    }

    // Waits for the worker and runs the poll that handles its end, unless
    // the worker's own call has handled it meanwhile.
    void FinishRender()
    {
        ASSERT_TRUE(PumpEventsUntil([this] { return bThreadDone || !app.IsFilterThreadRunning(); }, 20000));
        if (app.IsFilterThreadRunning())
            app.OnIdle();
        ASSERT_FALSE(app.IsFilterThreadRunning());
    }

    // A new entry of the current filter spec as it is, rendered.
    void Generate(CVaristFilterDoc* doc)
    {
        doc->GenerateNew(true);
        FinishRender();
    }

    // The entry's cache file at the level (0: the document's).
    std::string CacheFile(const CVaristFilterDoc* doc, int index, int level = 0) const
    {
        std::string file;
        MakeCacheFilename(file, doc->GetDocName(), index, level ? level : doc->m_iAALevel, 0, 0, 0, 0, 0);
        return file;
    }

    std::string DefaultPreset() const { return sandbox.userDataDir() + "/Presets/Default.var"; }

    static void PressApplyFilter(CChFilPIDlg* chooser)
    {
        qobject_cast<QPushButton*>(GetDlgItem(chooser, IDOK))->click();
    }
};
