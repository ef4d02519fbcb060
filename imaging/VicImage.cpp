/*
 * Enforces the picture size caps, maps errno values to result codes, reads whole files into memory
 * and keeps the last codec failure's reason per thread: CodecFail records it and returns the code,
 * CodecProblem reads it, ReadStreamBytes clears it first. VicImage owns one buffer laid out as a
 * packed bitmap, header then bottom-up rows, which ToPackedDib hands on without copying. The free
 * functions copy rows between VicImage and CDADC canvases, fill and resample, logging failures at
 * level 0.
 */
#include "imaging/VicImage.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <new>
#include <string>

#include "imaging/AtomicFile.h"
#include "imaging/ByteOrder.h"
#include "imaging/DADC.h"
#include "imaging/ImageCodecs.h"
#include "imaging/Logger.h"
#include "imaging/Utils.h"

namespace {

// Atomic so a test may lower the cap while readers on other threads check it.
std::atomic<std::int64_t> gPixelCap{kMaxImagePixels};
// Far above any real picture file, low enough that reading it whole is safe.
constexpr long kMaxFileBytes = 1L << 30;

thread_local std::string tProblem;

}  // namespace

bool IsImageSizeAllowed(std::int64_t width, std::int64_t height)
{
    // Products are 64-bit; with the default cap 20000 x 20000 is exactly 400000000 pixels, so
    // every pair of allowed sides passes unless a test lowered the cap.
    return width >= 1 && height >= 1 && width <= kMaxImageSide && height <= kMaxImageSide &&
           width * height <= gPixelCap.load();
}

void SetImagePixelCapForTesting(std::int64_t pixels)
{
    // Zero, negative and too-large values all restore the default, so the cap can only be lowered.
    gPixelCap.store(pixels > 0 && pixels < kMaxImagePixels ? pixels : kMaxImagePixels);
}

int VicErrorFromErrno(int err, int otherwise)
{
    switch (err) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return kVicErrDiskFull;
    case EROFS:
        return kVicErrWriteProtected;
    case EACCES:
    case EPERM:
        return kVicErrDenied;
    case ENOENT:
    case ENOTDIR:
        return kVicErrNoFolder;
    case ENAMETOOLONG:
        return kVicErrNameTooLong;
    case ENOMEM:
        return kVicErrNoMemory;
    default:
        return otherwise;
    }
}

const char* CodecProblem() { return tProblem.c_str(); }

int CodecFail(int code, const char* why)
{
    tProblem = why ? why : "";
    return code;
}

int ReadStreamBytes(FILE* file, std::vector<BYTE>* bytes)
{
    // Cleared first, so a successful read leaves no stale reason from an earlier failure on this
    // thread.
    tProblem.clear();
    if (!file || std::fseek(file, 0, SEEK_END) != 0)
        return CodecFail(kVicErrOpen, "the file cannot be read");
    // Size by seeking to the end and back; an empty file succeeds with an empty vector.
    const long size = std::ftell(file);
    if (size < 0 || std::fseek(file, 0, SEEK_SET) != 0)
        return CodecFail(kVicErrOpen, "the file cannot be read");
    if (size > kMaxFileBytes)
        return CodecFail(kVicErrTooLarge, "the file is larger than 1 GiB");
    try {
        bytes->resize(static_cast<size_t>(size));
    } catch (const std::bad_alloc&) {
        return CodecFail(kVicErrNoMemory, "no memory for the file");
    }
    if (std::fread(bytes->data(), 1, bytes->size(), file) != bytes->size())
        return CodecFail(kVicErrOpen, "the file cannot be read");
    return kVicOk;
}

int ReadFileBytes(const char* path, std::vector<BYTE>* bytes)
{
    FILE* file = path ? std::fopen(path, "rb") : nullptr;
    if (!file) {
        // errno is taken at once, before other calls can change it; a null path is treated as a
        // missing file.
        const int err = path ? errno : ENOENT;
        return CodecFail(kVicErrOpen, err == ENOENT ? "the file does not exist" : FileErrorText(err));
    }
    const int code = ReadStreamBytes(file, bytes);
    std::fclose(file);
    return code;
}

