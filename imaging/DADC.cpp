/*
 * A 24-bit bottom-up pixel buffer paired with a CDC drawing context that is attached to the same
 * bytes, so drawing through m_pDC and reading through pBits see one picture. Every sized
 * constructor goes through ConstructForSize: MakeDeviceContext, then InitData allocates the rows,
 * then TakePixelMemory records stride, sizes and BMP headers and attaches the surface. The file
 * constructor can instead adopt a loaded bitmap's bytes whole. A failed constructor logs and
 * leaves no pixel memory; the factory functions check IsValid() and delete such objects. The
 * writers emit the stored headers with the raw rows as BMP, write TGA themselves, or pass other
 * extensions to the codecs.
 */
#include "imaging/DADC.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <new>
#include <string>

#include "imaging/AtomicFile.h"
#include "imaging/DibFormat.h"
#include "imaging/ImageCodecs.h"
#include "imaging/ImageFiles.h"
#include "imaging/Logger.h"
#include "imaging/PackedDib.h"
#include "imaging/Utils.h"

namespace {

constexpr unsigned kLowMemoryBytes = 8000000;
constexpr size_t kWriteBlockBytes = 32768;

}  // namespace

CDADC::CDADC(const SIZE& size)
{
    // Calls CompactHeapIfLow with a threshold of 8,000,000 bytes before the allocation is tried.
    CompactHeapIfLow(kLowMemoryBytes);
    if (!ConstructForSize(size))
        gLogger.Log(1,
                    "CDADC::CDADC (const SIZE& Size) failed with\nConstructForSize (%d %d). You may be running\n"
                    "out of memory",
                    size.cx, size.cy);
}

CDADC::CDADC(int x, int y, COLORREF colour)
{
    // When construction fails the fill is skipped, since there is no pixel memory to fill.
    if (!ConstructForSize(SIZE(x, y))) {
        gLogger.Log(1, "CDADC::CDADC (x,y) failed with\nConstructForSize (%d %d)", x, y);
        return;
    }
    m_pDC->FillSolidRect(0, 0, x, y, colour);
}

CDADC::CDADC(const CDADC& other)
{
    // The copy takes other's size first and then its pixels; a failed allocation leaves the copy
    // without pixels.
    if (!ConstructForSize(other.m_Size)) {
        gLogger.Log(2, "CDADC Could not construct for size....\n");
        return;
    }
    CopyFrom(other);
}

// Edges outside the source are pulled in: a negative left or top becomes 0, and a right or bottom
// at or past the source's size becomes its last column or row. The copy is right - left by bottom
// - top pixels taken from (left, top); an empty or inverted selection fails in ConstructForSize.
CDADC::CDADC(const CDADC& other, const RECT& selection)
{
    RECT sel = selection;
    if (sel.left < 0) {
        gLogger.Log(2, "CDADC::CDADC with selection left off limits: %d\n", sel.left);
        sel.left = 0;
    }
    if (sel.top < 0) {
        gLogger.Log(2, "CDADC::CDADC with selection top off limits\n");
        sel.top = 0;
    }
    if (sel.bottom >= other.m_Size.cy) {
        gLogger.Log(2, "CDADC::CDADC with selection bottom off limits\n");
        sel.bottom = other.m_Size.cy - 1;
    }
    if (sel.right >= other.m_Size.cx) {
        gLogger.Log(2, "CDADC::CDADC with selection right off limits %d\n", sel.right);
        sel.right = other.m_Size.cx - 1;
    }
    if (!ConstructForSize(SIZE(sel.right - sel.left, sel.bottom - sel.top)))
        return;
    m_pDC->BitBlt(0, 0, m_Size.cx, m_Size.cy, other.m_pDC, sel.left, sel.top, SRCCOPY);
}

