// The plug-in run for a paint program: the picture it handed over in
// OLD.TGA goes through the effect chooser, whose Apply Filter renders on the
// worker and writes the result as NEW.TGA; both files live in the temp
// folder. A run that ends without a finished render leaves no NEW.TGA.
#pragma once

#include <memory>
#include <string>

#include <QTimer>

#include "app/ChFilPIDlg.h"

class CRenderJob;

struct PluginTransferPaths {
    std::string oldTga;
    std::string newTga;
};
PluginTransferPaths GetPluginTransferPaths();

// The chooser of a plug-in run.
class CPluginChooser : public CChFilPIDlg {
    Q_OBJECT
public:
    // The progress bar's refresh while a render runs; its end comes from
    // the worker (COndavoApp::PluginWorkerDone), not from this timer.
    static constexpr int kProgressMs = 100;

    explicit CPluginChooser(QWidget* parent = nullptr);
    ~CPluginChooser() override;

    // Cancel: a render under way is stopped and its worker joined before
    // any canvas goes.
    void reject() override;
    bool IsRendering() const override { return m_pJob != nullptr; }
    bool IsResultSaved() const { return m_bResultSaved; }
    // The poll of the render: progress, and the end once the worker is
    // done (the timer's tick and the worker's own call).
    void OnPoll();

protected:
    void ApplyFilter() override;
    void OnFineTuneAccepted() override;

private:
    void StopRender();
    void SaveResult();

    std::unique_ptr<CRenderJob> m_pJob;
    bool m_bResultSaved = false;
    QTimer m_Timer;
};

// The whole plug-in run; false when no result was written.
bool RunPluginChooser();