int VicImage::Allocate(int width, int height)
{
    // Releasing first means any failure below leaves the image empty and IsValid false.
    Release();
    if (!IsImageSizeAllowed(width, height))
        return kVicErrBadArgument;
    // Rows are padded to a multiple of 4 bytes: a width of 5 needs 15 bytes, stored in 16.
    const size_t stride = (static_cast<size_t>(width) * 3 + 3) / 4 * 4;
    const size_t size = kBmpInfoHeaderBytes + stride * static_cast<size_t>(height);
    // Asked first: the system promises more than it has, and a picture it
    // cannot hold would only fail once its pages are touched.
    if (CanTakeLargeBlock(size))
        m_Buffer.reset(new (std::nothrow) BYTE[size]());
    if (!m_Buffer) {
        char why[96];
        std::snprintf(why, sizeof why, "there is not enough memory for a picture of %d x %d", width, height);
        return CodecFail(kVicErrNoMemory, why);
    }
    m_BufferSize = size;
    BYTE* h = m_Buffer.get();
    // Header fields: its own size, the width, a positive height for bottom-up rows, one plane, 24
    // bits per pixel.
    PutLE32(h, kBmpInfoHeaderBytes);
    PutLE32(h + 4, static_cast<std::uint32_t>(width));
    PutLE32(h + 8, static_cast<std::uint32_t>(height));
    PutLE16(h + 12, 1);
    PutLE16(h + 14, 24);
    m_iWidth = width;
    m_iHeight = height;
    m_Stride = stride;
    return kVicOk;
}

void VicImage::Release()
{
    m_Buffer.reset();
    m_BufferSize = 0;
    m_iWidth = m_iHeight = 0;
    m_Stride = 0;
}

DibSurface VicImage::Surface() const
{
    if (!IsValid())
        return {};
    return DibSurface{m_Buffer.get() + kBmpInfoHeaderBytes, m_iWidth, m_iHeight,
                      static_cast<int>(m_Stride)};
}

std::unique_ptr<PackedDib> VicImage::ToPackedDib()
{
    if (!IsValid())
        return nullptr;
    // The buffer moves into the bitmap, then Release zeroes the sizes; if the bitmap judges itself
    // invalid it is destroyed with the buffer and null returned, and this image is empty either
    // way.
    auto dib = std::make_unique<PackedDib>(std::move(m_Buffer), m_BufferSize);
    Release();
    return dib->IsValid() ? std::move(dib) : nullptr;
}

namespace {

void CopyRows(const DibSurface& from, const DibSurface& to)
{
    // Only the overlap is copied, 3 bytes per pixel; rows and columns beyond the smaller picture
    // are left as they were.
    const size_t rowBytes = static_cast<size_t>(std::min(from.width, to.width)) * 3;
    const int rows = std::min(from.height, to.height);
    for (int y = 0; y < rows; ++y)
        std::memcpy(to.Row(y), from.Row(y), rowBytes);
}

DibSurface CanvasSurface(const CDADC& canvas)
{
    return DibSurface{canvas.pBits, canvas.Width(), canvas.Height(), canvas.GetStride()};
}

}  // namespace

bool VicFromDADC(VicImage* image, const CDADC* canvas)
{
    if (!image || !canvas || !canvas->IsValid()) {
        gLogger.Log(0, "VicFromDADC, allocimage (OldImage) in ResizeImage failed,\nrcode: %d", kVicErrBadArgument);
        return false;
    }
    // Allocate releases any picture image held, so a failure leaves it empty; lack of memory gets
    // its own message.
    const int code = image->Allocate(canvas->Width(), canvas->Height());
    if (code == kVicErrNoMemory) {
        gLogger.Log(0, "VicFromDADC insufficient memory\nTry closing some documents or images");
        return false;
    }
    if (code != kVicOk) {
        gLogger.Log(0, "VicFromDADC, allocimage (OldImage) in ResizeImage failed,\nrcode: %d", code);
        return false;
    }
    CopyRows(CanvasSurface(*canvas), image->Surface());
    return true;
}

