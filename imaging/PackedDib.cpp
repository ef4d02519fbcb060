#include "imaging/PackedDib.h"

#include <cstring>

#include "imaging/ByteOrder.h"
#include "imaging/DADC.h"
#include "imaging/ImageCodecs.h"
#include "imaging/Logger.h"
#include "platform/gdi/DC.h"

PackedDib::PackedDib(std::vector<BYTE> bytes) : m_Bytes(std::move(bytes))
{
    DibLayout layout;
    if (ParseDibHeader(m_Bytes.data(), m_Bytes.size(), &layout) != kVicOk)
        return;
    // Compressed rows are checked run by run when they are decoded.
    if (!layout.IsCompressed() && layout.tableEnd + layout.UncompressedBytes() > m_Bytes.size())
        return;
    m_Layout = layout;
    m_bValid = true;
}

std::unique_ptr<PackedDib> ReadBmpFileToPackedDib(FILE* file)
{
    std::vector<BYTE> bytes;
    if (ReadStreamBytes(file, &bytes) != kVicOk)
        return nullptr;
    DibLayout layout;
    size_t bitsOffset = 0;
    if (ParseBmpFile(bytes.data(), bytes.size(), &layout, &bitsOffset) != kVicOk)
        return nullptr;
    // Header and table, then the rows: a packed bitmap has no gap between them.
    const BYTE* dib = bytes.data() + kBmpFileHeaderBytes;
    std::vector<BYTE> packed(dib, dib + layout.tableEnd);
    packed.insert(packed.end(), bytes.begin() + static_cast<long>(bitsOffset), bytes.end());
    // A table cut to the room the file leaves says so in its header.
    if (!layout.core && layout.headerSize >= 36)
        PutLE32(packed.data() + 32, static_cast<std::uint32_t>(layout.paletteEntries));
    auto result = std::make_unique<PackedDib>(std::move(packed));
    if (!result->IsValid())
        return nullptr;
    // Rows that are not plain 24-bit ones are decoded once here, so a bitmap
    // handed on always paints.
    if (result->BitCount() != 24 || result->IsCompressed()) {
        VicImage trial;
        const BYTE* p = result->Bytes().data();
        if (trial.Allocate(result->Width(), result->Height()) != kVicOk ||
            DecodeDib(result->Layout(), p, p + result->BitsOffset(), result->Bytes().size() - result->BitsOffset(),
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
    BYTE* base = const_cast<BYTE*>(dib.Bytes().data()) + dib.BitsOffset();
    surface.width = dib.Width();
    surface.height = dib.Height();
    surface.stride = static_cast<int>(dib.Stride());
    surface.bits = base;
    if (dib.TopDown()) {
        surface.bits = base + static_cast<size_t>(dib.Height() - 1) * dib.Stride();
        surface.stride = -surface.stride;
    }
    return surface;
}

bool Blit(CDADC& target, const RECT& targetRect, const DibSurface& surface, const RECT& sourceRect)
{
    CDC source;
    source.AttachSurface(surface);
    target.m_pDC->SetStretchBltMode(COLORONCOLOR);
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
    if (dib.BitCount() == 24 && dib.Compression() == BI_RGB) {
        painted = Blit(target, targetRect, SurfaceOf24BitDib(dib), sourceRect);
    } else {
        // Other depths and compressions are decoded to 24 bits first.
        VicImage decoded;
        const BYTE* bytes = dib.Bytes().data();
        painted = decoded.Allocate(dib.Width(), dib.Height()) == kVicOk &&
                  DecodeDib(dib.Layout(), bytes, bytes + dib.BitsOffset(), dib.Bytes().size() - dib.BitsOffset(),
                            decoded.Surface()) == kVicOk &&
                  Blit(target, targetRect, decoded.Surface(), sourceRect);
    }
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
    return std::make_unique<PackedDib>(*dib);
}
