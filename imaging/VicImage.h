// The program's own stand-in for the imaging library: its result codes, its
// image (24 bits, rows bottom-up like a canvas, blue-green-red) and the
// bridges between library images and canvases.
//
// A library image keeps its pixels as a packed device-independent bitmap
// (40-byte info header, then the rows), so handing a loaded picture on as a
// packed bitmap costs no copy.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "imaging/PackedDib.h"
#include "platform/gdi/DC.h"

class CDADC;

// Result codes of the library calls: 0 is success, every failure negative.
// The program's messages treat -3, -10 and -14 specially.
constexpr int kVicOk = 0;
constexpr int kVicErrOpen = -1;             // the file cannot be opened or read
constexpr int kVicErrBadArgument = -2;      // a null or mis-sized image
constexpr int kVicErrDiskFull = -3;         // no space left on the device
constexpr int kVicErrWrite = -4;            // any other write failure
constexpr int kVicErrBadData = -5;          // not a file of this format, or corrupt
constexpr int kVicErrUnsupported = -6;      // a variant of the format we do not read
constexpr int kVicErrTooLarge = -7;         // beyond the pixel cap
constexpr int kVicErrTruncated = -8;        // the file ends before its picture
constexpr int kVicErrNoFolder = -9;         // the folder of the file does not exist
constexpr int kVicErrWriteProtected = -10;  // the medium refuses writing
constexpr int kVicErrDenied = -11;          // the file or its folder may not be written
constexpr int kVicErrNameTooLong = -12;     // the file name is longer than the system takes
constexpr int kVicErrNoMemory = -14;
constexpr int kVicErrStopped = -15;  // a render's stop ended the work

// The largest picture any reader accepts: each side and the pixel count.
constexpr int kMaxImageSide = 20000;
constexpr std::int64_t kMaxImagePixels = 400000000;
// Whether width x height (64-bit arithmetic) is within the caps.
bool IsImageSizeAllowed(std::int64_t width, std::int64_t height);
// Lowers the pixel cap below kMaxImagePixels (the fuzz targets do, so that a
// forged header cannot make them allocate gigabytes); 0 restores it.
void SetImagePixelCapForTesting(std::int64_t pixels);

// The code for a failed system call's errno: full disk, write-protected
// disk, permission denied, missing folder, overlong name, out of memory;
// anything else gives `otherwise`.
int VicErrorFromErrno(int err, int otherwise);

// A 24-bit library image.
class VicImage {
public:
    VicImage() = default;
    VicImage(VicImage&&) = default;
    VicImage& operator=(VicImage&&) = default;

    // A black image of the size; kVicErrBadArgument for a size outside the
    // caps, kVicErrNoMemory when it cannot be had.
    int Allocate(int width, int height);
    void Release();

    bool IsValid() const { return m_iWidth > 0; }
    int Width() const { return m_iWidth; }
    int Height() const { return m_iHeight; }
    size_t Stride() const { return m_Stride; }
    // Row y counted from the top.
    BYTE* Row(int y) { return Bits() + static_cast<size_t>(m_iHeight - 1 - y) * m_Stride; }
    const BYTE* Row(int y) const { return const_cast<VicImage*>(this)->Row(y); }
    // The first stored row (the bottom one).
    BYTE* Bits() { return m_Buffer.get() + kBmpInfoHeaderBytes; }
    // The pixels as a drawing surface (an invalid one for an empty image).
    DibSurface Surface() const;

    // Hands the picture on as a packed bitmap, leaving this image empty.
    std::unique_ptr<PackedDib> ToPackedDib();

private:
    std::unique_ptr<BYTE[]> m_Buffer;  // a packed bitmap: info header, then the rows
    size_t m_BufferSize = 0;
    int m_iWidth = 0;
    int m_iHeight = 0;
    size_t m_Stride = 0;
};

// A 24-bit library image of the canvas's size holding its rows; false after
// a level-0 report when it cannot be had.
bool VicFromDADC(VicImage* image, const CDADC* canvas);
// A new black canvas of the image's size with its rows; null when the
// canvas cannot be made.
CDADC* DADCFromVic(const VicImage& image);
// Every pixel of the image becomes the colour.
void FillVicImage(VicImage* image, COLORREF colour);
// The source resampled (mode 1) into a new image of w x h; null after a
// level-0 report on failure.
std::unique_ptr<VicImage> ResizeVicImage(const VicImage& source, int width, int height);
// Replaces the caller's canvas by one resampled to the new size; on any
// failure the caller's canvas stays as it was.
void ResizeImage(CDADC** canvas, const SIZE& newSize);
