// A packed device-independent bitmap: the info header (40 bytes, a 12-byte
// core header or another size the format allows), the colour table and the
// rows, in one owned buffer with the layout of the format, so that the
// clipboard and the image cache can pass it around whole.
#pragma once

#include <cstdio>
#include <memory>
#include <vector>

#include "imaging/DibFormat.h"
#include "platform/sys/WinTypes.h"

class CDADC;

class PackedDib {
public:
    // Takes the bytes and checks the header; IsValid tells the outcome.
    explicit PackedDib(const std::vector<BYTE>& bytes);
    PackedDib(std::unique_ptr<BYTE[]> bytes, size_t size);
    PackedDib(const PackedDib& other);
    PackedDib& operator=(const PackedDib&) = delete;

    bool IsValid() const { return m_bValid; }
    const BYTE* Data() const { return m_Bytes.get(); }
    size_t Size() const { return m_Size; }
    // Hands the buffer over (a canvas takes the rows of a 24-bit bitmap
    // over without copying them); the bitmap is empty afterwards.
    std::unique_ptr<BYTE[]> ReleaseBytes();
    const DibLayout& Layout() const { return m_Layout; }
    int Width() const { return m_Layout.width; }
    // Always positive; TopDown tells the row order.
    int Height() const { return m_Layout.height; }
    bool TopDown() const { return m_Layout.topDown; }
    int BitCount() const { return m_Layout.bitCount; }
    DWORD Compression() const { return m_Layout.compression; }
    bool IsCompressed() const { return m_Layout.IsCompressed(); }
    int HeaderSize() const { return m_Layout.headerSize; }
    // Entries of the colour table and its size in bytes.
    int ColorCount() const { return m_Layout.paletteEntries; }
    size_t PaletteSize() const { return m_Layout.tableEnd - m_Layout.paletteOffset; }
    // Offset of the rows within Data().
    size_t BitsOffset() const { return m_Layout.tableEnd; }
    size_t Stride() const { return m_Layout.stride; }

private:
    void Check();

    std::unique_ptr<BYTE[]> m_Bytes;
    size_t m_Size = 0;
    DibLayout m_Layout;
    bool m_bValid = false;
};

// The helpers under the names the rest of the program uses.
inline int GetPackedDibWidth(const PackedDib& dib) { return dib.Width(); }
inline int GetPackedDibHeight(const PackedDib& dib) { return dib.Height(); }
inline int GetPackedDibColorCount(const PackedDib& dib) { return dib.ColorCount(); }
inline size_t GetPackedDibPaletteSize(const PackedDib& dib) { return dib.PaletteSize(); }
inline const BYTE* FindPackedDibBits(const PackedDib& dib) { return dib.Data() + dib.BitsOffset(); }

// Reads a BMP file from an open stream into a packed bitmap, with the rows
// moved up to the end of the colour table; null when the file is not a
// well-formed BMP file whose rows all decode.
std::unique_ptr<PackedDib> ReadBmpFileToPackedDib(FILE* file);

// Paints the source rectangle of the bitmap (any depth the format allows)
// into the target rectangle of the canvas, stretched when the sizes differ;
// false when it cannot (a level-1 entry says so).
bool PaintPackedDib(CDADC& target, const RECT& targetRect, const PackedDib& dib, const RECT& sourceRect);

// The bitmap's width and height; 0, 0 after a message for a missing one.
SIZE GetDibSize(const PackedDib* dib);
// A copy of the bitmap; null after a message for a missing one.
std::unique_ptr<PackedDib> CopyGlobalHandle(const PackedDib* dib);
