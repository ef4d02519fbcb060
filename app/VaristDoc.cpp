#include "app/VaristDoc.h"

#include <cstdio>
#include <filesystem>

#include <QFileDialog>
#include <QStringList>

#include "app/AppStrings.h"
#include "app/MainFrame.h"
#include "app/OndavoApp.h"
#include "app/VaristView.h"
#include "imaging/DADC.h"
#include "imaging/ImageFiles.h"
#include "imaging/Logger.h"
#include "imaging/PackedDib.h"
#include "imaging/Utils.h"

namespace {

constexpr int kMinImageSide = 20;
constexpr size_t kMaxTitleChars = 256;
constexpr const char* kOpenFilter =
    "Bitmap   (*.BMP)|*.BMP|Targa    (*.TGA)|*.TGA|Jpeg     (*.JPG)|*.JPG|Pcx      (*.PCX)|*.PCX|PNG      "
    "(*.PNG)|*.PNG|All Files(*.*)|*.PNG;*.TGA;*.BMP;*.JPG;*.PCX|";

// "Label (*.X)|*.X;*.Y|..." as Qt's name filters; each pattern matches in
// either case.
QStringList QtNameFilters(const char* filter)
{
    const QStringList parts = QString::fromLatin1(filter).split('|', Qt::SkipEmptyParts);
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString label = parts[i].left(parts[i].indexOf('(')).trimmed();
        QStringList patterns;
        for (const QString& pattern : parts[i + 1].split(';', Qt::SkipEmptyParts))
            patterns << pattern << pattern.toLower();
        filters << label + " (" + patterns.join(' ') + ")";
    }
    return filters;
}

// The open-image dialog: a path, or empty when the user cancelled. Keeps
// the chosen filter in READEXT.
std::string AskForImageFile(COndavoApp& app)
{
    QFileDialog dialog(app.GetMainFrame(), "Select image to open",
                       QString::fromStdString(app.GetInitialBmpDir()));
    dialog.setFileMode(QFileDialog::ExistingFile);
    const QStringList filters = QtNameFilters(kOpenFilter);
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.value(app.GetReadExt()));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    app.SetReadExt(static_cast<int>(std::max<qsizetype>(0, filters.indexOf(dialog.selectedNameFilter()))));
    return dialog.selectedFiles().first().toStdString();
}

}  // namespace

std::string DocNameStem(const char* path)
{
    const std::string name = std::filesystem::path(path ? path : "").filename().string();
    return name.substr(0, name.find('.'));
}

CVaristDoc::CVaristDoc() : m_iAALevel(GetAALevel()) {}

CVaristDoc::~CVaristDoc() = default;

bool CVaristDoc::CanGenerate() const
{
    return !IsFilterThreadRunning() && GetEntryCount() < kMaxSequenceEntries && !IsBatchRunning();
}

void CVaristDoc::UpdateTitle(int zoom)
{
    char zoomText[32];
    std::snprintf(zoomText, sizeof zoomText, "[%d%%]", zoom);
    char text[1024];
    if (m_iCurrImage == 0)
        std::snprintf(text, sizeof text, "%s, (Original)", m_szDocName);
    else
        std::snprintf(text, sizeof text, "%s, (%s), #%d of %d", m_szDocName, GetCurrentFilterName().c_str(),
                      m_iCurrImage, GetEntryCount() - 1);
    const std::string composed = std::string(text).size() < kMaxTitleChars ? text : "";
    SetTitle(composed + zoomText);
}

void CVaristDoc::SetTitle(const std::string& title)
{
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
    std::unique_ptr<PackedDib> dib = LoadImageFile(path.c_str());
    if (!dib) {
        gLogger.Log(0, "Invalid image file format");
        return false;
    }
    if (dib->Width() < kMinImageSide || dib->Height() < kMinImageSide) {
        MsgBox("The image must be at least\n%d by %d pixels.", kMinImageSide, kMinImageSide);
        return false;
    }
    if (!app->IsHostStart())
        app->AddToMRU(path.c_str());
    app->SetInitialBmpDir(std::filesystem::path(path).parent_path().string());
    std::string name = DocNameStem(path.c_str());
    if (name.empty()) {
        gLogger.Log(0,
                    "Bad document name. Remember:\nDon't use dots in document names apart\nfrom the extension of "
                    "the file.");
        return false;
    }
    const int sameName = app->GetMainFrame() ? app->GetMainFrame()->CountDocumentsNamed(name.c_str()) : 0;
    if (sameName > 0)
        name += "-" + std::to_string(sameName);
    const bool skipWizard = app->IsHostStart() || !app->GetWizOn();
    return SetDocBitmap(std::move(dib), name.c_str(), skipWizard, 0.0, 0, true, true);
}

bool CVaristDoc::SetDocBitmap(std::unique_ptr<PackedDib> dib, const char* name, bool skipWizard,
                              double borderPercent, COLORREF borderColour, bool runChooser, bool askResize)
{
    if (!m_pView || !dib) {
        gLogger.Log(0, "SDB:Strange pointers\n%p %p", static_cast<void*>(m_pView), static_cast<void*>(dib.get()));
        return false;
    }
    if (m_pOrgDC) {
        gLogger.Log(0, "SDB:m_pOrgDC already allocated");
        return false;
    }
    if (!name || !*name) {
        gLogger.Log(0, "SDB: missing bitmap name");
        return false;
    }
    gLogger.Log(2, "SetDocBitmap(%s,dlg=%d)\n", name, runChooser ? 1 : 0);
    std::snprintf(m_szDocName, sizeof m_szDocName, "%s", name);
    borderPercent = KeepWithinRange(borderPercent, 0.0, kMaxBorderPercent);
    const CDADC* canvas = m_pView->CreateViewBitmap(dib.get(), skipWizard, borderPercent, borderColour, askResize);
    if (!canvas)
        return false;
    gLogger.Log(2, "SetDocBitmap proceeding %d pixels by %d pixels\n", canvas->Width(), canvas->Height());
    m_pOrgDC = std::make_unique<CDADC>(*canvas);
    m_pView->OnPictureChanged();
    return true;
}

bool CVaristDoc::CanCloseFrame()
{
    if (TheApp() && !TheApp()->IsIdle()) {
        MsgBox("%s", kStillCreatingImage);
        return false;
    }
    return SaveModified();
}

void CVaristDoc::OnCloseDocument()
{
    if (m_bClosed)
        return;
    m_bClosed = true;
    if (m_szDocName[0] && TheApp())
        TheApp()->OnSequenceClosed();
}
