/*
 * Implements the shell side of the image-sequence document: opening an image file into an original
 * picture, the window title, navigation, the properties dialog and the questions asked before a
 * window closes. Every move between entries ends in ShowMovedEntry. That call loads the entry's
 * spec through the virtual SetSpecFromCurrentIndex and then calls the virtual RedrawCurrentImage,
 * so the effect document's overrides decide how non-original entries appear. m_SavedImages is
 * indexed by entry, and in this file each read of it first checks the index against
 * kMaxSequenceEntries.
 */
#include "app/VaristDoc.h"

#include <cstdio>
#include <filesystem>

#include "app/AppStrings.h"
#include "app/FileDialogs.h"
#include "app/MainFrame.h"
#include <QString>

#include "app/OndavoApp.h"
#include "app/OpenImageDlg.h"
#include "app/PropertiesDlg.h"
#include "app/VaristView.h"
#include "imaging/DADC.h"
#include "imaging/ImageFiles.h"
#include "imaging/Logger.h"
#include "imaging/PackedDib.h"
#include "imaging/Utils.h"

namespace {

constexpr int kMinImageSide = 20;
constexpr size_t kMaxTitleChars = 256;
// The open-image dialog: a path, or empty when the user cancelled. Keeps
// the chosen filter in READEXT.
std::string AskForImageFile(COndavoApp& app)
{
    // The filter index goes in and comes back through the pointer; it is kept only when a file was
    // chosen, so cancelling leaves READEXT as it was.
    int filter = app.GetReadExt();
    std::string path = CBmpDialog::RunOpenImage(app.GetInitialBmpDir(), &filter, app.GetMainFrame());
    if (!path.empty())
        app.SetReadExt(filter);
    return path;
}

}  // namespace

// Only the last path component counts, so dots in folder names are ignored:
// "pics/v1.2/beach.old.jpg" gives "beach". A null path and a name starting with '.' both give an
// empty stem.
std::string DocNameStem(const char* path)
{
    const std::string name = std::filesystem::path(path ? path : "").filename().string();
    return name.substr(0, name.find('.'));
}

void CSavedImage::SetData(const std::string& name, int level)
{
    // The level is checked before the name, so a bad level with an empty name reports the level.
    if (level != 1 && level != 2 && level != 4) {
        MsgBox("SetData: Bad iAALevel : %d", level);
        return;
    }
    // Any length: a path of more than 100 characters is as good as another.
    if (name.empty()) {
        gLogger.Log(0, "SetData: name too short");
        return;
    }
    m_csFileName = name;
    m_iAALevel = level;
}

int CSavedImage::GetSavedName(std::string* name) const
{
    if (name)
        *name = m_csFileName;
    // A never-saved entry reports 0 even though m_iAALevel starts at 1, which is why callers test
    // for > 0.
    return m_csFileName.empty() ? 0 : m_iAALevel;
}

// The quality level is read from the stored setting once, when the document is made.
CVaristDoc::CVaristDoc() : m_iAALevel(GetAALevel()) {}

CVaristDoc::~CVaristDoc() = default;

bool CVaristDoc::CanGenerate() const
{
    return !IsFilterThreadRunning() && GetEntryCount() < kMaxSequenceEntries && !IsBatchRunning();
}