CDADC::CDADC(const char* path)
{
    std::unique_ptr<PackedDib> dib = LoadImageFile(path, -1);
    if (!dib) {
        // The reader has told the user why.
        gLogger.Log(2, "CDADC constructor could not read <%s>\n", path ? path : "");
        return;
    }
    const SIZE size(dib->Width(), dib->Height());
    // The loaders' bitmaps already have the canvas's layout: their rows are
    // taken over instead of copied.
    if (CanTakeRowsOf(*dib) && MakeDeviceContext(size)) {
        BITMAPINFO info{};
        info.bmiHeader.biWidth = size.cx;
        info.bmiHeader.biHeight = size.cy;
        const size_t offset = dib->BitsOffset();
        std::unique_ptr<BYTE[]> memory = dib->ReleaseBytes();
        BYTE* bits = memory.get() + offset;
        TakePixelMemory(std::move(memory), bits, info);
        return;
    }
    // Any other layout is decoded into a fresh canvas by painting.
    if (!ConstructForSize(size)) {
        gLogger.Log(1, "CDADC(%s) could not construct for size(%d,%d)", path, size.cx, size.cy);
        return;
    }
    const RECT whole(0, 0, size.cx, size.cy);
    if (!PaintPackedDib(*this, whole, *dib, whole)) {
        gLogger.Log(1, "CDADC(%s) PaintDIB failed", path);
        // A picture that could not be painted is no picture: no canvas.
        Release();
    }
}

CDADC::~CDADC() { Release(); }

// Returns the object to the empty state that ConstructForSize and InitData need; InitData refuses
// to run while hDib or pBits is still set.
void CDADC::Release()
{
    delete m_pDC;
    m_pDC = nullptr;
    hDib.reset();
    pBits = nullptr;
    m_Size = SIZE();
    m_iStride = 0;
    m_iImageSize = 0;
}

// Accepts only a valid, bottom-up, uncompressed 24-bit bitmap whose info header is the basic one,
// with no colour table or masks after it, and whose pixel bytes fit the 32-bit size fields.
bool CDADC::CanTakeRowsOf(const PackedDib& dib)
{
    const DibLayout& l = dib.Layout();
    return dib.IsValid() && l.bitCount == 24 && l.compression == BI_RGB && !l.topDown &&
           l.headerSize == kBmpInfoHeaderBytes && l.tableEnd == kBmpInfoHeaderBytes &&
           l.UncompressedBytes() <= 0xFFFFFFFFull;
}

bool CDADC::MakeDeviceContext(const SIZE& size)
{
    // An existing context is reused; a new one is made only when there is none.
    if (!m_pDC)
        m_pDC = new (std::nothrow) CDC();
    if (!m_pDC) {
        gLogger.Log(1, "CDADC: constructor cannot\ncreate screen compatible DC(%d by %d).", size.cx, size.cy);
        return false;
    }
    m_pDC->SetStretchBltMode(COLORONCOLOR);
    return true;
}

bool CDADC::ConstructForSize(const SIZE& size)
{
    if (!MakeDeviceContext(size))
        return false;
    // Earlier pixel memory is dropped before anything else, because InitData refuses to allocate
    // over it.
    hDib.reset();
    pBits = nullptr;
    m_iStride = 0;
    m_iImageSize = 0;
    if (size.cx < 1 || size.cy < 1) {
        gLogger.Log(1, "CDADC::ConstructForSize() strange\nsizes : %d by %d.", size.cx, size.cy);
        return false;
    }
    BITMAPINFO info{};
    info.bmiHeader.biWidth = size.cx;
    info.bmiHeader.biHeight = size.cy;
    if (!InitData(&info)) {
        gLogger.Log(1, "CDADC::ConstructForSize (%d,%d),\ncannot InitData(). You may be running\nout of memory.",
                    size.cx, size.cy);
        return false;
    }
    return true;
}

