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
#include <string>

#include "imaging/AtomicFile.h"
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
    // Writes a BMP file; false after one box that says why.
    bool WriteBmpFile(const char* path) const;
    // The same without a box: false with the errno of the first failure in
    // *err and its plain words in *problem (either may be null). A file the
    // program can make again may skip the sync to the disk (AtomicFile).
    bool WriteBmpFileQuietly(const char* path, int* err, std::string* problem,
                             AtomicFile::Sync sync = AtomicFile::Sync::ToDisk) const;
    bool SaveAsUncompressedTGA(const char* path) const;
    bool WriteImageFile(const char* path) const;
    bool ReadCacheFile(const char* path);

    // Tone operations, in place, through a 256-entry table.
    // Factors at or below a small positive minimum are raised to it. They
    // serve the picture wizard, outside a render, and run to their end.
    void ApplyBrightness(double factor);
    void ApplyContrast(double factor);
    // The passes below serve renders: a raised bAbort ends them before
    // their next row, the canvas partly done (the caller sees the stop).
    // Grey through a window lo = centre - halfWidth .. hi = centre + halfWidth
    // (each within 0..255): 0 below, 255 above, linear between; when lo and
    // hi meet, a step: 0 below lo, 255 from lo on.
    void ApplyLevelsWindow(int centre, int halfWidth);
    void MakeGray();
    // Every pixel mixed by mix toward its grey coloured by the tint.
    void Tint(const COLORREF* colour, double mix);
    // Adds the red channels of a (and b) into this canvas's red channel, at
    // most 255; a and b must have this canvas's size and be other canvases.
    void MergeTransparencies(const CDADC* a, const CDADC* b);

    // Fields in the layout every effect relies on.
    CDC* m_pDC = nullptr;
    BYTE* pBits = nullptr;
    SIZE m_Size;
    std::unique_ptr<BYTE[]> hDib;  // owns the pixel memory (pBits may lie past its start)
    UINT m_iStride = 0;
    UINT m_iImageSize = 0;
    BITMAPINFO m_BitmapInfo{};
    BITMAPFILEHEADER m_FileHeader{};

private:
    void Release();
    bool MakeDeviceContext(const SIZE& size);
    // Makes memory (of which bits is the first stored row) the canvas's
    // pixel memory for the description's size.
    void TakePixelMemory(std::unique_ptr<BYTE[]> memory, BYTE* bits, const BITMAPINFO& info);
    // Whether the bitmap's buffer can become a canvas's pixel memory as it is.
    static bool CanTakeRowsOf(const PackedDib& dib);
};

// A canvas that holds pixel memory of at least 1 x 1.
inline bool IsUsableCanvas(const CDADC* canvas)
{
    return canvas && canvas->IsValid() && canvas->Width() > 0 && canvas->Height() > 0;
}

// A copy scaled by |factor| (nearest sampling); null on bad input.
CDADC* CreateScaledDADC(double factor, const CDADC* original);

// Mirror copies of a canvas onto itself through its device context; the
// overlap widens the band that receives the copy so the seam lies inside it.
bool MirrorLeftToRight(CDC* dc, const SIZE* size, int overlap);
bool MirrorRightToLeft(CDC* dc, const SIZE* size, int overlap);
void MirrorToThreeQuarters(CDC* dc, const SIZE* size, int overlap);

// A new canvas of trunc(|cos| w + |sin| h) x trunc(|sin| w + |cos| h)
// holding the source turned counter-clockwise on the screen by the angle,
// the uncovered corners in fill; null on failure. The caller owns it.
CDADC* RotateDADC(const CDADC* source, double degrees, COLORREF fill);
// The size of RotateDADC's canvas for a source of that size; false
// (reported as RotateDADC reports it) when it cannot be made.
bool TurnedCanvasSize(SIZE source, double degrees, SIZE* size);
// Whether RotateDADC fills its canvas first: the turn leaves corners of it
// that the picture misses.
bool TurnLeavesCorners(double degrees);
// RotateDADC, and the points (source pixels) moved along with the picture.
CDADC* RotateDADCWithPoints(const CDADC* source, double degrees, COLORREF fill, POINT* points, unsigned count);

// Where a canvas of imageSize is drawn, centred and keeping proportions,
// into a control rectangle; false for a canvas of zero size (out becomes
// 0, 0, 1, 1).
bool FitImageIntoRect(RECT* out, const SIZE& imageSize, const RECT& control);
