// What the system tells about itself: free memory, the last error number,
// the user's name and the standard folders (XDG).
#pragma once

#include <cstdint>
#include <string>

// Physical memory that can be had without swapping, in bytes.
std::uint64_t AvailablePhysicalMemory();
// Returns free heap pages to the system.
void TrimHeap();

// The error number of the last failed system call of this thread.
int GetLastErrorNumber();

// The account name (for cache file names); "user" when none can be found.
std::string UserName();

// $HOME, or the password database's home folder.
std::string HomeFolder();
// $XDG_CONFIG_HOME or ~/.config.
std::string ConfigHomeFolder();
// $XDG_DATA_HOME or ~/.local/share: the application-data folder.
std::string DataHomeFolder();
// The user's documents folder ($XDG_DOCUMENTS_DIR, ~/Documents, else ~).
std::string DocumentsFolder();
// The user's desktop folder ($XDG_DESKTOP_DIR, ~/Desktop, else ~).
std::string DesktopFolder();

// Makes the folder and its parents; true when it exists afterwards.
bool MakeFolders(const std::string& path);
