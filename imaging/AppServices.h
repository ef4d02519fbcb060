// The services of the application that core code calls: folders, the image
// previews are drawn on, plug-in mode, help, image quality, the progress
// value, the status text and whether the worker runs.
//
// The application installs its implementation at start-up; until then (and
// in tools and tests) the defaults of this class answer: empty folders, no
// preview image, no plug-in mode, quality 1.
#pragma once

#include <mutex>
#include <string>

#include "imaging/Progress.h"

class CDADC;

class CAppServices {
public:
    virtual ~CAppServices() = default;

    virtual std::string GetTextureDir() const { return m_csTextureDir; }
    virtual std::string GetDxfDir() const { return m_csDxfDir; }
    virtual std::string GetPresetsDir() const { return m_csPresetsDir; }
    virtual std::string GetAppTempDir() const { return m_csTempDir; }

    virtual CDADC* GetCurrentImage() const { return m_pCurrentImage; }
    virtual void SetCurrentImage(CDADC* image);
    virtual bool IsPluginMode() const { return m_bPluginMode; }
    virtual void ShowHelp(const char* topic) { (void)topic; }
    virtual bool IsFilterThreadRunning() const { return false; }

    int GetAALevel() const { return m_iAALevel; }
    // Clamped to 1..2.
    void SetAALevel(int level);

    ProgressValue* GetPercentDonePtr() { return &m_iPercentDone; }

    // Keeps the first 40 characters; the application shows them.
    virtual void SetStatusText(const char* text);
    std::string GetStatusText() const;

    // Filled by the application at start-up, before any worker runs.
    std::string m_csTextureDir;
    std::string m_csDxfDir;
    std::string m_csPresetsDir;
    std::string m_csTempDir;
    bool m_bPluginMode = false;

protected:
    CDADC* m_pCurrentImage = nullptr;
    int m_iAALevel = 1;
    ProgressValue m_iPercentDone{0};
    mutable std::mutex m_StatusMutex;
    std::string m_StatusText;
};

// The installed services (the defaults until one is installed).
CAppServices& AppServices();
// Installs services (null goes back to the defaults); the caller keeps
// ownership and removes them before destroying them.
void InstallAppServices(CAppServices* services);

std::string GetAppTempDir();
int GetAALevel();
void SetAALevel(int level);
bool IsFilterThreadRunning();

// True when the path ends in "." and BMP, TGA, JPG, PCX or PNG (any case),
// or in ".*".
bool IsKnownImageExtension(const char* path);
// False, after telling the user, when free memory is very low.
bool IsMemoryEnough();