bool CDADC::InitData(const BITMAPINFO* info)
{
    if (!m_pDC) {
        gLogger.Log(1, "CDADC::InitData called with NULL DC");
        return false;
    }
    if (hDib) {
        gLogger.Log(1, "CDADC::InitData called with non NULL hDib");
        return false;
    }
    if (pBits) {
        gLogger.Log(1, "CDADC::InitData called with non NULL pBits");
        return false;
    }
    const LONG width = info->bmiHeader.biWidth;
    const LONG height = info->bmiHeader.biHeight;
    if (width < 1) {
        gLogger.Log(1, "CDADC::InitData called width=%d", width);
        return false;
    }
    if (height < 1) {
        gLogger.Log(1, "CDADC::InitData called height=%d", height);
        return false;
    }
    // Rows are padded to a multiple of four bytes: width 10 gives 30 bytes and a stride of 32. The
    // stride is worked out in 64 bits so that a large width cannot wrap before the 32-bit check.
    const std::uint64_t stride = (static_cast<std::uint64_t>(width) * 3 + 3) / 4 * 4;
    const std::uint64_t imageSize = stride * static_cast<std::uint64_t>(height);
    // The size fields are 32-bit; a larger picture is refused like a
    // failed allocation.
    BYTE* memory = imageSize <= 0xFFFFFFFFull && CanTakeLargeBlock(imageSize) ? new (std::nothrow) BYTE[imageSize]()
                                                                               : nullptr;
    if (!memory) {
        gLogger.Log(1,
                    "(CreateDIBSection h=%d, p=%d, [%d pixels by %d])\nYou may be running out of Windows memory "
                    "resources.",
                    0, 0, width, height);
        gLogger.LogLastError(2, "CreateDIBSection", "CDADC InitData");
        return false;
    }
    TakePixelMemory(std::unique_ptr<BYTE[]>(memory), memory, *info);
    return true;
}

// Takes ownership of memory; bits may point inside it rather than at its start. It records stride
// and image size, sets the file header's size to 54 header bytes plus the pixels, keeps a copy of
// the bitmap info for the writers, and attaches the pixels to the drawing context.
void CDADC::TakePixelMemory(std::unique_ptr<BYTE[]> memory, BYTE* bits, const BITMAPINFO& info)
{
    const LONG width = info.bmiHeader.biWidth;
    const LONG height = info.bmiHeader.biHeight;
    const std::uint64_t stride = (static_cast<std::uint64_t>(width) * 3 + 3) / 4 * 4;
    hDib = std::move(memory);
    pBits = bits;
    m_Size = SIZE(width, height);
    m_iStride = static_cast<UINT>(stride);
    m_iImageSize = static_cast<UINT>(stride * static_cast<std::uint64_t>(height));
    m_FileHeader = BITMAPFILEHEADER{};
    m_FileHeader.bfSize = m_iImageSize + 54;
    m_BitmapInfo = info;
    m_pDC->AttachSurface(DibSurface{pBits, width, height, static_cast<int>(stride)});
}

// The border is a percentage of the picture's diagonal, added on every side, and a percentage
// outside (0, 100] gives none. The caller owns the returned canvas; null means a bad bitmap or a
// failed allocation.
CDADC* CDADC::CreateBitmapDADC(const PackedDib* dib, double borderPercent, COLORREF borderColour)
{
    if (!dib || !dib->IsValid()) {
        MsgBox("CDADC::CBC: Bad DIB handle");
        return nullptr;
    }
    const int w = dib->Width();
    const int h = dib->Height();
    int border = 0;
    if (borderPercent > 0 && borderPercent <= 100)
        border = PercentOfDiagonalInt(borderPercent, SIZE(w, h));
    auto* canvas = new CDADC(SIZE(w + 2 * border, h + 2 * border));
    if (!canvas->IsValid()) {
        delete canvas;
        return nullptr;
    }
    if (border > 0)
        canvas->m_pDC->FillSolidRect(0, 0, canvas->Width(), canvas->Height(), borderColour);
    PaintPackedDib(*canvas, RECT(border, border, border + w, border + h), *dib, RECT(0, 0, w, h));
    return canvas;
}

