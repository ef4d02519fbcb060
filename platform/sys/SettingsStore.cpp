/*
 * Keeps the settings as a map from lower-cased path to the path as written and its value, loaded
 * lazily from one tab-separated text file and rewritten whole on every Set. Each public method
 * takes the mutex before doing anything, and LoadIfNeeded and Save take no lock of their own, so
 * they rely on their callers holding it. Save writes a temporary file and renames it over the
 * settings file, after copying a damaged file aside once. Bad lines never throw: they are counted
 * into a message that TakeLoadError hands out once.
 */
#include "platform/sys/SettingsStore.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "platform/sys/SysInfo.h"

namespace {

std::string Lower(const std::string& text)
{
    std::string out(text);
    // The cast to unsigned char keeps bytes above 127 within the range tolower accepts.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// Backslashes are common in paths, so only tab, line breaks and the escape
// character itself are escaped, with '%' and two hex digits.
std::string Escape(const std::string& text)
{
    std::string out;
    for (unsigned char c : text) {
        if (c == '%' || c == '\t' || c == '\n' || c == '\r') {
            char buf[4];
            // A tab becomes "%09" and '%' itself "%25", so Unescape can undo every escape.
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

bool Unescape(const std::string& text, std::string& out)
{
    out.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // A '%' needs two characters after it: in "ab%4" (size 4) i is 2 and i + 2 reaches 4, so
        // the text is rejected instead of read past its end.
        if (i + 2 >= text.size())
            return false;
        const int hi = HexDigit(text[i + 1]);
        const int lo = HexDigit(text[i + 2]);
        if (hi < 0 || lo < 0)
            return false;
        // Any two hex digits are accepted, so "%00" yields a NUL byte; LoadIfNeeded rejects paths
        // that hold one.
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return true;
}

}  // namespace

SettingsStore& SettingsStore::Instance()
{
    // A function-local static is built on first use, and the language makes that initialisation
    // thread-safe.
    static SettingsStore store;
    return store;
}

void SettingsStore::SetFile(const std::string& path)
{
    std::lock_guard lock(m_Mutex);
    m_File = path;
    // Clearing m_bLoaded makes the next Get, Set or HasKey read the new file, so nothing from the
    // old file carries over.
    m_bLoaded = false;
    m_bDamaged = false;
    m_LoadError.clear();
    m_Values.clear();
}

std::string SettingsStore::GetFile() const
{
    std::lock_guard lock(m_Mutex);
    return m_File;
}

void SettingsStore::LoadIfNeeded()
{
    if (m_bLoaded)
        return;
    // Set before reading, so a missing or unreadable file is tried only once and leaves an empty
    // map.
    m_bLoaded = true;
    if (m_File.empty())
        m_File = ConfigHomeFolder() + "/Varistel/settings.txt";
    std::ifstream in(m_File, std::ios::binary);
    if (!in)
        return;  // no settings yet: every reader gets its default
    std::string line;
    int badLines = 0;
    while (std::getline(in, line)) {
        // Files with CRLF line ends read the same as LF files.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        const size_t tab = line.find('\t');
        std::string path, value;
        if (tab == std::string::npos || !Unescape(line.substr(0, tab), path) ||
            !Unescape(line.substr(tab + 1), value) || path.empty() || path.find('\0') != std::string::npos) {
            ++badLines;
            continue;
        }
        // Two lines whose paths differ only in case share one key: the later line wins, with its
        // own spelling.
        m_Values[Lower(path)] = {path, value};
    }
    if (badLines > 0) {
        m_bDamaged = true;
        m_LoadError = "The settings file\n" + m_File + "\nis damaged: " + std::to_string(badLines) +
                      " line(s) could not be read and were left out.\nA copy of the file is kept as " + m_File +
                      ".damaged.";
    }
}

bool SettingsStore::Save()
{
    // Set always loads first, so by now an empty m_File has been replaced by the default path.
    const std::filesystem::path file(m_File);
    if (file.has_parent_path())
        MakeFolders(file.parent_path().string());
    if (m_bDamaged) {
        // Keep the damaged file for the user before the first rewrite.
        std::error_code ec;
        // The copy's error is ignored and the flag cleared anyway, so the copy is tried once per
        // load.
        std::filesystem::copy_file(file, m_File + ".damaged", std::filesystem::copy_options::overwrite_existing,
                                   ec);
        m_bDamaged = false;
    }
    // The process id keeps two processes that share the file from writing the same temporary file.
    const std::string temp = m_File + ".tmp" + std::to_string(getpid());
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out)
            return false;
        // The lines come out sorted by lower-cased path, each with its own spelling.
        for (const auto& [key, entry] : m_Values)
            out << Escape(entry.first) << '\t' << Escape(entry.second) << '\n';
        out.flush();
        if (!out) {
            out.close();
            std::remove(temp.c_str());
            return false;
        }
    }
    // rename replaces the target in one step, so the settings file is always either the old or the
    // new whole file.
    if (std::rename(temp.c_str(), m_File.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    ++m_iWrites;
    return true;
}

std::optional<std::string> SettingsStore::Get(const std::string& path)
{
    std::lock_guard lock(m_Mutex);
    LoadIfNeeded();
    auto it = m_Values.find(Lower(path));
    if (it == m_Values.end())
        return std::nullopt;
    return it->second.second;
}

bool SettingsStore::Set(const std::string& path, const std::string& value)
{
    std::lock_guard lock(m_Mutex);
    LoadIfNeeded();
    // Stored before saving, so a failed Save still leaves the value readable from memory.
    m_Values[Lower(path)] = {path, value};
    return Save();
}

bool SettingsStore::HasKey(const std::string& keyPath)
{
    std::lock_guard lock(m_Mutex);
    LoadIfNeeded();
    const std::string prefix = Lower(keyPath);
    // Every key that starts with the prefix sorts at or after it, so only the lower bound needs
    // checking; a value stored exactly at the prefix also counts.
    auto it = m_Values.lower_bound(prefix);
    return it != m_Values.end() && it->first.compare(0, prefix.size(), prefix) == 0;
}

std::string SettingsStore::TakeLoadError()
{
    std::lock_guard lock(m_Mutex);
    // The message is left empty, so the next call returns an empty text.
    return std::exchange(m_LoadError, {});
}
