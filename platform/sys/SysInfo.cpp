/*
 * Answers questions about the running system from /proc, sysconf, environment variables and the
 * password database, each with a fallback so no function fails. Memory comes from /proc/meminfo
 * before sysconf. Names and folders come from the environment before the password database. The
 * XDG folders fall back to fixed paths below the home folder.
 */
#include "platform/sys/SysInfo.h"

#include <malloc.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

std::uint64_t AvailablePhysicalMemory()
{
    // The kernel's estimate counts the page cache it would give up; the
    // free pages alone are often a small part of what can be had.
    if (FILE* info = std::fopen("/proc/meminfo", "r")) {
        char line[128];
        unsigned long long kib = 0;
        bool found = false;
        // sscanf matches only a line that starts with "MemAvailable:"; the loop ends at the first
        // match or at the end of the file.
        while (!found && std::fgets(line, sizeof line, info))
            found = std::sscanf(line, "MemAvailable: %llu kB", &kib) == 1;
        std::fclose(info);
        if (found)
            return static_cast<std::uint64_t>(kib) * 1024;
    }
    const long pages = sysconf(_SC_AVPHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    // sysconf returns -1 on failure, and 0 then stands for unknown.
    if (pages <= 0 || pageSize <= 0)
        return 0;
    return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
}

void TrimHeap() { malloc_trim(0); }

int GetLastErrorNumber() { return errno; }

std::string UserName()
{
    // An empty $USER counts as unset.
    if (const char* user = std::getenv("USER"); user && *user)
        return user;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_name)
        return pw->pw_name;
    return "user";
}

std::string HomeFolder()
{
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir)
        return pw->pw_dir;
    return "/tmp";
}

namespace {

// An XDG variable counts only when it holds an absolute path.
std::string XdgFolder(const char* variable, const char* fallbackBelowHome)
{
    // A relative value such as "config" is ignored.
    if (const char* value = std::getenv(variable); value && value[0] == '/')
        return value;
    return HomeFolder() + "/" + fallbackBelowHome;
}

std::string UserFolder(const char* variable, const char* name)
{
    if (const char* value = std::getenv(variable); value && value[0] == '/')
        return value;
    std::error_code ec;
    const std::string candidate = HomeFolder() + "/" + name;
    // The error code keeps is_directory from throwing; when ~/name is missing or not a folder, the
    // home folder itself is used.
    if (std::filesystem::is_directory(candidate, ec))
        return candidate;
    return HomeFolder();
}

}  // namespace

std::string ConfigHomeFolder() { return XdgFolder("XDG_CONFIG_HOME", ".config"); }
std::string DataHomeFolder() { return XdgFolder("XDG_DATA_HOME", ".local/share"); }
std::string DocumentsFolder() { return UserFolder("XDG_DOCUMENTS_DIR", "Documents"); }
std::string DesktopFolder() { return UserFolder("XDG_DESKTOP_DIR", "Desktop"); }

bool MakeFolders(const std::string& path)
{
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    // The result comes from this check, not from create_directories, so a folder that already
    // existed also gives true.
    return std::filesystem::is_directory(path, ec);
}
