#include "imaging/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>

namespace {

std::atomic<unsigned> gTempCounter{0};

// 48 bits that differ between processes, threads and calls; the exclusive
// create settles the rare clash.
unsigned long long TempNameBits(unsigned attempt)
{
    const auto now = static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
    unsigned long long x = now ^ (static_cast<unsigned long long>(getpid()) << 32) ^ gTempCounter.fetch_add(1) ^
                           (static_cast<unsigned long long>(attempt) << 48);
    // A 64-bit mix (splitmix's finaliser) spreads every input bit.
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    x ^= x >> 31;
    return x & 0xFFFFFFFFFFFFull;
}

}  // namespace

const char* FileErrorText(int err)
{
    switch (err) {
    case 0:
        return "";
    case ENOENT:
        return "the folder does not exist";
    case ENOTDIR:
        return "a part of the path is not a folder";
    case EACCES:
    case EPERM:
        return "permission denied";
    case EROFS:
        return "the disk is write protected";
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return "the disk is full";
    case ENAMETOOLONG:
        return "the file name is too long";
    case EISDIR:
        return "a folder of that name is in the way";
    case ENOMEM:
        return "there is not enough memory";
    default:
        return std::strerror(err);
    }
}

AtomicFile::AtomicFile(const char* path, Sync sync) : m_Path(path ? path : ""), m_Sync(sync)
{
    if (m_Path.empty()) {
        NoteError(ENOENT);
        return;
    }
    const size_t slash = m_Path.rfind('/');
    m_Folder = slash == std::string::npos ? "." : slash == 0 ? "/" : m_Path.substr(0, slash);
    if (CheckTarget())
        CreateTemp();
}

AtomicFile::~AtomicFile()
{
    if (m_File) {
        std::fclose(m_File);
        std::remove(m_Temp.c_str());
    }
}

void AtomicFile::NoteError(int err)
{
    if (m_iErrno != 0)
        return;
    m_iErrno = err != 0 ? err : EIO;
    m_Problem = FileErrorText(m_iErrno);
}

bool AtomicFile::CheckTarget()
{
    struct stat target {};
    if (stat(m_Path.c_str(), &target) != 0) {
        if (errno == ENOENT)
            return true;  // a new file; a missing folder is told by the create
        NoteError(errno);
        return false;
    }
    if (S_ISDIR(target.st_mode)) {
        NoteError(EISDIR);
        return false;
    }
    // A device or a pipe would be replaced by a plain file, not written.
    if (!S_ISREG(target.st_mode)) {
        NoteError(EINVAL);
        m_Problem = "the name belongs to a device or a pipe, not a file";
        return false;
    }
    // Without a write bit the owner meant the file to stay; the mode bits
    // decide even for a user whom the system would let write anyway.
    if ((target.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        NoteError(EACCES);
        m_Problem = "the file is read-only";
        return false;
    }
    // Replacing the file through its folder must not get round its rights.
    if (access(m_Path.c_str(), W_OK) != 0) {
        NoteError(errno);
        return false;
    }
    m_bKeepMode = true;
    m_Mode = target.st_mode & 07777;
    return true;
}

bool AtomicFile::CreateTemp()
{
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        char name[32];
        std::snprintf(name, sizeof name, "~%012llx.TMP", TempNameBits(attempt));
        m_Temp = m_Folder == "/" ? "/" + std::string(name) : m_Folder + "/" + name;
        // 0666 under the umask: a new file gets the usual permissions.
        const int fd = open(m_Temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            NoteError(errno);
            m_Temp.clear();
            return false;
        }
        if (m_bKeepMode && fchmod(fd, static_cast<mode_t>(m_Mode)) != 0) {
            NoteError(errno);
            close(fd);
            std::remove(m_Temp.c_str());
            m_Temp.clear();
            return false;
        }
        m_File = fdopen(fd, "wb");
        if (!m_File) {
            NoteError(errno);
            close(fd);
            std::remove(m_Temp.c_str());
            m_Temp.clear();
            return false;
        }
        return true;
    }
    NoteError(EEXIST);
    m_Temp.clear();
    return false;
}

bool AtomicFile::Commit()
{
    if (!m_File)
        return false;
    errno = 0;
    bool ok = std::fflush(m_File) == 0 && !std::ferror(m_File);
    if (!ok)
        NoteError(errno);
    // The data reaches the disk before the name does: a crash between the
    // two leaves the old file, never an empty one.
    errno = 0;
    if (ok && m_Sync == Sync::ToDisk && fsync(fileno(m_File)) != 0 && errno != EINVAL && errno != ENOTSUP) {
        NoteError(errno);  // a file system that cannot sync is no failure
        ok = false;
    }
    errno = 0;
    if (std::fclose(m_File) != 0 && ok) {
        NoteError(errno);
        ok = false;
    }
    m_File = nullptr;
    if (ok && std::rename(m_Temp.c_str(), m_Path.c_str()) != 0) {
        NoteError(errno);
        ok = false;
    }
    if (!ok) {
        std::remove(m_Temp.c_str());
        return false;
    }
    if (m_Sync == Sync::None)
        return true;
    // The rename itself is made durable with the folder.
    const int dir = open(m_Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
    return true;
}
