/*
 * Installs the plug-in module into the plug-in folders of the paint programs listed in
 * kPluginHostTable. For each row, InstallPluginForHost finds the folder from the row's registry
 * value or, when it has none, from the program folder read out of the program's registered open
 * command, taking an existing folder whose name starts with PLUG or making the row's sub-folder.
 * It then asks the user, makes a kTargetFolder sub-folder and copies kPluginModule into it,
 * replacing an earlier copy. InstallAsPlugin tries every row and reports how many succeeded;
 * progress and failures go to gLogger.
 */
#include "app/PluginInstall.h"

#include <strings.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "imaging/Logger.h"
#include "imaging/Registry.h"
#include "imaging/Utils.h"

namespace fs = std::filesystem;

// Each row: the executable name, the registry value that holds its plug-in folder or null to
// search next to the program, and the sub-folder to make there when none is found; an empty
// sub-folder means the program's own folder.
const PluginHost kPluginHostTable[kPluginHosts] = {
    {"PSP.EXE", nullptr, "Plugins"},
    {"Paint Shop Pro 9.exe", "HKEY_CURRENT_USER\\Software\\JASC\\Paint Shop Pro 9\\FileLocations\\PlugIns\\0\\Dir",
     "PlugIns"},
    {"Paint Shop Pro X.exe", "HKEY_CURRENT_USER\\Software\\Corel\\Paint Shop Pro\\10\\FileLocations\\PlugIns\\0\\Dir",
     "PlugIns"},
    {"Corel Paint Shop Pro Photo.exe",
     "HKEY_CURRENT_USER\\Software\\Corel\\Paint Shop Pro\\11\\FileLocations\\PlugIns\\0\\Dir", "PlugIns"},
    {"Corel Paint Shop Pro Photo.exe",
     "HKEY_CURRENT_USER\\Software\\Corel\\Paint Shop Pro\\12\\FileLocations\\PlugIns\\0\\Dir", "PlugIns"},
    {"Paint Shop Pro.exe", "HKEY_CURRENT_USER\\Software\\JASC\\Paint Shop Pro 8\\FileLocations\\PlugIns\\0\\Dir",
     "PlugIns"},
    {"photosle.exe", nullptr, "Plug-Ins"},
    {"photoshp.exe", nullptr, ""},
    {"Photoshop.exe", nullptr, "Plug-Ins"},
    {"PhotoshopElements.exe", nullptr, "Plug-Ins"},
    {"PhotoshopElementsEditor.exe", nullptr, "Plug-Ins"},
};

namespace {

constexpr const char* kTargetFolder = "CorvaneSoftware";

std::string CurrentDirectory()
{
    char buffer[PATH_MAX];
    // Empty when getcwd fails, e.g. for a path longer than PATH_MAX.
    return getcwd(buffer, sizeof buffer) ? buffer : "";
}

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

bool MakeFolder(const std::string& folder, const char* program)
{
    std::error_code ec;
    // An existing folder succeeds without creating anything; create_directories also makes missing
    // parents.
    if (fs::is_directory(folder, ec) || fs::create_directories(folder, ec))
        return true;
    gLogger.Log(0, "Could not make plug-in folder for %s.\nFailed while trying to make:\n  %s", program,
                folder.c_str());
    return false;
}

// The plug-in folder of the row: its registry value, an existing "PLUG..."
// folder next to the program, or the row's sub-folder made there.
bool FindPluginFolder(int row, std::string* folder)
{
    const PluginHost& host = kPluginHostTable[row];
    if (host.registryValue) {
        char value[kRegistryValueChars];
        // A missing value fails the row outright; the program folder is not searched then.
        if (!GetRegistryStringValue(value, host.registryValue)) {
            gLogger.Log(2, "Could not find plug-in folder for %s.\nNo entry in the registry, key was:\n%s",
                        host.program, host.registryValue);
            return false;
        }
        gLogger.Log(2, "Registry tells me plugins are here:\n%s\n", value);
        *folder = value;
        return true;
    }
    std::string programFolder;
    if (!FindHostExePath(row, &programFolder))
        return false;
    gLogger.Log(2, "No registry key for %s\n", host.program);
    // Case-insensitive prefix match, so Plugins, PlugIns and Plug-Ins all qualify.
    if (FindPluginSubfolder(folder, programFolder, "PLUG")) {
        gLogger.Log(2, "Found this directory %s\n", folder->c_str());
        return true;
    }
    *folder = programFolder + host.subFolder;
    if (!MakeFolder(*folder, host.program))
        return false;
    gLogger.Log(2, "No plugin directory found, made this directory;\n  %s\n", folder->c_str());
    return true;
}

}  // namespace

