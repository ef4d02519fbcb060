#include "imaging/AtomicFile.h"

AtomicFile::AtomicFile(const char* path) : m_Path(path), m_Temp(std::string(path) + ".part")
{
    m_File = std::fopen(m_Temp.c_str(), "wb");
}

AtomicFile::~AtomicFile()
{
    if (m_File) {
        std::fclose(m_File);
        std::remove(m_Temp.c_str());
    }
}

bool AtomicFile::Commit()
{
    if (!m_File)
        return false;
    const bool flushed = std::fflush(m_File) == 0 && !std::ferror(m_File);
    const bool closed = std::fclose(m_File) == 0;
    m_File = nullptr;
    if (!flushed || !closed || std::rename(m_Temp.c_str(), m_Path.c_str()) != 0) {
        std::remove(m_Temp.c_str());
        return false;
    }
    return true;
}
