/*
 * Holds the default services and the pointer to the installed ones, and forwards the free
 * functions to whichever is current. The status text is shared under a mutex, so one thread may
 * set it while another reads it.
 */
#include "imaging/AppServices.h"

#include <cstring>

#include "imaging/Logger.h"
#include "imaging/Utils.h"
#include "platform/sys/SysInfo.h"

namespace {
CAppServices gDefaultServices;
// Null means the defaults answer; the atomic pointer lets any thread read the current services.
std::atomic<CAppServices*> gServices{nullptr};
constexpr size_t kStatusChars = 40;
constexpr unsigned kLowMemoryBytes = 250000;
}  // namespace

void CAppServices::SetCurrentImage(CDADC* image)
{
    if (!image)
        gLogger.Log(0, "SetCurrentImage with NULL original image");
    // A null image is logged but still stored, so GetCurrentImage then returns null.
    m_pCurrentImage = image;
}

// For example 0 becomes 1 and 5 becomes 2.
void CAppServices::SetAALevel(int level) { m_iAALevel = KeepWithinRange(level, 1, 2); }

void CAppServices::SetStatusText(const char* text)
{
    std::lock_guard lock(m_StatusMutex);
    // A null text clears the status.
    m_StatusText.assign(text ? text : "", 0, kStatusChars);
    if (m_StatusText.size() > kStatusChars)
        m_StatusText.resize(kStatusChars);
}

std::string CAppServices::GetStatusText() const
{
    std::lock_guard lock(m_StatusMutex);
    return m_StatusText;
}

CAppServices& AppServices()
{
    CAppServices* installed = gServices.load();
    return installed ? *installed : gDefaultServices;
}

void InstallAppServices(CAppServices* services) { gServices.store(services); }

std::string GetAppTempDir() { return AppServices().GetAppTempDir(); }
int GetAALevel() { return AppServices().GetAALevel(); }
void SetAALevel(int level) { AppServices().SetAALevel(level); }
bool IsFilterThreadRunning() { return AppServices().IsFilterThreadRunning(); }

bool IsKnownImageExtension(const char* path)
{
    if (!path)
        return false;
    for (const char* ext : {"BMP", "TGA", "JPG", "PCX", "PNG", "*"})
        if (HasExtension(path, ext))
            return true;
    return false;
}

bool IsMemoryEnough()
{
    unsigned available = GetAvailPhysMem();
    if (available >= kLowMemoryBytes)
        return true;
    // When CheckWindowsVersion holds, the heap is trimmed and free memory read again before giving
    // up.
    if (CheckWindowsVersion()) {
        TrimHeap();
        available = GetAvailPhysMem();
    }
    if (available >= kLowMemoryBytes)
        return true;
    gLogger.Log(0,
                "You are running low on memory. Close some image \nsequencies (or close other applications) in "
                "order\nto free up some memory.\n");
    return false;
}
