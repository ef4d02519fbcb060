// Little-endian reads from byte buffers and writes to streams: every file
// format of the program stores its numbers low byte first.
#pragma once

#include <cstdint>
#include <cstdio>

#include "platform/sys/WinTypes.h"

inline std::uint16_t GetLE16(const BYTE* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

inline std::uint32_t GetLE32(const BYTE* p)
{
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

inline void PutLE16(BYTE* p, unsigned v)
{
    p[0] = static_cast<BYTE>(v & 0xFF);
    p[1] = static_cast<BYTE>((v >> 8) & 0xFF);
}

inline void PutLE32(BYTE* p, std::uint32_t v)
{
    PutLE16(p, v & 0xFFFF);
    PutLE16(p + 2, v >> 16);
}

inline void WriteLE16(FILE* f, unsigned v)
{
    std::fputc(static_cast<int>(v & 0xFF), f);
    std::fputc(static_cast<int>((v >> 8) & 0xFF), f);
}

inline void WriteLE32(FILE* f, std::uint32_t v)
{
    WriteLE16(f, v & 0xFFFF);
    WriteLE16(f, v >> 16);
}
