// Small pictures and byte builders for the image-file tests.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "imaging/DADC.h"

// Each pixel gets a colour of its own, so any misplaced pixel shows.
inline void PaintDistinct(CDADC& canvas)
{
    // The colour comes from the coordinates and is drawn through the device context. For example,
    // pixel (1, 2) gets red 32, green 79 and blue (7 + 26) * 3 + 11 = 110.
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            canvas.m_pDC->SetPixel(x, y, RGB(x * 29 + 3, y * 37 + 5, (x * 7 + y * 13) * 3 + 11));
}

inline bool SamePixels(const CDADC& a, const CDADC& b)
{
    // Canvases of different sizes are never equal; otherwise the first differing pixel ends the
    // scan.
    if (a.GetSize() != b.GetSize())
        return false;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.GetPixelClamped(x, y) != b.GetPixelClamped(x, y))
                return false;
    return true;
}

// The largest difference of any channel of any pixel; 256 for other sizes.
inline int LargestDifference(const CDADC& a, const CDADC& b)
{
    // 256 is larger than any channel difference can be, so a size mismatch ranks worse than any
    // pixel.
    if (a.GetSize() != b.GetSize())
        return 256;
    int worst = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) {
            const COLORREF p = a.GetPixelClamped(x, y), q = b.GetPixelClamped(x, y);
            // Shifts 0, 8 and 16 take the three colour bytes of the COLORREF, and the top byte is
            // ignored. For example, RGB(10,200,0) against RGB(30,190,0) gives 20.
            for (int shift = 0; shift < 24; shift += 8) {
                const int d = static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((q >> shift) & 0xFF);
                worst = std::max(worst, d < 0 ? -d : d);
            }
        }
    return worst;
}

using Bytes = std::vector<std::uint8_t>;

// Little-endian: 0x1234 becomes 0x34, then 0x12.
inline void Put16(Bytes& b, unsigned v)
{
    b.push_back(static_cast<std::uint8_t>(v & 0xFF));
    b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

inline void Put32(Bytes& b, std::uint32_t v)
{
    // Low half first, so the four bytes are little-endian.
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

inline void WriteBytes(const std::string& path, const Bytes& bytes)
{
    // Binary mode, so no byte is translated on writing.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

// A BMP file: file header, a 40-byte info header and the given table and rows.
inline Bytes MakeBmp(int width, int height, int bits, std::uint32_t compression, const Bytes& table,
                     const Bytes& rows, std::uint32_t coloursUsed = 0)
{
    Bytes b{'B', 'M'};
    // The pixel offset is 14 file-header bytes plus the 40-byte info header plus the table; a
    // two-colour table of 8 bytes gives 62.
    const std::uint32_t offset = 14 + 40 + static_cast<std::uint32_t>(table.size());
    Put32(b, offset + static_cast<std::uint32_t>(rows.size()));
    Put32(b, 0);
    Put32(b, offset);
    // The info header holds its size 40, width, height, one plane, bits, compression and row
    // bytes, then two zero resolutions, the colours used and zero important colours.
    Put32(b, 40);
    Put32(b, static_cast<std::uint32_t>(width));
    Put32(b, static_cast<std::uint32_t>(height));
    Put16(b, 1);
    Put16(b, static_cast<unsigned>(bits));
    Put32(b, compression);
    Put32(b, static_cast<std::uint32_t>(rows.size()));
    Put32(b, 0);
    Put32(b, 0);
    Put32(b, coloursUsed);
    Put32(b, 0);
    b.insert(b.end(), table.begin(), table.end());
    b.insert(b.end(), rows.begin(), rows.end());
    return b;
}

// A TGA header of 18 bytes.
inline Bytes MakeTgaHeader(int type, int width, int height, int depth, int descriptor, int mapLength = 0,
                           int mapBits = 0)
{
    // The first byte is an ID length of 0; a colour map is flagged only when mapLength is nonzero.
    Bytes b{0, static_cast<std::uint8_t>(mapLength ? 1 : 0), static_cast<std::uint8_t>(type)};
    Put16(b, 0);
    Put16(b, static_cast<unsigned>(mapLength));
    b.push_back(static_cast<std::uint8_t>(mapBits));
    // Origin x and y are zero.
    Put16(b, 0);
    Put16(b, 0);
    Put16(b, static_cast<unsigned>(width));
    Put16(b, static_cast<unsigned>(height));
    b.push_back(static_cast<std::uint8_t>(depth));
    b.push_back(static_cast<std::uint8_t>(descriptor));
    return b;
}

// A PCX header of 128 bytes.
inline Bytes MakePcxHeader(int width, int height, int bits, int planes, int bytesPerLine, bool rle = true)
{
    Bytes b(128, 0);
    // Manufacturer byte, version 5, then encoding 1 for RLE; the other bytes stay zero.
    b[0] = 0x0A;
    b[1] = 5;
    b[2] = rle ? 1 : 0;
    b[3] = static_cast<std::uint8_t>(bits);
    // The header stores the largest x and y, not the sizes, with the minimums at zero: width 320
    // is stored as 319, that is 0x3F then 0x01.
    b[8] = static_cast<std::uint8_t>((width - 1) & 0xFF);
    b[9] = static_cast<std::uint8_t>((width - 1) >> 8);
    b[10] = static_cast<std::uint8_t>((height - 1) & 0xFF);
    b[11] = static_cast<std::uint8_t>((height - 1) >> 8);
    // Plane count at byte 65, then bytes per line at 66 and 67, low byte first.
    b[65] = static_cast<std::uint8_t>(planes);
    b[66] = static_cast<std::uint8_t>(bytesPerLine & 0xFF);
    b[67] = static_cast<std::uint8_t>(bytesPerLine >> 8);
    return b;
}
