/*
 * Keeps a packed bitmap in one owned buffer whose layout Check parses once when it is built, so
 * every accessor and painter can rely on the stored DibLayout while IsValid is true.
 * ReadBmpFileToPackedDib turns a BMP file into such a buffer by dropping the file header and any
 * gap before the rows, then test-decodes anything that is not plain 24-bit. PaintPackedDib copies
 * plain 24-bit rows straight from the buffer and decodes every other kind into a temporary 24-bit
 * image for each paint.
 */
#include "imaging/PackedDib.h"

#include <cstring>
#include <new>

#include "imaging/ByteOrder.h"
#include "imaging/DADC.h"
#include "imaging/ImageCodecs.h"
#include "imaging/Logger.h"
#include "platform/gdi/DC.h"

// A failed allocation does not throw: the size becomes 0 and Check decides from that.
PackedDib::PackedDib(const std::vector<BYTE>& bytes)
    : m_Bytes(new (std::nothrow) BYTE[bytes.size()]), m_Size(m_Bytes ? bytes.size() : 0)
{
    if (m_Size > 0)
        std::memcpy(m_Bytes.get(), bytes.data(), m_Size);
    Check();
}

// A null buffer counts as empty, whatever size is passed.
PackedDib::PackedDib(std::unique_ptr<BYTE[]> bytes, size_t size) : m_Bytes(std::move(bytes)), m_Size(size)
{
    if (!m_Bytes)
        m_Size = 0;
    Check();
}

// The copy is checked afresh, so a copy whose buffer could not be allocated is invalid while the
// original stays valid.
PackedDib::PackedDib(const PackedDib& other)
    : m_Bytes(new (std::nothrow) BYTE[other.m_Size]), m_Size(m_Bytes ? other.m_Size : 0)
{
    if (m_Size > 0)
        std::memcpy(m_Bytes.get(), other.m_Bytes.get(), m_Size);
    Check();
}

void PackedDib::Check()
{
    // Cleared first and set only at the end, so a bitmap that fails any step is invalid and keeps
    // the layout it had before.
    m_bValid = false;
    DibLayout layout;
    if (ParseDibHeader(m_Bytes.get(), m_Size, &layout) != kVicOk)
        return;
    // Example: with the table ending at byte 1064 and 1000 bytes of uncompressed rows, the buffer
    // must hold at least 2064 bytes.
    if (!layout.IsCompressed() && layout.tableEnd + layout.UncompressedBytes() > m_Size)
        return;
    // Compressed rows are walked once here, so that no picture's memory is
    // taken for codes that cannot fill it.
    if (CheckRunLengthData(layout, m_Bytes.get() + layout.tableEnd, m_Size - layout.tableEnd) != kVicOk)
        return;
    m_Layout = layout;
    m_bValid = true;
}

std::unique_ptr<BYTE[]> PackedDib::ReleaseBytes()
{
    // The layout keeps its old values, but IsValid is false, so nothing may read through Data
    // afterwards.
    m_bValid = false;
    m_Size = 0;
    return std::move(m_Bytes);
}

std::unique_ptr<PackedDib> ReadBmpFileToPackedDib(FILE* file)
{
    std::vector<BYTE> bytes;
    // The whole stream is read into memory first; a read failure gives null without a message.
    if (ReadStreamBytes(file, &bytes) != kVicOk)
        return nullptr;
    DibLayout layout;
    size_t bitsOffset = 0;
    if (ParseBmpFile(bytes.data(), bytes.size(), &layout, &bitsOffset) != kVicOk)
        return nullptr;
    // Header and table, then the rows: a packed bitmap has no gap between them.
    const BYTE* dib = bytes.data() + kBmpFileHeaderBytes;
    // Everything after the file's row offset counts as rows, trailing bytes included; Check
    // decides later whether they are enough.
    const size_t rows = bytes.size() - bitsOffset;
    // Example: with the table ending 1064 bytes into the info header and the rows at file offset
    // 1200, the buffer is those 1064 bytes followed by the file from offset 1200 on, and whatever
    // lay between is dropped.
    std::unique_ptr<BYTE[]> packed(new (std::nothrow) BYTE[layout.tableEnd + rows]);
    if (!packed)
        return nullptr;
    std::memcpy(packed.get(), dib, layout.tableEnd);
    std::memcpy(packed.get() + layout.tableEnd, bytes.data() + bitsOffset, rows);
    // A table cut to the room the file leaves says so in its header.
    if (!layout.core && layout.headerSize >= 36)
        PutLE32(packed.get() + 32, static_cast<std::uint32_t>(layout.paletteEntries));
    auto result = std::make_unique<PackedDib>(std::move(packed), layout.tableEnd + rows);
    // A buffer that fails Check gives null, never an invalid bitmap.
    if (!result->IsValid())
        return nullptr;
    // Rows that are not plain 24-bit ones are decoded once here, so a bitmap
    // handed on always paints.
    if (result->BitCount() != 24 || result->IsCompressed()) {
        // The decoded picture is thrown away and only success counts; a picture too large to
        // allocate is rejected like one that does not decode.
        VicImage trial;
        const BYTE* p = result->Data();
        if (trial.Allocate(result->Width(), result->Height()) != kVicOk ||
            DecodeDib(result->Layout(), p, p + result->BitsOffset(), result->Size() - result->BitsOffset(),
                      trial.Surface()) != kVicOk)
            return nullptr;
    }
    return result;
}

