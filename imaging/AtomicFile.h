// Writes a file through a temporary file renamed over the target at the
// end, so a failed write never leaves half a file in place of a good one.
#pragma once

#include <cstdio>
#include <string>

class AtomicFile {
public:
    explicit AtomicFile(const char* path);
    // Removes the temporary file unless Commit succeeded.
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Null when the temporary file could not be made.
    FILE* get() const { return m_File; }
    // Flushes, closes and renames over the target; false (target untouched)
    // when any of it failed.
    bool Commit();

private:
    std::string m_Path;
    std::string m_Temp;
    FILE* m_File = nullptr;
};
