// The image-sequence document as the shell knows it: the sequence's name,
// its original picture, the entry on show and the answers the command rules,
// the frames and the worker's poll ask of it.
//
// A document made here holds its original only (a sequence of one entry).
// The effect document derives from this class: it overrides the virtual
// operations below to hold the generated entries, render them and handle a
// render's end.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/sys/WinTypes.h"

class CDADC;
class CVaristView;
class PackedDib;

// What the render under way does (m_GenMode).
enum : int {
    NOGEN = 0,   // no render
    NEWGEN = 1,  // a new entry is being rendered
    // 2: an existing entry is rendered again for display;
    // 4: the current entry is rendered again at a new quality or with vectors.
};

// Entries a sequence holds at most (the original and 26 images).
constexpr int kMaxSequenceEntries = 27;
// The re-render modes of m_GenMode besides NOGEN and NEWGEN.
constexpr int kRedisplayGen = 2;
constexpr int kRerenderGen = 4;

// The file an entry was saved to, and its quality level then.
class CSavedImage {
public:
    // Any non-empty name; a level other than 1, 2 or 4 or an empty name is
    // refused with a message and stores nothing.
    void SetData(const std::string& name, int level);
    // The level, or 0 with an empty name when the entry was never saved.
    int GetSavedName(std::string* name) const;

    std::string m_csFileName;
    int m_iAALevel = 1;
};

// The navigation tests with n entries (the original included) and the
// index on show; busy: a worker runs or a Multiple Images run has images
// to do. The command rules use them too.
struct CNavTests {
    static bool CanGoBack(bool busy, int n, int current) { return !busy && n >= 2 && current > 0; }
    static bool CanGoForward(bool busy, int n, int current) { return !busy && n >= 2 && current + 1 != n; }
    static bool CanGoToOriginal(bool busy, int n, int current) { return !busy && n > 0 && current > 0; }
    static bool CanGoToLast(bool busy, int n, int current) { return !busy && n > 0 && current + 1 != n; }
};

class CVaristDoc {
public:
    CVaristDoc();
    virtual ~CVaristDoc();
    CVaristDoc(const CVaristDoc&) = delete;
    CVaristDoc& operator=(const CVaristDoc&) = delete;

    // Entries of the sequence, the original included.
    virtual int GetEntryCount() const { return m_pOrgDC ? 1 : 0; }
    // A Multiple Images run has images still to do.
    virtual bool IsBatchRunning() const { return false; }
    // The next image of a Multiple Images run.
    virtual void StartNextBatchImage() {}
    // Ends the Multiple Images run.
    virtual void StopBatch() {}
    // The current effect can write vector output.
    virtual bool CurrentEffectHasVectors() const { return false; }
    virtual std::string GetCurrentFilterName() const { return "Unknown Filter"; }
    // No worker runs, the sequence is not full and no batch has images to do.
    virtual bool CanGenerate() const;
    // Composes the title (with the zoom percent) and shows it on the frames.
    virtual void UpdateTitle(int zoom);
    // The title with the zoom the view shows the image at, for questions
    // that name the image on show.
    void UpdateTitleAtShownZoom();
    // The end of a render the worker ran for this document.
    virtual void DoGenerationEndedAction(bool bAbort) { (void)bAbort; }
    // After the end of a render, once its picture is on show: what the user
    // is told about it comes now, not over the picture still being made.
    virtual void OnRenderShown() {}
    // Asked before the window closes; false keeps it open. Asks whether to
    // save a generated, modified entry that was never saved.
    virtual bool SaveModified();
    // The current filter spec becomes a copy of entry m_iCurrImage.
    virtual void SetSpecFromCurrentIndex() {}
    // Shows entry m_iCurrImage: the original at once, another entry from the
    // cache or rendered again.
    virtual void RedrawCurrentImage();

    // ---- navigation ----
    bool IsBusy() const;
    bool CanGoBack(int n) const { return CNavTests::CanGoBack(IsBusy(), n, m_iCurrImage); }
    bool CanGoForward(int n) const { return CNavTests::CanGoForward(IsBusy(), n, m_iCurrImage); }
    bool CanGoToOriginal(int n) const { return CNavTests::CanGoToOriginal(IsBusy(), n, m_iCurrImage); }
    bool CanGoToLast(int n) const { return CNavTests::CanGoToLast(IsBusy(), n, m_iCurrImage); }
    void GoBack(int n);
    void GoForward(int n);
    void GoToOriginal(int n);
    void GoToLast(int n);
    // The caller checks the index.
    void GoTo(int index);

    // Opens an image file (null: asks for one) as this new sequence.
    virtual bool ReadInBitmapfile(const char* path);
    // Makes the original and the view's drawing canvas from the bitmap.
    virtual bool SetDocBitmap(std::unique_ptr<PackedDib> dib, const char* name, bool skipWizard,
                              double borderPercent, COLORREF borderColour, bool runChooser, bool askResize);

    // The properties dialog on the entry on show.
    void OnImageProperties();

    // While idle, asks SaveModified; otherwise refuses with a message.
    bool CanCloseFrame();
    // The end of the document when its window closes: the open-sequence
    // count goes down.
    virtual void OnCloseDocument();
    bool IsClosed() const { return m_bClosed; }
    CVaristView* GetView() const;
    // The drawing canvas of the view (null without one).
    CDADC* GetDrawingCanvas() const;

    const char* GetDocName() const { return m_szDocName; }
    const std::string& GetTitle() const { return m_Title; }
    void SetTitle(const std::string& title);
    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool modified) { m_bModified = modified; }

    CVaristView* m_pView = nullptr;
    int m_iAALevel;
    int m_iCurrImage = 0;
    int m_iPrevImage = 0;
    int m_GenMode = NOGEN;
    char m_szDocName[256] = {};
    std::array<CSavedImage, kMaxSequenceEntries> m_SavedImages;
    std::string m_szVectorFile;
    std::unique_ptr<CDADC> m_pOrgDC;

protected:
    // The move's end: the new entry's filter spec, then its picture.
    void ShowMovedEntry();

private:
    std::string m_Title;
    bool m_bModified = true;
    bool m_bClosed = false;
};

// The name a sequence opened from path takes: the file's name cut at its
// first '.' (empty when nothing is left).
std::string DocNameStem(const char* path);
