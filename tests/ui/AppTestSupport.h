// Helpers of the application tests: a sandbox that points the settings
// store, the data home and the temporary folder into a fresh folder, a test
// picture on disk, and pumping the event loop.
#pragma once

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include <functional>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include "imaging/DADC.h"
#include "platform/sys/SettingsStore.h"
#include "support/TestSupport.h"

// Sets an environment variable for its lifetime.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : m_Name(name)
    {
        if (const char* old = std::getenv(name))
            m_Old = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv()
    {
        if (m_Old)
            setenv(m_Name.c_str(), m_Old->c_str(), 1);
        else
            unsetenv(m_Name.c_str());
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string m_Name;
    std::optional<std::string> m_Old;
};

// Settings, data home and temporary folder of a test, all inside one fresh
// folder.
class AppSandbox {
public:
    AppSandbox()
        : m_OldSettings(SettingsStore::Instance().GetFile()),
          m_DataHome("XDG_DATA_HOME", dir.file("data")),
          m_Temp("TMPDIR", dir.file("tmp"))
    {
        std::filesystem::create_directories(dir.file("tmp"));
        SettingsStore::Instance().SetFile(settingsFile());
    }
    ~AppSandbox() { SettingsStore::Instance().SetFile(m_OldSettings); }

    std::string settingsFile() const { return dir.file("settings.txt"); }
    std::string userDataDir() const { return dir.file("data") + "/Corvane Software/Varist15"; }

    TempDir dir;

private:
    std::string m_OldSettings;
    ScopedEnv m_DataHome;
    ScopedEnv m_Temp;
};

// Writes a colourful w x h picture as a BMP file and returns its path.
inline std::string WriteTestPicture(const TempDir& dir, const std::string& name, int w, int h)
{
    CDADC canvas(SIZE(w, h));
    for (int y = 0; y < h; ++y) {
        BYTE* p = canvas.Row(y);
        for (int x = 0; x < w; ++x, p += 3) {
            const double dx = x - w * 0.6;
            const double dy = y - h * 0.4;
            const double ring = 0.5 + 0.5 * std::cos(std::sqrt(dx * dx + dy * dy) / 9.0);
            p[0] = static_cast<BYTE>(90 + 150 * ring * y / h);         // blue
            p[1] = static_cast<BYTE>(60 + 160 * (1.0 - ring) * x / w);  // green
            p[2] = static_cast<BYTE>(255 - 200 * y / h);                // red
        }
    }
    const std::string path = dir.file(name);
    canvas.WriteBmpFile(path.c_str());
    return path;
}

// Lets queued events and timers run for about ms milliseconds, or until
// done() holds.
template <typename Done>
bool PumpEventsUntil(Done done, int ms = 3000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > ms)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// While it lives, every modal dialog of type T that opens is answered by
// act (which must close it), however deep in nested event loops.
template <typename T>
class ModalAnswerer {
public:
    explicit ModalAnswerer(std::function<void(T*)> act) : m_Act(std::move(act))
    {
        QObject::connect(&m_Timer, &QTimer::timeout, [this] {
            if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
                ++answered;
                m_Act(dialog);
            }
        });
        m_Timer.start(5);
    }
    ModalAnswerer(const ModalAnswerer&) = delete;
    ModalAnswerer& operator=(const ModalAnswerer&) = delete;

    int answered = 0;

private:
    std::function<void(T*)> m_Act;
    QTimer m_Timer;
};