void InstallAsPlugin()
{
    // kPluginModule is a relative path resolved against the current working directory, which the
    // message shows.
    if (!FileExists(kPluginModule)) {
        gLogger.Log(0,
                    "Error installing plugin version.\nCannot find %s\nCurrent working directory=\n<%s>\nPlease exit "
                    "Varistel and try again\nbefore opening any image files.",
                    kPluginModule, CurrentDirectory().c_str());
        return;
    }
    int installed = 0;
    // Every row is tried even after failures; rows the user declines count as not installed.
    for (int row = 0; row < kPluginHosts; ++row)
        if (InstallPluginForHost(row))
            ++installed;
    if (installed > 0)
        gLogger.Log(0, "Installed Varistel as a plugin for %d paint programs.", installed);
    else
        gLogger.Log(0,
                    "Could not install Varistel as a plugin\nMaybe you do not have Paint Shop Pro or Photoshop\nor "
                    "other compatible paint programs installed on your computer.");
}

bool InstallPluginForHost(int row)
{
    if (row < 0 || row >= kPluginHosts)
        return false;
    const PluginHost& host = kPluginHostTable[row];
    gLogger.Log(2, "\n\n\n**************************\nInstall plugin for %s\n", host.program);
    std::string pluginFolder;
    // MakeFolder runs again because a folder taken from the registry may not exist yet.
    if (!FindPluginFolder(row, &pluginFolder) || !MakeFolder(pluginFolder, host.program))
        return false;
    const std::string target = JoinPath(pluginFolder, kTargetFolder);
    gLogger.Log(2, "Will ask if plugins to go here:\n  %s", target.c_str());
    // Nothing is copied unless the user answers yes.
    if (YesNoBox("Install Varistel as a plugin for\n\n%s\n\nhere:\n\n%s\n\n?", host.program, target.c_str()) !=
        IDYES) {
        gLogger.Log(2, "User said no\n");
        return false;
    }
    gLogger.Log(2, "User said yes\n");
    if (!MakeFolder(target, host.program))
        return false;
    const std::string destination = JoinPath(target, kPluginModule);
    gLogger.Log(2, "Copying:\n  From :%s\n  To   :%s", kPluginModule, destination.c_str());
    std::error_code ec;
    // overwrite_existing lets a reinstall replace an older copy; failure arrives in ec rather than
    // as an exception.
    fs::copy_file(kPluginModule, destination, fs::copy_options::overwrite_existing, ec);
    if (ec) {
        gLogger.Log(0, "Could not copy plugin file for %s\ninto folder:\n  %s", host.program, target.c_str());
        return false;
    }
    return true;
}

bool FindHostExePath(int row, std::string* folder)
{
    const PluginHost& host = kPluginHostTable[row];
    const std::string key = std::string("HKEY_CLASSES_ROOT\\Applications\\") + host.program + "\\shell\\open\\command\\";
    char value[kRegistryValueChars];
    if (!GetRegistryStringValue(value, key.c_str())) {
        gLogger.Log(2,
                    "Registry key for %s not found, plugin not installed\nThe paint program is probably not "
                    "installed on user's computer\nKey searched for was\n<%s>",
                    host.program, key.c_str());
        return false;
    }
    // The command keeps its case: folder names are case-sensitive here.
    std::string command = value;
    const char* exe = strcasestr(command.c_str(), ".EXE");
    if (!exe)
        return false;
    size_t end = static_cast<size_t>(exe - command.c_str());
    while (end > 0 && !IsSeparator(command[end - 1]))
        --end;
    // With no separator before the .EXE no folder can be taken.
    if (end == 0)
        return false;
    command.resize(end);
    if (!command.empty() && command[0] == '"')
        command.erase(0, 1);
    gLogger.Log(2, "FindHostExePath returning %s\n", command.c_str());
    *folder = command;
    return true;
}

bool FindPluginSubfolder(std::string* out, const std::string& folder, const char* prefix)
{
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    // A folder that cannot be read or has no entries fails with a log.
    if (ec || it == fs::directory_iterator()) {
        gLogger.Log(2, "No sub directories in %s (1)", folder.c_str());
        return false;
    }
    const size_t prefixChars = std::strlen(prefix);
    // Entries come in filesystem order, so with several matches the first one met wins.
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (it->is_directory(ec) && strncasecmp(name.c_str(), prefix, prefixChars) == 0) {
            *out = JoinPath(folder, name);
            return true;
        }
        // An error from is_directory or increment stops the search.
        if (ec)
            break;
    }
    return false;
}
