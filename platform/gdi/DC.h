// The device context: drawing calls on the pixel memory of a 24-bit
// device-independent bitmap (rows bottom-up, padded to four bytes, each
// pixel blue, green, red; y counted from the top).
//
// No Qt and no virtual calls: every operation works straight on the memory
// of the surface it is attached to, so either thread may draw.
#pragma once

#include "platform/sys/WinTypes.h"

// The pixel memory a device context draws on.
struct DibSurface {
    BYTE* bits = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;

    bool IsValid() const { return bits && width > 0 && height > 0; }
    // Row y counted from the top.
    BYTE* Row(int y) const { return bits + static_cast<long>(height - 1 - y) * stride; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
};

// Raster operations of the blits.
constexpr DWORD SRCCOPY = 0x00CC0020;

// Stretch modes; every canvas uses COLORONCOLOR (nearest sampling).
constexpr int BLACKONWHITE = 1;
constexpr int WHITEONBLACK = 2;
constexpr int COLORONCOLOR = 3;
constexpr int HALFTONE = 4;

class CDC {
public:
    CDC() = default;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // Points the context at a canvas's memory (a null surface detaches it).
    void AttachSurface(const DibSurface& surface) { m_Surface = surface; }
    const DibSurface& GetSurface() const { return m_Surface; }

    int SetStretchBltMode(int mode);
    int GetStretchBltMode() const { return m_iStretchMode; }

    COLORREF GetPixel(int x, int y) const;
    COLORREF SetPixel(int x, int y, COLORREF colour);
    void FillSolidRect(int x, int y, int width, int height, COLORREF colour);
    void FillSolidRect(const RECT& rect, COLORREF colour);

    // Copies a block; the parts outside either surface are left out.
    bool BitBlt(int x, int y, int width, int height, const CDC* source, int xSrc, int ySrc, DWORD rop);
    // Nearest sampling (COLORONCOLOR); a negative width or height on one side
    // mirrors. Destination pixel i of n samples source pixel
    // floor((i + 0.5) * m / n) of m: the centres of the target pixels pick
    // their source pixels, so both halves of a mirrored copy match.
    bool StretchBlt(int x, int y, int width, int height, const CDC* source, int xSrc, int ySrc, int widthSrc,
                    int heightSrc, DWORD rop);

private:
    DibSurface m_Surface;
    int m_iStretchMode = COLORONCOLOR;
};
