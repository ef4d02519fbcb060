// The settings store that takes the registry's place: text values under
// key paths such as "HKEY_CURRENT_USER\Software\...\NAME\", kept in one text
// file under the user's configuration folder.
//
// The file holds one value per line: the escaped path, a tab, the escaped
// value. Every change rewrites the whole file into a temporary file and
// renames it over the old one, so a crash never leaves half a file. A file
// with lines that cannot be read is kept aside as "<file>.damaged" before it
// is first rewritten, so nothing is lost; the store says so once through
// TakeLoadError, and its caller shows the message (this layer has no logger).
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

class SettingsStore {
public:
    // The store of the running program; its file is
    // $XDG_CONFIG_HOME/Varistel/settings.txt unless SetFile chose another.
    static SettingsStore& Instance();

    // Points the store at another file and forgets what was loaded (tests,
    // and a configuration folder chosen at start-up).
    void SetFile(const std::string& path);
    std::string GetFile() const;

    // Paths compare without regard to case, like registry keys.
    std::optional<std::string> Get(const std::string& path);
    // False when the file could not be written; the value is kept in memory.
    bool Set(const std::string& path, const std::string& value);
    // Whether a key path (a prefix ending in '\') holds any value.
    bool HasKey(const std::string& keyPath);

    // The message about a damaged file found by the last load, once: the
    // next call returns an empty text.
    std::string TakeLoadError();

    // How many times the file was written; lets tests see skipped writes.
    int WriteCount() const { return m_iWrites; }

private:
    SettingsStore() = default;
    void LoadIfNeeded();
    bool Save();

    mutable std::mutex m_Mutex;
    std::string m_File;
    bool m_bLoaded = false;
    bool m_bDamaged = false;
    int m_iWrites = 0;
    std::string m_LoadError;
    std::map<std::string, std::pair<std::string, std::string>> m_Values;  // lower-case path -> (path, value)
};