void CVaristDoc::UpdateTitle(int zoom)
{
    // Example: entry 3 of a six-entry sequence named Beach at 100% gives "Beach, (Sepia), #3 of
    // 5[100%]"; the count after "of" leaves out the original.
    char zoomText[32];
    std::snprintf(zoomText, sizeof zoomText, "[%d%%]", zoom);
    char text[1024];
    if (m_iCurrImage == 0)
        std::snprintf(text, sizeof text, "%s, (Original)", m_szDocName);
    else
        std::snprintf(text, sizeof text, "%s, (%s), #%d of %d", m_szDocName, GetCurrentFilterName().c_str(),
                      m_iCurrImage, GetEntryCount() - 1);
    std::string saved;
    // A saved entry's title names its file instead of its place; the index test keeps the read
    // inside m_SavedImages.
    if (m_iCurrImage > 0 && m_iCurrImage < kMaxSequenceEntries &&
        m_SavedImages[static_cast<size_t>(m_iCurrImage)].GetSavedName(&saved) > 0)
        std::snprintf(text, sizeof text, "%s, (%s), saved as:\"%s\"", m_szDocName, GetCurrentFilterName().c_str(),
                      saved.c_str());
    // A composed text of kMaxTitleChars or more is dropped whole, leaving only the zoom part, such
    // as "[100%]".
    const std::string composed = std::string(text).size() < kMaxTitleChars ? text : "";
    SetTitle(composed + zoomText);
}

// Without a view, the title is composed for 100%.
void CVaristDoc::UpdateTitleAtShownZoom() { UpdateTitle(m_pView ? m_pView->GetZoom() : 100); }

void CVaristDoc::SetTitle(const std::string& title)
{
    // An unchanged title does not notify the view, so repeated calls do not touch the frames.
    if (title == m_Title)
        return;
    m_Title = title;
    if (m_pView)
        m_pView->OnDocumentTitleChanged();
}

bool CVaristDoc::ReadInBitmapfile(const char* givenPath)
{
    gLogger.Log(2, "ReadInBitmapfile\n");
    COndavoApp* app = TheApp();
    if (!app)
        return false;
    // A given path skips the three checks below and goes straight to the loader; only a path the
    // user picked is tested for a known extension and for existence.
    std::string path = givenPath ? givenPath : "";
    if (!givenPath) {
        path = AskForImageFile(*app);
        if (path.empty())
            return false;
        if (!IsKnownImageExtension(path.c_str())) {
            gLogger.Log(0, "This file has a format which is not supported:\n<%s>", path.c_str());
            return false;
        }
        if (!FileExists(path.c_str())) {
            gLogger.Log(0, "File <%s> does not exist", path.c_str());
            return false;
        }
    }
    // The reader tells why a file cannot be read.
    std::unique_ptr<PackedDib> dib = LoadImageFile(path.c_str());
    if (!dib) {
        gLogger.Log(2, "Invalid image file format");
        return false;
    }
    // Images narrower or shorter than 20 pixels are refused before any of the app's state changes.
    if (dib->Width() < kMinImageSide || dib->Height() < kMinImageSide) {
        MsgBox("The image must be at least\n%d by %d pixels.", kMinImageSide, kMinImageSide);
        return false;
    }
    // Under a host start, the file is not added to the recent-files list.
    if (!app->IsHostStart())
        app->AddToMRU(path.c_str());
    // The next open dialog starts in this file's folder.
    app->SetInitialBmpDir(std::filesystem::path(path).parent_path().string());
    std::string name = DocNameStem(path.c_str());
    // DocNameStem is empty for a file whose name starts with '.', the case the message warns
    // about.
    if (name.empty()) {
        gLogger.Log(0,
                    "Bad document name. Remember:\nDon't use dots in document names apart\nfrom the extension of "
                    "the file.");
        return false;
    }
    if (app->GetMainFrame())
        name = app->GetMainFrame()->UniqueDocumentName(name);
    // The wizard is skipped under a host start or when the user turned it off. This path always
    // runs the chooser and may ask about resizing.
    const bool skipWizard = app->IsHostStart() || !app->GetWizOn();
    return SetDocBitmap(std::move(dib), name.c_str(), skipWizard, 0.0, 0, true, true);
}

