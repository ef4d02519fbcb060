// The fixture of the application tests: the application object in a
// sandbox, started on request with its window at a known size, and the
// effect chooser that opening a picture shows answered by chooserAction
// (Cancel unless a test says otherwise).
#pragma once

#include <unistd.h>

#include <functional>
#include <string>

#include <QAction>

#include <gtest/gtest.h>

#include "app/ChFilPIDlg.h"
#include "app/Hints.h"
#include "app/MainFrame.h"
#include "app/OndavoApp.h"
#include "app/Splash.h"
#include "app/TipDlg.h"
#include "ui/AppTestSupport.h"

class AppFixture : public ::testing::Test {
protected:
    AppFixture()
    {
        InstallAppServices(&app);
        app.SetInstanceName(instanceName);
    }
    ~AppFixture() override
    {
        app.ExitInstance();
        InstallAppServices(nullptr);
    }

    // The start-up of a normal run, with the window at a known size.
    CMainFrame* Start()
    {
        EXPECT_TRUE(app.InitInstance({"varistel"}));
        // Pictures open without the graphics wizard unless a test asks, and
        // the splash (which swallows clicks and keys) is not waited for.
        app.m_bWizOn = false;
        delete CSplashWnd::Current();
        CMainFrame* frame = app.GetMainFrame();
        frame->showNormal();
        frame->resize(900, 640);
        return frame;
    }

    bool Enabled(int id) const { return app.GetMainFrame()->ActionsOf(id).front()->isEnabled(); }

    const std::string instanceName = "varist-app-test-" + std::to_string(getpid());
    AppSandbox sandbox;
    MessageRecorder messages;
    COndavoApp app;
    std::function<void(CChFilPIDlg*)> chooserAction = [](CChFilPIDlg* chooser) { chooser->reject(); };
    ModalAnswerer<CChFilPIDlg> chooser{[this](CChFilPIDlg* dialog) { chooserAction(dialog); }};
    // The beginner's hints and the tip of the day after the splash.
    ModalAnswerer<CHelpDlg> hints{[](CHelpDlg* dialog) { dialog->accept(); }};
    ModalAnswerer<CTipDlg> tips{[](CTipDlg* dialog) { dialog->reject(); }};
};