// Each new side is |factor| times the old one, made whole by Round and at least 1: factor 0.25 on
// 400 by 300 gives 100 by 75. The context's stretch mode is put back after the copy.
CDADC* CreateScaledDADC(double factor, const CDADC* original)
{
    if (!original || !original->IsValid()) {
        gLogger.Log(0, "CreateScaledDADC(%6.3f), IsBadReadPtr(&Orig,sizeof(CDADC)", factor);
        return nullptr;
    }
    const int width = original->Width();
    const int height = original->Height();
    if (width < 1 || width > 100000 || height < 0 || height > 100000 || !std::isfinite(factor)) {
        gLogger.Log(0, "CreateScaledDADC (%6.3f),bad sizes %d %d", factor, width, height);
        return nullptr;
    }
    const int newWidth = std::max(1, TruncToInt(Round(std::fabs(factor * width), 0)));
    const int newHeight = std::max(1, TruncToInt(Round(std::fabs(factor * height), 0)));
    auto* scaled = new CDADC(SIZE(newWidth, newHeight));
    if (!scaled->IsValid()) {
        delete scaled;
        return nullptr;
    }
    const int previousMode = scaled->m_pDC->SetStretchBltMode(COLORONCOLOR);
    scaled->m_pDC->StretchBlt(0, 0, newWidth, newHeight, original->m_pDC, 0, 0, width, height, SRCCOPY);
    scaled->m_pDC->SetStretchBltMode(previousMode);
    return scaled;
}

CDADC* CDADC::CreateThumbnailCDADC(const CDADC* big, int longestSide)
{
    if (!big) {
        gLogger.Log(0, "CDADC::CreateThumbnailCDADC (NULL,%d)", longestSide);
        return nullptr;
    }
    if (big->Width() > 20000 || big->Height() > 20000) {
        gLogger.Log(0, "CDADC::CreateThumbnailCDADC (pBigImage,%d)\nInput sizes too big: %d %d", longestSide,
                    big->Width(), big->Height());
        return nullptr;
    }
    const double n = static_cast<unsigned>(longestSide);
    // The factor brings the longer side to longestSide pixels: 2000 by 1000 with 200 gives 0.1, so
    // 200 by 100.
    const double factor = big->Width() < big->Height() ? n / big->Height() : n / big->Width();
    return CreateScaledDADC(factor, big);
}

// Equal sizes are copied directly, falling back to copying the raw rows if BitBlt fails. Any other
// size is stretched to fill this canvas. Nothing happens unless both canvases are valid.
void CDADC::CopyFrom(const CDADC& other)
{
    if (!IsValid() || !other.IsValid())
        return;
    if (m_Size == other.m_Size) {
        if (!m_pDC->BitBlt(0, 0, m_Size.cx, m_Size.cy, other.m_pDC, 0, 0, SRCCOPY)) {
            const int rows = std::min(m_Size.cy, other.m_Size.cy);
            std::memcpy(pBits, other.pBits, static_cast<size_t>(rows) * m_iStride);
        }
        return;
    }
    m_pDC->StretchBlt(0, 0, m_Size.cx, m_Size.cy, other.m_pDC, 0, 0, other.m_Size.cx, other.m_Size.cy, SRCCOPY);
}

// A point outside the picture reads the nearest edge pixel. The bytes are blue, green, red, so
// they are reversed into RGB.
COLORREF CDADC::GetPixelClamped(int x, int y) const
{
    if (!IsValid())
        return CLR_INVALID;
    x = std::clamp(x, 0, m_Size.cx - 1);
    y = std::clamp(y, 0, m_Size.cy - 1);
    const BYTE* p = Row(y) + 3 * x;
    return RGB(p[2], p[1], p[0]);
}

int CDADC::GetDiagonal() const { return TruncToInt(DiagonalLength(m_Size)); }