namespace {

// A surface over the rows of an uncompressed 24-bit bitmap; a top-down
// bitmap walks its rows with a negative stride from its last stored row.
DibSurface SurfaceOf24BitDib(const PackedDib& dib)
{
    DibSurface surface;
    // The cast lets the surface, whose bits are writable, point into the bitmap; here it serves
    // only as the source of a copy.
    BYTE* base = const_cast<BYTE*>(dib.Data()) + dib.BitsOffset();
    surface.width = dib.Width();
    surface.height = dib.Height();
    surface.stride = static_cast<int>(dib.Stride());
    surface.bits = base;
    if (dib.TopDown()) {
        // Example: height 3 and stride 12: bits start 24 bytes in, at the last stored row, and
        // step back 12 bytes a row, the same order as a bottom-up bitmap's rows read from its
        // base.
        surface.bits = base + static_cast<size_t>(dib.Height() - 1) * dib.Stride();
        surface.stride = -surface.stride;
    }
    return surface;
}

bool Blit(CDADC& target, const RECT& targetRect, const DibSurface& surface, const RECT& sourceRect)
{
    CDC source;
    source.AttachSurface(surface);
    // COLORONCOLOR drops rows and columns when shrinking instead of blending them; it is set for
    // both branches.
    target.m_pDC->SetStretchBltMode(COLORONCOLOR);
    // Equal sizes copy with BitBlt; any difference in width or height stretches.
    if (targetRect.Width() == sourceRect.Width() && targetRect.Height() == sourceRect.Height())
        return target.m_pDC->BitBlt(targetRect.left, targetRect.top, targetRect.Width(), targetRect.Height(), &source,
                                    sourceRect.left, sourceRect.top, SRCCOPY);
    return target.m_pDC->StretchBlt(targetRect.left, targetRect.top, targetRect.Width(), targetRect.Height(), &source,
                                    sourceRect.left, sourceRect.top, sourceRect.Width(), sourceRect.Height(), SRCCOPY);
}

}  // namespace

bool PaintPackedDib(CDADC& target, const RECT& targetRect, const PackedDib& dib, const RECT& sourceRect)
{
    if (!dib.IsValid() || !target.m_pDC)
        return false;
    bool painted = false;
    // Only uncompressed 24-bit rows can be painted in place, which is what SurfaceOf24BitDib
    // assumes.
    if (dib.BitCount() == 24 && dib.Compression() == BI_RGB) {
        painted = Blit(target, targetRect, SurfaceOf24BitDib(dib), sourceRect);
    } else {
        // Other depths and compressions are decoded to 24 bits first.
        VicImage decoded;
        const BYTE* bytes = dib.Data();
        painted = decoded.Allocate(dib.Width(), dib.Height()) == kVicOk &&
                  DecodeDib(dib.Layout(), bytes, bytes + dib.BitsOffset(), dib.Size() - dib.BitsOffset(),
                            decoded.Surface()) == kVicOk &&
                  Blit(target, targetRect, decoded.Surface(), sourceRect);
    }
    // At level 1 the text becomes the pending error, shown when the work ends, and it is written
    // to the log.
    if (!painted)
        gLogger.Log(1,
                    "Could not paint DIB, bStretch = %d, source size= %d %d\n** You may be running out of memory **\n",
                    targetRect.Width() != sourceRect.Width() || targetRect.Height() != sourceRect.Height(),
                    targetRect.Width(), targetRect.Height());
    return painted;
}

SIZE GetDibSize(const PackedDib* dib)
{
    if (!dib || !dib->IsValid()) {
        MsgBox("GetDibSize, bad DIB handle");
        return SIZE();
    }
    return SIZE(dib->Width(), dib->Height());
}

std::unique_ptr<PackedDib> CopyGlobalHandle(const PackedDib* dib)
{
    if (!dib) {
        MsgBox("CH, copying NULL handle");
        return nullptr;
    }
    // The copy may be invalid if its buffer could not be allocated, so callers check IsValid; null
    // comes back only for a null input.
    return std::make_unique<PackedDib>(*dib);
}
