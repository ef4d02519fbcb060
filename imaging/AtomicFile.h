// Writing a file so that a failed write never destroys a good one: the
// bytes go to "<path>.part" in the same folder, which is renamed over the
// target only when everything was written, flushed and closed.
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

    // The open stream, or null when the temporary file could not be made.
    FILE* get() const { return m_File; }
    // Flushes, closes and renames; false (the target untouched) on failure.
    bool Commit();
    // The errno of the first failure (0 when none was seen).
    int Error() const { return m_iErrno; }

private:
    void NoteError(int err);

    std::string m_Path;
    std::string m_Temp;
    FILE* m_File = nullptr;
    int m_iErrno = 0;
};