// Gives the smallest step n of at least 2 that brings width / n down to 100 or less: width 250
// gives 3, since 250 / 2 = 125 and 250 / 3 = 83. A width of 100 or less gives 1.
int CDADC::GetThumbnailStep() const
{
    if (m_Size.cx <= 100)
        return 1;
    int n = 2;
    while (m_Size.cx / n > 100)
        ++n;
    return n;
}

// Writes only the pixel bytes, without headers, in blocks of 32768 bytes, and stops at the first
// short write.
bool CDADC::WriteBitmap(FILE* stream) const
{
    if (!stream) {
        MsgBox("CDADC::WriteBitmap(): Bad File pointer");
        return false;
    }
    if (!pBits) {
        MsgBox("CDADC::WriteBitmap(): pbuff = NULL");
        return false;
    }
    size_t left = m_iImageSize;
    const BYTE* p = pBits;
    while (left > kWriteBlockBytes) {
        if (std::fwrite(p, 1, kWriteBlockBytes, stream) != kWriteBlockBytes) {
            MsgBox("CDADC::WriteBitmap(): ERROR WL \nIf your disk is full please exit this program\nfree some disk "
                   "space, and restart.");
            return false;
        }
        p += kWriteBlockBytes;
        left -= kWriteBlockBytes;
    }
    if (std::fwrite(p, 1, left, stream) != left) {
        MsgBox("WriteBitmap: ERROR at end\n");
        return false;
    }
    return true;
}

// Writes through AtomicFile and calls Commit only after the headers and every pixel byte have gone
// out. Failures come back through err and problem instead of a message box; WriteBmpFile is the
// variant that tells the user.
bool CDADC::WriteBmpFileQuietly(const char* path, int* err, std::string* problem, AtomicFile::Sync sync) const
{
    if (!pBits || !path) {
        if (err)
            *err = EINVAL;
        if (problem)
            *problem = "there is no picture to write";
        return false;
    }
    AtomicFile file(path, sync);
    FILE* f = file.get();
    if (f) {
        errno = 0;
        WriteBmpHeaders(f, m_FileHeader, m_BitmapInfo.bmiHeader);
        if (std::ferror(f))
            file.NoteError(errno);
        else if (std::fwrite(pBits, 1, m_iImageSize, f) != m_iImageSize)
            file.NoteError(errno);
        else
            file.Commit();
    }
    if (file.Error() == 0)
        return true;
    if (err)
        *err = file.Error();
    if (problem)
        *problem = file.Problem();
    return false;
}

bool CDADC::WriteBmpFile(const char* path) const
{
    if (!pBits || !m_pDC || !path) {
        MsgBox("CDADC::WriteBmpFile called with\nNULL pointers for %s", path ? path : "");
        return false;
    }
    int err = 0;
    std::string problem;
    if (WriteBmpFileQuietly(path, &err, &problem))
        return true;
    // The errno value is mapped to a codec error, with kVicErrWrite used when it gives none, and
    // then shown with the AtomicFile's description.
    CodecFail(VicErrorFromErrno(err, kVicErrWrite), problem.c_str());
    ReportImageSaveFailure(path, VicErrorFromErrno(err, kVicErrWrite));
    return false;
}

bool CDADC::SaveAsUncompressedTGA(const char* path) const
{
    if (!path || !*path) {
        gLogger.Log(0, "SaveAsUncompressedTGA, empty or null filename");
        return false;
    }
    if (!HasExtension(path, "TGA")) {
        gLogger.Log(0, "SaveAsUncompressedTGA, but name is not TGA");
        return false;
    }
    AtomicFile file(path);
    if (FILE* f = file.get()) {
        // The width and height go into the 18-byte header low byte first.
        const BYTE header[18] = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                 static_cast<BYTE>(m_Size.cx & 0xFF),
                                 static_cast<BYTE>((m_Size.cx >> 8) & 0xFF),
                                 static_cast<BYTE>(m_Size.cy & 0xFF),
                                 static_cast<BYTE>((m_Size.cy >> 8) & 0xFF),
                                 24,
                                 0x20};
        errno = 0;
        bool written = std::fwrite(header, 1, sizeof header, f) == sizeof header;
        // Top row first, without the row padding.
        const size_t rowBytes = static_cast<size_t>(m_Size.cx) * 3;
        for (int y = 0; written && y < m_Size.cy; ++y)
            written = std::fwrite(Row(y), 1, rowBytes, f) == rowBytes;
        if (!written)
            file.NoteError(errno);
        else
            file.Commit();
    }
    if (file.Error() != 0) {
        gLogger.Log(0, "SaveAsUncompressedTGA,\nERROR, cannot open image file:<%s>\n%s.", path,
                    file.Problem().c_str());
        return false;
    }
    return true;
}

