// The installer of the paint programs' plug-in module: it looks for the
// known paint programs through the settings store (their plug-in folder
// values, or the program's open command) and copies the module into a
// "CorvaneSoftware" sub-folder of each plug-in folder the user accepts.
// The module itself is built elsewhere; it is copied when present.
#pragma once

#include <string>

constexpr const char* kPluginModule = "Varistel15.8bf";
constexpr int kPluginHosts = 11;

struct PluginHost {
    const char* program;
    const char* registryValue;  // null: none
    const char* subFolder;      // made next to the program when none is found
};
extern const PluginHost kPluginHostTable[kPluginHosts];

// Copies the module from the current directory for every host found and
// reports how many received it.
void InstallAsPlugin();
bool InstallPluginForHost(int row);
// The host program's folder from its open command, ending in a separator.
bool FindHostExePath(int row, std::string* folder);
// The first sub-folder of folder whose name begins with prefix (any case).
bool FindPluginSubfolder(std::string* out, const std::string& folder, const char* prefix);
