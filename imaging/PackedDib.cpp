#include "imaging/PackedDib.h"

#include <cstdint>
#include <cstring>

#include "imaging/DADC.h"
#include "platform/gdi/DC.h"

namespace {

constexpr int kMaxDimension = 100000;
// The largest file a bitmap reader accepts: far above any real picture,
// low enough that a forged size cannot exhaust memory.
constexpr long kMaxFileBytes = 1L << 30;

std::uint32_t ReadU32(const BYTE* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24); }
std::uint16_t ReadU16(const BYTE* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

}  // namespace

PackedDib::PackedDib(std::vector<BYTE> bytes) : m_Bytes(std::move(bytes))
{
    if (m_Bytes.size() < 12)
        return;
    const std::uint32_t headerSize = ReadU32(m_Bytes.data());
    std::int64_t width, height;
    std::uint32_t paletteEntries = 0;
    size_t entryBytes = 4;
    if (headerSize == 12) {
        width = ReadU16(m_Bytes.data() + 4);
        height = static_cast<std::int16_t>(ReadU16(m_Bytes.data() + 6));
        m_iBitCount = ReadU16(m_Bytes.data() + 10);
        entryBytes = 3;
    } else if (headerSize >= 40 && headerSize <= 124 && m_Bytes.size() >= headerSize) {
        width = static_cast<std::int32_t>(ReadU32(m_Bytes.data() + 4));
        height = static_cast<std::int32_t>(ReadU32(m_Bytes.data() + 8));
        m_iBitCount = ReadU16(m_Bytes.data() + 14);
        m_dwCompression = ReadU32(m_Bytes.data() + 16);
        paletteEntries = ReadU32(m_Bytes.data() + 32);
    } else {
        return;
    }
    m_bTopDown = height < 0;
    if (height < 0)
        height = -height;
    if (width < 1 || height < 1 || width > kMaxDimension || height > kMaxDimension)
        return;
    if (m_iBitCount != 1 && m_iBitCount != 4 && m_iBitCount != 8 && m_iBitCount != 16 && m_iBitCount != 24 &&
        m_iBitCount != 32)
        return;
    if (m_iBitCount <= 8 && (paletteEntries == 0 || paletteEntries > (1u << m_iBitCount)))
        paletteEntries = 1u << m_iBitCount;
    if (m_iBitCount > 8 && paletteEntries > 256)
        return;
    m_iHeaderSize = static_cast<int>(headerSize);
    size_t masks = (headerSize == 40 && m_dwCompression == 3) ? 12 : 0;  // BITFIELDS masks after a short header
    m_BitsOffset = headerSize + masks + paletteEntries * entryBytes;
    m_Stride = static_cast<size_t>((width * m_iBitCount + 31) / 32 * 4);
    m_iWidth = static_cast<int>(width);
    m_iHeight = static_cast<int>(height);
    // Compressed rows are shorter than a full image; their decoders check
    // every run against the bytes left.
    const bool compressed = m_dwCompression == 1 || m_dwCompression == 2;
    const std::uint64_t needed = m_BitsOffset + (compressed ? 0 : m_Stride * static_cast<std::uint64_t>(height));
    m_bValid = needed <= m_Bytes.size();
}

std::unique_ptr<PackedDib> ReadBmpFileToPackedDib(FILE* file)
{
    if (!file)
        return nullptr;
    BYTE fileHeader[kBmpFileHeaderBytes];
    if (std::fread(fileHeader, 1, sizeof fileHeader, file) != sizeof fileHeader)
        return nullptr;
    if (fileHeader[0] != 'B' || fileHeader[1] != 'M')
        return nullptr;
    const std::uint32_t dataOffset = ReadU32(fileHeader + 10);
    if (std::fseek(file, 0, SEEK_END) != 0)
        return nullptr;
    const long fileSize = std::ftell(file);
    if (fileSize <= kBmpFileHeaderBytes || fileSize > kMaxFileBytes)
        return nullptr;
    if (std::fseek(file, kBmpFileHeaderBytes, SEEK_SET) != 0)
        return nullptr;
    std::vector<BYTE> rest(static_cast<size_t>(fileSize - kBmpFileHeaderBytes));
    if (std::fread(rest.data(), 1, rest.size(), file) != rest.size())
        return nullptr;

    auto dib = std::make_unique<PackedDib>(rest);
    if (!dib->IsValid() && dib->BitsOffset() == 0)
        return nullptr;
    // The file may leave a gap between the colour table and the rows; a
    // packed bitmap has the rows right after the table.
    const size_t rowsInFile = dataOffset >= kBmpFileHeaderBytes ? dataOffset - kBmpFileHeaderBytes : 0;
    if (rowsInFile > dib->BitsOffset() && rowsInFile <= rest.size()) {
        std::vector<BYTE> packed(rest.begin(), rest.begin() + static_cast<long>(dib->BitsOffset()));
        packed.insert(packed.end(), rest.begin() + static_cast<long>(rowsInFile), rest.end());
        dib = std::make_unique<PackedDib>(std::move(packed));
    }
    return dib->IsValid() ? std::move(dib) : nullptr;
}

bool PaintPackedDib(CDADC& target, const RECT& targetRect, const PackedDib& dib, const RECT& sourceRect)
{
    if (!dib.IsValid() || !target.m_pDC || dib.BitCount() != 24 || dib.Compression() != 0)
        return false;
    // A surface over the bitmap's rows; a top-down bitmap walks its rows
    // with a negative stride from its last stored row.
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
    CDC source;
    source.AttachSurface(surface);
    if (targetRect.Width() == sourceRect.Width() && targetRect.Height() == sourceRect.Height())
        return target.m_pDC->BitBlt(targetRect.left, targetRect.top, targetRect.Width(), targetRect.Height(), &source,
                                    sourceRect.left, sourceRect.top, SRCCOPY);
    return target.m_pDC->StretchBlt(targetRect.left, targetRect.top, targetRect.Width(), targetRect.Height(), &source,
                                    sourceRect.left, sourceRect.top, sourceRect.Width(), sourceRect.Height(), SRCCOPY);
}