CDADC* DADCFromVic(const VicImage& image)
{
    if (!image.IsValid())
        return nullptr;
    auto* canvas = new CDADC(image.Width(), image.Height(), 0);
    if (!canvas->IsValid()) {
        delete canvas;
        return nullptr;
    }
    CopyRows(image.Surface(), CanvasSurface(*canvas));
    return canvas;
}

void FillVicImage(VicImage* image, COLORREF colour)
{
    if (!image || !image->IsValid())
        return;
    CDC dc;
    // Filling goes through a device context bound to the image's pixels.
    dc.AttachSurface(image->Surface());
    dc.FillSolidRect(0, 0, image->Width(), image->Height(), colour);
}

std::unique_ptr<VicImage> ResizeVicImage(const VicImage& source, int width, int height)
{
    auto resized = std::make_unique<VicImage>();
    int code = resized->Allocate(width, height);
    if (code == kVicErrNoMemory) {
        gLogger.Log(0, "ResizeVicImage, insufficient memory\nTry closing some documents or images");
        return nullptr;
    }
    if (code != kVicOk) {
        gLogger.Log(0, "ResizeVicImage allocimage (NewImage) in ResizeImage failed,\nrcode: %d", code);
        return nullptr;
    }
    code = ResampleImage(source.Surface(), resized->Surface());
    if (code != kVicOk) {
        gLogger.Log(0, "ResizeVicImage, resizeex failed, rcode: %d", code);
        return nullptr;
    }
    return resized;
}

void ResizeImage(CDADC** canvas, const SIZE& newSize)
{
    // Zero sides are logged apart; negative or too large ones fail the cap check below.
    if (newSize.cx == 0 || newSize.cy == 0) {
        gLogger.Log(0, "ERROR: ResizeImage, new size= (%d %d)", newSize.cx, newSize.cy);
        return;
    }
    if (!canvas || !*canvas || !(*canvas)->IsValid()) {
        gLogger.Log(0, "Resize, Vic32, allocimage (OldImage) in ResizeImage failed,\nrcode: %d", kVicErrBadArgument);
        return;
    }
    // The canvas is resampled straight into its replacement: no library
    // copies of either picture are needed.
    if (!IsImageSizeAllowed(newSize.cx, newSize.cy)) {
        gLogger.Log(0, "Vic32, allocimage (NewImage) in ResizeImage failed,\nrcode: %d", kVicErrBadArgument);
        return;
    }
    auto* resized = new CDADC(newSize);
    if (!resized->IsValid()) {
        delete resized;
        gLogger.Log(0, "Vic32, Resize, insufficient memory\nTry closing some documents or images");
        return;
    }
    const int code = ResampleImage(CanvasSurface(**canvas), CanvasSurface(*resized));
    if (code != kVicOk) {
        delete resized;
        gLogger.Log(0, "Vic32, resizeex failed, rcode: %d", code);
        return;
    }
    // The old canvas is deleted only after the resample succeeded; then the caller's pointer takes
    // the new one.
    delete *canvas;
    *canvas = resized;
}

int CodecWriteFailure()
{
    // errno is read first, before storing the reason text can change it; an errno of 0 gives
    // kVicErrWrite and a generic reason.
    const int err = errno;
    return CodecFail(VicErrorFromErrno(err, kVicErrWrite), err ? FileErrorText(err) : "the file could not be written");
}

bool CodecWrite(FILE* file, const void* data, size_t n)
{
    // Cleared so that CodecWriteFailure, called after a short write that sets no errno, gives the
    // generic text rather than an earlier error's.
    errno = 0;
    return std::fwrite(data, 1, n, file) == n;
}
