// The canvas on which every image lives: a 24-bit device-independent bitmap
// whose pixel memory effects address directly, with a device context of its
// own drawing on the same memory.
//
// Pixel (x, y), y counted from the top, starts at
//   pBits + (height - 1 - y) * m_iStride + 3 * x
// and holds blue, green, red. Rows are padded to a multiple of four bytes.
#pragma once

#include <cstdio>
#include <memory>

#include "platform/gdi/DC.h"
#include "platform/sys/WinTypes.h"

class PackedDib;

class CDADC {
public:
    explicit CDADC(const SIZE& size);
    CDADC(int x, int y, COLORREF colour);
    CDADC(const CDADC& other);
    // The part left..right, top..bottom (right and bottom exclusive) of other.
    CDADC(const CDADC& other, const RECT& selection);
    // Loaded from an image file; 0 x 0 when it cannot be read.
    explicit CDADC(const char* path);
    ~CDADC();
    CDADC& operator=(const CDADC&) = delete;

    bool ConstructForSize(const SIZE& size);
    bool InitData(const BITMAPINFO* info);

    // A canvas framed by border percent of the bitmap's diagonal (0 < p <= 100).
    static CDADC* CreateBitmapDADC(const PackedDib* dib, double borderPercent, COLORREF borderColour);
    static CDADC* CreateThumbnailCDADC(const CDADC* big, int longestSide);

    void CopyFrom(const CDADC& other);
    COLORREF GetPixelClamped(int x, int y) const;
    int GetDiagonal() const;
    int GetThumbnailStep() const;
    int GetStride() const { return static_cast<int>(m_iStride); }
    const SIZE& GetSize() const { return m_Size; }
    int Width() const { return m_Size.cx; }
    int Height() const { return m_Size.cy; }
    // True once the canvas holds pixel memory.
    bool IsValid() const { return pBits != nullptr; }
    // Row y counted from the top.
    BYTE* Row(int y) const { return pBits + static_cast<size_t>(m_Size.cy - 1 - y) * m_iStride; }

    bool WriteBitmap(FILE* stream) const;
    bool WriteBmpFile(const char* path) const;
    bool SaveAsUncompressedTGA(const char* path) const;
    bool WriteImageFile(const char* path) const;
    bool ReadCacheFile(const char* path);

    // Fields in the layout every effect relies on.
    CDC* m_pDC = nullptr;
    BYTE* pBits = nullptr;
    SIZE m_Size;
    std::unique_ptr<BYTE[]> hDib;  // owns the pixel memory
    UINT m_iStride = 0;
    UINT m_iImageSize = 0;
    BITMAPINFO m_BitmapInfo{};
    BITMAPFILEHEADER m_FileHeader{};

private:
    void Release();
};

// A copy scaled by |factor| (nearest sampling); null on bad input.
CDADC* CreateScaledDADC(double factor, const CDADC* original);

// Where a canvas of imageSize is drawn, centred and keeping proportions,
// into a control rectangle; false for a canvas of zero size (out becomes
// 0, 0, 1, 1).
bool FitImageIntoRect(RECT* out, const SIZE& imageSize, const RECT& control);
