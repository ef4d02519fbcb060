// A packed device-independent bitmap: the 40-byte info header (or a 12-byte
// core header), the colour table and the rows, in one owned buffer with the
// layout of the format, so that the clipboard and the image cache can pass
// it around whole.
#pragma once

#include <cstdio>
#include <memory>
#include <vector>

#include "platform/sys/WinTypes.h"

class CDADC;

class PackedDib {
public:
    // Takes the bytes and checks the header; IsValid tells the outcome.
    explicit PackedDib(std::vector<BYTE> bytes);

    bool IsValid() const { return m_bValid; }
    const std::vector<BYTE>& Bytes() const { return m_Bytes; }
    int Width() const { return m_iWidth; }
    // Always positive; TopDown tells the row order.
    int Height() const { return m_iHeight; }
    bool TopDown() const { return m_bTopDown; }
    int BitCount() const { return m_iBitCount; }
    DWORD Compression() const { return m_dwCompression; }
    int HeaderSize() const { return m_iHeaderSize; }
    // Offset of the rows within Bytes().
    size_t BitsOffset() const { return m_BitsOffset; }
    size_t Stride() const { return m_Stride; }

private:
    std::vector<BYTE> m_Bytes;
    bool m_bValid = false;
    int m_iWidth = 0;
    int m_iHeight = 0;
    bool m_bTopDown = false;
    int m_iBitCount = 0;
    DWORD m_dwCompression = 0;
    int m_iHeaderSize = 0;
    size_t m_BitsOffset = 0;
    size_t m_Stride = 0;
};

// Reads a BMP file from an open stream into a packed bitmap; null when the
// file is not a BMP file this program can read.
std::unique_ptr<PackedDib> ReadBmpFileToPackedDib(FILE* file);

// Paints the source rectangle of the bitmap into the target rectangle of the
// canvas (stretched when the sizes differ); false when it cannot.
bool PaintPackedDib(CDADC& target, const RECT& targetRect, const PackedDib& dib, const RECT& sourceRect);
