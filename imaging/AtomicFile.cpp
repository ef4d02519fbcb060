#include "imaging/AtomicFile.h"

#include <cerrno>

AtomicFile::AtomicFile(const char* path) : m_Path(path ? path : ""), m_Temp(m_Path + ".part")
{
    if (m_Path.empty()) {
        m_iErrno = ENOENT;
        return;
    }
    m_File = std::fopen(m_Temp.c_str(), "wb");
    if (!m_File)
        NoteError(errno);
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
    if (m_iErrno == 0)
        m_iErrno = err != 0 ? err : EIO;
}

bool AtomicFile::Commit()
{
    if (!m_File)
        return false;
    errno = 0;
    bool ok = std::fflush(m_File) == 0 && !std::ferror(m_File);
    if (!ok)
        NoteError(errno);
    errno = 0;
    if (std::fclose(m_File) != 0) {
        NoteError(errno);
        ok = false;
    }
    m_File = nullptr;
    if (ok && std::rename(m_Temp.c_str(), m_Path.c_str()) != 0) {
        NoteError(errno);
        ok = false;
    }
    if (!ok)
        std::remove(m_Temp.c_str());
    return ok;
}