bool CVaristDoc::SetDocBitmap(std::unique_ptr<PackedDib> dib, const char* name, bool skipWizard,
                              double borderPercent, COLORREF borderColour, bool runChooser, bool askResize)
{
    // dib stays owned here and is freed when this returns, so the view may use it only during
    // CreateViewBitmap.
    if (!m_pView || !dib) {
        gLogger.Log(0, "SDB:Strange pointers\n%p %p", static_cast<void*>(m_pView), static_cast<void*>(dib.get()));
        return false;
    }
    // A document takes one original only; a second call is refused.
    if (m_pOrgDC) {
        gLogger.Log(0, "SDB:m_pOrgDC already allocated");
        return false;
    }
    if (!name || !*name) {
        gLogger.Log(0, "SDB: missing bitmap name");
        return false;
    }
    gLogger.Log(2, "SetDocBitmap(%s,dlg=%d)\n", name, runChooser ? 1 : 0);
    // Names longer than 255 characters are cut to fit m_szDocName.
    std::snprintf(m_szDocName, sizeof m_szDocName, "%s", name);
    borderPercent = KeepWithinRange(borderPercent, 0.0, kMaxBorderPercent);
    const CDADC* canvas = m_pView->CreateViewBitmap(dib.get(), skipWizard, borderPercent, borderColour, askResize);
    if (!canvas)
        return false;
    gLogger.Log(2, "SetDocBitmap proceeding %d pixels by %d pixels\n", canvas->Width(), canvas->Height());
    // The original is built from the view's canvas, after any border and resizing the view
    // applied, not from the file's bitmap.
    m_pOrgDC = std::make_unique<CDADC>(*canvas);
    m_pView->OnPictureChanged();
    return true;
}

void CVaristDoc::OnImageProperties()
{
    COndavoApp* app = TheApp();
    CProps dlg(app ? app->GetMainFrame() : nullptr);
    dlg.m_csEffect = GetCurrentFilterName();
    dlg.m_csOriginal = m_szDocName;
    if (const CDADC* canvas = GetDrawingCanvas()) {
        dlg.m_csPixels = QString::asprintf("%d by %d", canvas->Width(), canvas->Height()).toStdString();
        // Widened to long long before multiplying so large images do not overflow int: 1000 x 800
        // x 3 / 1024 gives 2343 Kbytes.
        dlg.m_csBytes = QString::asprintf("%dKbytes", static_cast<int>(static_cast<long long>(canvas->Width()) *
                                                                 canvas->Height() * 3 / 1024)).toStdString();
    }
    dlg.m_csPlace = m_iCurrImage == 0 ? std::string("This is the original image")
                                      : QString::asprintf("Image #%d in the sequence", m_iCurrImage).toStdString();
    std::string saved;
    // Unlike the title, entry 0 is looked up too, so a saved original shows its file.
    if (m_iCurrImage >= 0 && m_iCurrImage < kMaxSequenceEntries && m_SavedImages[static_cast<size_t>(m_iCurrImage)].GetSavedName(&saved) > 0)
        dlg.m_csSavedAs = saved;
    else
        dlg.m_csSavedAs = "(unsaved)";
    dlg.exec();
}

bool CVaristDoc::IsBusy() const { return IsFilterThreadRunning() || IsBatchRunning(); }

void CVaristDoc::GoBack(int n)
{
    if (!CanGoBack(n))
        return;
    // m_iPrevImage is the entry the effect document returns to when the render for the new entry
    // is stopped. The step is always one back, whatever n is.
    m_iPrevImage = m_iCurrImage;
    if (--m_iCurrImage < 0) {
        MsgBox("OGB: Can't go back");
        m_iCurrImage = 0;
    }
    ShowMovedEntry();
}

void CVaristDoc::GoForward(int n)
{
    if (!CanGoForward(n)) {
        MsgBox("OGF (%d)\nI just can't go on...", n);
        return;
    }
    // Also refuses when the index lies past the end, where the != test of CanGoForward would pass.
    if (m_iCurrImage + 1 >= n) {
        MsgBox("OGF (%d)\nReally odd...", n);
        return;
    }
    m_iPrevImage = m_iCurrImage;
    ++m_iCurrImage;
    ShowMovedEntry();
}

