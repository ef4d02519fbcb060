// Writing a file so that a failed write never destroys a good one: the
// bytes go to a temporary file of a short name of our own in the target's
// folder (created exclusively, so two writers never share one), which is
// flushed to the disk and renamed over the target only when everything was
// written. A replaced file keeps its permission bits; a read-only target is
// refused and left as it is.
//
// A file the program can make again (the disk cache of rendered pictures)
// may skip the sync: it still appears under its name only whole, but a
// crash may lose it, which costs a render and spares the user-interface
// thread the wait for the disk.
#pragma once

#include <cstdio>
#include <string>

class AtomicFile {
public:
    enum class Sync { ToDisk, None };

    explicit AtomicFile(const char* path, Sync sync = Sync::ToDisk);
    // Removes the temporary file unless Commit succeeded.
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // The open stream, or null when the target is refused or the temporary
    // file could not be made.
    FILE* get() const { return m_File; }
    // Flushes, syncs (unless Sync::None), closes and renames; false (the
    // target untouched) on failure.
    bool Commit();
    // The errno of the first failure (0 when none was seen).
    int Error() const { return m_iErrno; }
    // The first failure in plain words ("the folder does not exist"); empty
    // when none was seen.
    const std::string& Problem() const { return m_Problem; }
    // Notes a failure of the caller's writing (an errno), unless one was
    // noted before.
    void NoteError(int err);

    // The temporary file's path (for tests).
    const std::string& TempPath() const { return m_Temp; }

private:
    bool CheckTarget();
    bool CreateTemp();

    std::string m_Path;
    Sync m_Sync;
    std::string m_Folder;
    std::string m_Temp;
    FILE* m_File = nullptr;
    int m_iErrno = 0;
    std::string m_Problem;
    bool m_bKeepMode = false;
    unsigned m_Mode = 0;
};

// Plain words for the errno of a failed file operation.
const char* FileErrorText(int err);
