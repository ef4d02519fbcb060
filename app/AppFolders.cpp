// The folders of COndavoApp: the per-user data folder with Temp and
// Presets below it, and the read-only data the program ships.
#include <unistd.h>

#include <climits>
#include <filesystem>

#include "app/OndavoApp.h"
#include "imaging/Logger.h"
#include "imaging/Utils.h"
#include "platform/sys/SysInfo.h"

namespace {

// An empty string when getcwd fails; it only ever fills messages.
std::string CurrentDirectory()
{
    char buffer[PATH_MAX];
    return getcwd(buffer, sizeof buffer) ? buffer : "";
}

// Logs a missing folder but makes nothing.
void CheckFolderExists(const std::string& folder, const char* message)
{
    if (!IsDirectory(folder.c_str()))
        gLogger.Log(0, message, folder.c_str(), CurrentDirectory().c_str());
}

}  // namespace

// The user data folder comes first because both subfolders are joined onto m_csUserDataDir. The
// read-only check needs m_csMainDir set beforehand.
void COndavoApp::MakeFolders()
{
    MakeUserDataFolder();
    MakeSubFolder(&m_csTempDir, "Temp");
    MakeSubFolder(&m_csPresetsDir, "Presets");
    CheckReadOnlyFolders();
}

// "Corvane Software/Varist15" under the data home; when it cannot be made,
// the temporary folder takes its place.
void COndavoApp::MakeUserDataFolder()
{
    char buffer[260];
    const char* dataHome = MyGetFolderPath(buffer, CSIDL_APPDATA);
    if (dataHome) {
        const std::string product = JoinPath(JoinPath(dataHome, "Corvane Software"), "Varist15");
        if (IsDirectory(product.c_str()) || ::MakeFolders(product)) {
            m_csUserDataDir = product;
            return;
        }
    }
    // When even the temporary folder is unknown, m_csUserDataDir is left empty.
    std::error_code ec;
    const std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
    if (ec) {
        gLogger.Log(0, "Could not get Windows temp path");
        m_csUserDataDir.clear();
        return;
    }
    m_csUserDataDir = temp.string();
}

void COndavoApp::MakeSubFolder(std::string* out, const char* name)
{
    *out = JoinPath(m_csUserDataDir, name);
    // An existing folder is kept as it is. A failure is only logged, and the path stays in *out.
    if (!IsDirectory(out->c_str()) && !::MakeFolders(*out))
        gLogger.Log(0, "Could not create sub directory:\n<%s>.", out->c_str());
}

void COndavoApp::CheckReadOnlyFolders()
{
    // All three are fixed names below m_csMainDir, and a missing one is only reported.
    m_csReadOnlyDataDir = JoinPath(m_csMainDir, "ReadOnlyData");
    m_csTextureDir = JoinPath(m_csReadOnlyDataDir, "Textures");
    m_csDxfDir = JoinPath(m_csReadOnlyDataDir, "DxfFiles");
    CheckFolderExists(m_csReadOnlyDataDir, "Data directory does not exist:\n%s\ncwd=%s\nPlease reinstall the program.");
    CheckFolderExists(m_csTextureDir, "Texture directory does not exist:\n%s\ncwd=%s\nPlease reinstall the program.");
    CheckFolderExists(m_csDxfDir, "Dxf directory does not exist:\n%s\ncwd=%s\nPlease reinstall the program.");
}