void CVaristDoc::GoToOriginal(int n)
{
    if (!CanGoToOriginal(n)) {
        gLogger.Log(0, "OnToFirst, but nothing in buffer!");
        return;
    }
    m_iPrevImage = m_iCurrImage;
    m_iCurrImage = 0;
    ShowMovedEntry();
}

void CVaristDoc::GoToLast(int n)
{
    if (!CanGoToLast(n)) {
        MsgBox("OnToLast failed");
        return;
    }
    m_iPrevImage = m_iCurrImage;
    // n counts the original, so the last entry is n - 1.
    m_iCurrImage = n - 1;
    ShowMovedEntry();
}

void CVaristDoc::GoTo(int index)
{
    // Nothing here checks the index.
    m_iPrevImage = m_iCurrImage;
    m_iCurrImage = index;
    ShowMovedEntry();
}

void CVaristDoc::ShowMovedEntry()
{
    // The spec is set before the redraw so a re-render uses the settings of the entry moved to.
    // kRedisplayGen lets a stopped render return to the entry shown before.
    SetSpecFromCurrentIndex();
    m_GenMode = kRedisplayGen;
    RedrawCurrentImage();
}

void CVaristDoc::RedrawCurrentImage()
{
    // Only the original is drawn here, and never while a worker may be writing the canvas. A
    // non-null canvas implies a view, so m_pView is not null below.
    if (m_iCurrImage != 0 || IsFilterThreadRunning())
        return;
    CDADC* canvas = GetDrawingCanvas();
    if (!canvas || !m_pOrgDC)
        return;
    canvas->CopyFrom(*m_pOrgDC);
    m_pView->OnPictureChanged();
}

CVaristView* CVaristDoc::GetView() const
{
    // The message is shown, but null is still returned; callers must check.
    if (!m_pView)
        MsgBox("GV:Cannot get Varist view");
    return m_pView;
}

CDADC* CVaristDoc::GetDrawingCanvas() const { return m_pView ? m_pView->GetDrawingCanvas() : nullptr; }

bool CVaristDoc::SaveModified()
{
    // The original and an unmodified entry never ask.
    if (m_iCurrImage == 0 || !IsModified())
        return true;
    // Under a host start, the question is about saving to the host program; No lets the window
    // close and Cancel keeps it open.
    if (TheApp() && TheApp()->IsHostStart()) {
        const int answer = YesNoCancelBox("Save this image to Halvista program?\n");
        if (answer == IDYES)
            TheApp()->PublicSaveHVImage(m_pView);
        return answer != IDCANCEL;
    }
    // An entry already saved to a file closes without asking.
    if (m_iCurrImage < kMaxSequenceEntries && m_SavedImages[static_cast<size_t>(m_iCurrImage)].GetSavedName(nullptr) > 0)
        return true;
    // Refreshed so the question names the entry on show.
    UpdateTitleAtShownZoom();
    switch (YesNoCancelBox("Save this image:\n%s?", GetTitle().c_str())) {
    case IDYES:
        // A failed save keeps the window open; No returns true.
        return m_pView && m_pView->SaveImage();
    case IDCANCEL:
        return false;
    default:
        return true;
    }
}

bool CVaristDoc::CanCloseFrame()
{
    // While the app is not idle, the window stays open with a message, before any save question.
    if (TheApp() && !TheApp()->IsIdle()) {
        MsgBox("%s", kStillCreatingImage);
        return false;
    }
    return SaveModified();
}

void CVaristDoc::OnCloseDocument()
{
    // Runs once; the effect document's destructor also tests IsClosed.
    if (m_bClosed)
        return;
    m_bClosed = true;
    // Only a document that got a bitmap, and so a name, lowers the open-sequence count.
    if (m_szDocName[0] && TheApp())
        TheApp()->OnSequenceClosed();
}
