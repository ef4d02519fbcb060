/*
 * Runs the plug-in dialog. RunPluginChooser loads OLD.TGA into a canvas, makes it the current
 * image and runs a CPluginChooser on it. Apply Filter hands a CRenderJob to the app's worker
 * thread. The 100 ms timer and the app's PluginWorkerDone signal both lead to OnPoll, which shows
 * progress; once bThreadDone is set, it joins the worker and saves the result as NEW.TGA before
 * accepting. Cancel and the destructor both go through StopRender, which aborts and joins the
 * worker, so no render outlives the chooser or its canvas.
 */
#include "app/PluginMode.h"

#include <filesystem>
#include <system_error>

#include <QProgressBar>

#include "app/FilterThread.h"
#include "app/OndavoApp.h"
#include "imaging/DADC.h"
#include "imaging/DadcPool.h"
#include "imaging/ImageFiles.h"
#include "imaging/Logger.h"
#include "imaging/PackedDib.h"
#include "imaging/Progress.h"
#include "imaging/Utils.h"
#include "imaging/ui/DlgHelpers.h"

namespace {

void RemoveFile(const std::string& path)
{
    // The error_code overload keeps a file that is missing or cannot be removed from throwing; the
    // outcome is ignored.
    std::error_code ec;
    std::filesystem::remove(path, ec);
}

}  // namespace

PluginTransferPaths GetPluginTransferPaths()
{
    // Both transfer files are built from the app's temp folder, so each call yields the same pair
    // of paths.
    const std::string temp = AppServices().GetAppTempDir();
    return {JoinPath(temp, "OLD.TGA"), JoinPath(temp, "NEW.TGA")};
}

CPluginChooser::CPluginChooser(QWidget* parent) : CChFilPIDlg(parent)
{
    // Both the timer and the worker's signal lead to OnPoll. It returns at once when there is no
    // job, so a late or extra call does nothing.
    connect(&m_Timer, &QTimer::timeout, this, &CPluginChooser::OnPoll);
    if (TheApp())
        connect(TheApp(), &COndavoApp::PluginWorkerDone, this, &CPluginChooser::OnPoll);
}

CPluginChooser::~CPluginChooser() { StopRender(); }

void CPluginChooser::ApplyFilter()
{
    // Only one render may run at a time, and it needs both the picture and the app object.
    if (m_pJob || !m_pOrigDADC || !TheApp())
        return;
    const SIZE size = m_pOrigDADC->GetSize();
    // At AA level 2 the filter buffer is twice as large each way; for example, a 640x480 picture
    // renders into a 1280x960 pooled buffer. Any other level uses the picture's own size.
    const int level = GetAALevel() == 2 ? 2 : 1;
    CDADC* filter = GetDadcPool().GetDADC(SIZE(size.cx * level, size.cy * level));
    if (!filter)
        return;
    auto job = std::make_unique<CRenderJob>();
    job->m_Spec = m_FilSpec;
    job->m_pResult = std::make_unique<CDADC>(size);
    // Any failure, including a worker that does not start, gives the pooled buffer back and leaves
    // m_pJob null, so the dialog stays idle.
    if (!job->m_pResult->IsValid() || !job->m_Spec.SetDCs(job->m_pResult.get(), filter, m_pOrigDADC) ||
        !TheApp()->BeginFilterThread(nullptr, job.get())) {
        GetDadcPool().ReleaseDADC(filter);
        return;
    }
    // The dialog takes the job only after the worker has started. From then on IsRendering reports
    // true, which is what EnableButtons sees.
    m_pJob = std::move(job);
    m_Timer.start(kProgressMs);
    EnableButtons();
    update();
}

void CPluginChooser::OnFineTuneAccepted()
{
    gLogger.Log(2, "CChFilPIDlg::OnFinetuneBut() IsAdobePI...\n");
    update();
    ApplyFilter();
}

void CPluginChooser::OnPoll()
{
    if (!m_pJob)
        return;
    if (auto* bar = qobject_cast<QProgressBar*>(GetDlgItem(this, kProgress)))
        bar->setValue(*AppServices().GetPercentDonePtr());
    // Until the worker sets bThreadDone, only the progress bar changes.
    if (!bThreadDone)
        return;
    m_Timer.stop();
    const bool finished = TheApp()->JoinWorker();
    if (!finished) {
        // A failed render reports its error and writes nothing.
        gLogger.ShowPendingError();
        m_pJob.reset();
        EnableButtons();
        return;
    }
    gLogger.Log(2, "Plugin thread finished ok\n");
    SaveResult();
}

void CPluginChooser::SaveResult()
{
    const std::string path = GetPluginTransferPaths().newTga;
    const bool saved = m_pJob->m_pResult->SaveAsUncompressedTGA(path.c_str());
    // The job is dropped before the outcome is checked, so the buttons come back whether or not
    // the file was written.
    m_pJob.reset();
    EnableButtons();
    if (!saved) {
        // A partly written NEW.TGA is removed so that no result is left behind.
        RemoveFile(path);
        // The writer has told the user why.
        gLogger.Log(2, "Could not save the result:\n%s", path.c_str());
        return;
    }
    gLogger.Log(2, "CChFilPIDlg::OnFinetuneBut() saved %s\n", path.c_str());
    m_bResultSaved = true;
    m_FilSpec.SaveAsDefaultPreset();
    // accept ends the exec in RunPluginChooser with the result flagged as saved.
    accept();
}

void CPluginChooser::StopRender()
{
    m_Timer.stop();
    if (!m_pJob)
        return;
    // bAbort asks the worker to stop. It is cleared after the join so the next render does not
    // start already aborted.
    bAbort = 1;
    if (TheApp())
        TheApp()->JoinWorker();
    bAbort = 0;
    m_pJob.reset();
}

void CPluginChooser::reject()
{
    // Stopping first means the worker is joined before the base class closes the dialog.
    StopRender();
    CChFilPIDlg::reject();
}

bool RunPluginChooser()
{
    const PluginTransferPaths paths = GetPluginTransferPaths();
    // A result left by an earlier run must not pass for this one's.
    RemoveFile(paths.newTga);
    // These early returns leave OLD.TGA in place; it is removed only after the chooser has run.
    if (!FileExists(paths.oldTga.c_str())) {
        gLogger.Log(0, "Varistel Plugin Mode:\nInput file %s does not exist", paths.oldTga.c_str());
        return false;
    }
    // The reader tells why a file cannot be read.
    const std::unique_ptr<PackedDib> dib = LoadImageFile(paths.oldTga.c_str());
    if (!dib)
        return false;
    std::unique_ptr<CDADC> canvas(CDADC::CreateBitmapDADC(dib.get(), 0.0, 0));
    if (!canvas) {
        gLogger.Log(0, "There is not enough memory for the picture:\n%s", paths.oldTga.c_str());
        return false;
    }
    AppServices().SetCurrentImage(canvas.get());
    bool saved = false;
    {
        // The chooser lives in this scope so its destructor, which joins any worker, runs before
        // OLD.TGA is removed and the current image is cleared.
        CPluginChooser chooser;
        chooser.m_pOrigDADC = canvas.get();
        chooser.m_FilSpec.RestoreDefaultPreset();
        chooser.m_FilSpec.SetInputDC(canvas.get());
        chooser.exec();
        saved = chooser.IsResultSaved();
    }
    RemoveFile(paths.oldTga);
    AppServices().SetCurrentImage(nullptr);
    return saved;
}