bool CDADC::WriteImageFile(const char* path) const
{
    const char* dot = path ? std::strrchr(path, '.') : nullptr;
    const char* slash = path ? std::strrchr(path, '/') : nullptr;
    // A dot that comes before the last slash belongs to a folder name, so the file name has no
    // extension.
    if (!dot || (slash && slash > dot)) {
        MsgBox("WriteImageFile has no extension:\n<%s>", path ? path : "");
        return false;
    }
    // "bmp" in any letter case goes to the direct writer; every other extension goes to
    // VicWriteImageFile.
    if (strcasecmp(dot + 1, "bmp") == 0)
        return WriteBmpFile(path);
    return VicWriteImageFile(path, this, -1);
}

// The cached bitmap must match this canvas's size exactly and is painted over the existing pixels;
// a missing file fails without a log entry.
bool CDADC::ReadCacheFile(const char* path)
{
    FILE* file = path ? std::fopen(path, "rb") : nullptr;
    if (!file)
        return false;
    std::unique_ptr<PackedDib> dib = ReadBmpFileToPackedDib(file);
    std::fclose(file);
    if (!dib) {
        gLogger.Log(2, "RCBF:Could not read cache image:\n<%s>\n", path);
        return false;
    }
    if (dib->Width() != m_Size.cx) {
        gLogger.Log(1, "RCBF:\nx mismatch %d != %d\n<%s>", m_Size.cx, dib->Width(), path);
        return false;
    }
    if (dib->Height() != m_Size.cy) {
        gLogger.Log(1, "***ERROR*** RTCF:\ny mismatch %d != %d\n<%s>", m_Size.cy, dib->Height(), path);
        return false;
    }
    const RECT whole(0, 0, m_Size.cx, m_Size.cy);
    if (!PaintPackedDib(*this, whole, *dib, whole)) {
        gLogger.Log(1, "RCTF: Could not paint dib szName = <%s>!\n*You may be running low on memory*", path);
        return false;
    }
    return true;
}

// The longer side of the image fills the control's width or height less one, the other side keeps
// the aspect ratio, and the result is centred. A 200 by 100 image in a 101 by 101 control becomes
// 100 by 50, placed 25 pixels down.
bool FitImageIntoRect(RECT* out, const SIZE& imageSize, const RECT& control)
{
    if (imageSize.cx == 0 || imageSize.cy == 0) {
        *out = RECT(0, 0, 1, 1);
        gLogger.Log(0, "zero image size in GetImageExtentsInDlgRect");
        return false;
    }
    const int rw = control.Width() - 1;
    const int rh = control.Height() - 1;
    int drawnWidth, drawnHeight;
    if (imageSize.cx >= imageSize.cy) {
        drawnWidth = rw;
        drawnHeight = static_cast<int>(static_cast<std::int64_t>(imageSize.cy) * rh / imageSize.cx);
    } else {
        drawnHeight = rh;
        drawnWidth = static_cast<int>(static_cast<std::int64_t>(imageSize.cx) * rw / imageSize.cy);
    }
    out->left = control.left + (rw - drawnWidth) / 2;
    out->top = control.top + (rh - drawnHeight) / 2;
    out->right = out->left + drawnWidth;
    out->bottom = out->top + drawnHeight;
    return true;
}
