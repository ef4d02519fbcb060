// TGA files: colour-mapped, true-colour and grey pictures, uncompressed or
// run-length coded, with any origin; written as 24-bit pictures from the
// top row. Run-length packets may run on into the next row (older writers
// do so) but never past the last pixel of the picture or the input left.
#include <cerrno>
#include <cstring>
#include <vector>

#include "imaging/ByteOrder.h"
#include "imaging/ImageCodecs.h"

namespace {

// The header is always 18 bytes. ParseTga reads its fields at fixed offsets 0 through 17 before
// looking at anything else.
constexpr size_t kHeaderBytes = 18;

struct TgaHeader {
    int width = 0;
    int height = 0;
    int depth = 0;         // bits per stored pixel
    int pixelBytes = 0;
    bool rle = false;
    bool mapped = false;
    bool grey = false;
    bool topFirst = false;
    bool rightToLeft = false;
    int mapFirst = 0;
    int mapLength = 0;
    int mapEntryBytes = 0;
    // mapOffset and dataOffset are byte offsets from the start of the whole file data, not from
    // the end of the header.
    size_t mapOffset = 0;
    size_t dataOffset = 0;
};

// Five bits per channel with blue in the low bits; the top bit is ignored. Each channel is widened
// by repeating its top bits, so 0x1F becomes 0xFF and 0x10 becomes 0x84.
void FiveBitsToBgr(unsigned v, BYTE* out)
{
    const unsigned b = v & 0x1F, g = (v >> 5) & 0x1F, r = (v >> 10) & 0x1F;
    out[0] = static_cast<BYTE>((b << 3) | (b >> 2));
    out[1] = static_cast<BYTE>((g << 3) | (g >> 2));
    out[2] = static_cast<BYTE>((r << 3) | (r >> 2));
}

// A colour of 2, 3 or 4 stored bytes as blue, green, red.
void ColourToBgr(const BYTE* p, int bytes, BYTE* out)
{
    // 3- and 4-byte colours are already stored as blue, green, red. A fourth byte is dropped.
    if (bytes == 2)
        FiveBitsToBgr(GetLE16(p), out);
    else
        std::memcpy(out, p, 3);
}

// The map type must be 0 or 1, and entry sizes are checked only when a non-empty map is present. A
// true-colour picture that has a map is accepted; its map is skipped through dataOffset.
int CheckMap(const BYTE* data, TgaHeader* h)
{
    const int mapType = data[1];
    if (mapType > 1)
        return CodecFail(kVicErrBadData, "the colour map type is unknown");
    h->mapFirst = GetLE16(data + 3);
    // With no map, mapLength stays 0, so dataOffset skips no map bytes.
    h->mapLength = mapType ? GetLE16(data + 5) : 0;
    const int entryBits = data[7];
    if (mapType && h->mapLength > 0) {
        if (entryBits != 15 && entryBits != 16 && entryBits != 24 && entryBits != 32)
            return CodecFail(kVicErrUnsupported, "the colour map's entry size is not read");
        // 15 and 16 bits give 2 bytes, 24 gives 3, and 32 gives 4.
        h->mapEntryBytes = (entryBits + 7) / 8;
    }
    if (h->mapped && (!mapType || h->mapLength == 0))
        return CodecFail(kVicErrBadData, "a colour-mapped picture has no colour map");
    return kVicOk;
}

int CheckDepth(TgaHeader* h)
{
    const int d = h->depth;
    if (h->mapped) {
        if (d != 8 && d != 16)
            return CodecFail(kVicErrUnsupported, "the colour index size is not read");
    } else if (h->grey) {
        if (d != 8 && d != 16)
            return CodecFail(kVicErrUnsupported, "the grey pixel size is not read");
    } else if (d != 15 && d != 16 && d != 24 && d != 32) {
        return CodecFail(kVicErrUnsupported, "the pixel size is not read");
    }
    // 15 bits rounds up to 2 bytes; 8, 16, 24 and 32 give 1, 2, 3 and 4.
    h->pixelBytes = (d + 7) / 8;
    return kVicOk;
}

int ParseTga(const BYTE* data, size_t size, TgaHeader* h)
{
    if (size < kHeaderBytes)
        return CodecFail(kVicErrTruncated, "the file is too short for a TGA header");
    const int type = data[2];
    // Types 9, 10 and 11 are the run-length forms of 1, 2 and 3. Type 0 has no picture, so it is
    // bad data, while other types are only unsupported.
    if (type != 1 && type != 2 && type != 3 && type != 9 && type != 10 && type != 11)
        return CodecFail(type == 0 ? kVicErrBadData : kVicErrUnsupported, "the TGA image type is not read");
    h->rle = type >= 9;
    h->mapped = type == 1 || type == 9;
    h->grey = type == 3 || type == 11;
    if (const int code = CheckMap(data, h); code != kVicOk)
        return code;
    h->width = GetLE16(data + 12);
    h->height = GetLE16(data + 14);
    h->depth = data[16];
    h->topFirst = (data[17] & 0x20) != 0;
    h->rightToLeft = (data[17] & 0x10) != 0;
    if (h->width < 1 || h->height < 1)
        return CodecFail(kVicErrBadData, "the picture has no pixels");
    if (!IsImageSizeAllowed(h->width, h->height))
        return CodecFail(kVicErrTooLarge, "the picture is larger than 20000 x 20000 or 400 megapixels");
    if (const int code = CheckDepth(h); code != kVicOk)
        return code;
    // data[0] is the length of the ID field that lies between the header and the colour map.
    h->mapOffset = kHeaderBytes + data[0];
    h->dataOffset = h->mapOffset + static_cast<size_t>(h->mapLength) * h->mapEntryBytes;
    if (h->dataOffset > size)
        return CodecFail(kVicErrTruncated, "the colour map is cut short");
    const std::uint64_t pixels = static_cast<std::uint64_t>(h->width) * h->height;
    const std::uint64_t left = size - h->dataOffset;
    // A run-length packet of at least 1 + pixel bytes covers at most 128 pixels.
    const std::uint64_t needed =
        h->rle ? (pixels + 127) / 128 * (1 + static_cast<std::uint64_t>(h->pixelBytes)) : pixels * h->pixelBytes;
    // For uncompressed data this is the exact byte count, so the plain loop in TgaLoad never reads
    // past the input. For run-length data it is only a lower bound: 1000 pixels at 3 bytes need at
    // least 8 packets of 4 bytes, 32 bytes. DecodeRle still checks each packet.
    if (left < needed)
        return CodecFail(kVicErrTruncated, "the pixels are cut short");
    return kVicOk;
}

// Turns the stored pixels, in file order, into the picture's rows.
class TgaPixelSink {
public:
    // ParseTga must already have succeeded. The map is turned into BGR triples once here, and its
    // bytes lie within the input because ParseTga checked dataOffset against size.
    TgaPixelSink(const TgaHeader& h, const BYTE* data, const DibSurface& target) : m_H(h), m_Target(target)
    {
        if (h.mapped) {
            m_Map.resize(static_cast<size_t>(h.mapLength) * 3);
            for (int i = 0; i < h.mapLength; ++i)
                ColourToBgr(data + h.mapOffset + static_cast<size_t>(i) * h.mapEntryBytes, h.mapEntryBytes,
                            &m_Map[static_cast<size_t>(i) * 3]);
        }
    }

    std::uint64_t Total() const { return static_cast<std::uint64_t>(m_H.width) * m_H.height; }

    // Writes the pixel stored at p as the index-th pixel of the file.
    bool Put(std::uint64_t index, const BYTE* p)
    {
        const int x = static_cast<int>(index % m_H.width);
        const int y = static_cast<int>(index / m_H.width);
        // The index counts pixels in file order. When the top-first bit is clear, the file's first
        // row goes to target row height - 1, and the right-to-left bit mirrors x.
        BYTE* out = m_Target.Row(m_H.topFirst ? y : m_H.height - 1 - y) + 3 * (m_H.rightToLeft ? m_H.width - 1 - x : x);
        if (m_H.mapped) {
            // Stored indices count from mapFirst. With mapFirst 16, a stored 20 picks entry 4, and
            // a stored 10 gives -4, which is refused.
            const long i = static_cast<long>(m_H.depth == 8 ? p[0] : GetLE16(p)) - m_H.mapFirst;
            if (i < 0 || i >= m_H.mapLength)
                return false;
            std::memcpy(out, &m_Map[static_cast<size_t>(i) * 3], 3);
        } else if (m_H.grey) {
            out[0] = out[1] = out[2] = p[0];
        } else {
            ColourToBgr(p, m_H.pixelBytes, out);
        }
        return true;
    }

private:
    const TgaHeader& m_H;
    DibSurface m_Target;
    std::vector<BYTE> m_Map;
};

int IndexOutOfRange() { return CodecFail(kVicErrBadData, "a pixel names a colour beyond the colour map"); }

// In each packet byte, the low seven bits give the pixel count minus one and the top bit marks a
// run. So 0x83 repeats one pixel four times, and 0x02 is followed by three stored pixels.
int DecodeRle(const TgaHeader& h, const BYTE* in, size_t size, TgaPixelSink& sink)
{
    const std::uint64_t total = sink.Total();
    const size_t pb = static_cast<size_t>(h.pixelBytes);
    std::uint64_t done = 0;
    size_t pos = 0;
    while (done < total) {
        if (pos >= size)
            return CodecFail(kVicErrTruncated, "the run-length data is cut short");
        const BYTE packet = in[pos++];
        const std::uint64_t count = (packet & 0x7F) + 1u;
        // done counts pixels over the whole picture, so a packet may cross rows but never pass the
        // last pixel.
        if (count > total - done)
            return CodecFail(kVicErrBadData, "a run-length packet goes past the end of the picture");
        const bool run = (packet & 0x80) != 0;
        const size_t bytes = run ? pb : pb * count;
        // pos <= size holds here, so the subtraction cannot wrap. A run needs one pixel's bytes
        // and a raw packet needs count pixels' bytes.
        if (size - pos < bytes)
            return CodecFail(kVicErrTruncated, "the run-length data is cut short");
        for (std::uint64_t k = 0; k < count; ++k)
            if (!sink.Put(done + k, in + pos + (run ? 0 : k * pb)))
                return IndexOutOfRange();
        done += count;
        pos += bytes;
    }
    return kVicOk;
}

void WriteTgaHeader(BYTE* header, const DibSurface& image, bool rle)
{
    std::memset(header, 0, kHeaderBytes);
    // The header has no ID and no map. Type 10 or 2 is chosen by rle, the depth is 24, and 0x20
    // marks the first stored row as the top one, which is why TgaSave writes Row(0) first.
    header[2] = rle ? 10 : 2;
    PutLE16(header + 12, static_cast<unsigned>(image.width));
    PutLE16(header + 14, static_cast<unsigned>(image.height));
    header[16] = 24;
    header[17] = 0x20;
}

// Length of the run of equal pixels starting at x (at most 128).
int RunLength(const BYTE* row, int x, int width)
{
    // The result is at least 1 and at most 128, the most pixels one packet can hold.
    int n = 1;
    while (x + n < width && n < 128 && std::memcmp(row + 3 * x, row + 3 * (x + n), 3) == 0)
        ++n;
    return n;
}

// Packets never cross a row: runs of two or more equal pixels, raw packets between.
void EncodeRleRow(const BYTE* row, int width, std::vector<BYTE>& out)
{
    int x = 0;
    while (x < width) {
        const int run = RunLength(row, x, width);
        if (run >= 2) {
            out.push_back(static_cast<BYTE>(0x80 | (run - 1)));
            out.insert(out.end(), row + 3 * x, row + 3 * x + 3);
            x += run;
            continue;
        }
        int raw = 1;
        // A raw packet grows until the next pixel would start a run of two. For the row A B C C
        // this gives raw 0x01 holding A and B, then run 0x81 holding C.
        while (x + raw < width && raw < 128 && RunLength(row, x + raw, width) < 2)
            ++raw;
        out.push_back(static_cast<BYTE>(raw - 1));
        out.insert(out.end(), row + 3 * x, row + 3 * (x + raw));
        x += raw;
    }
}

}  // namespace

int TgaInfo(const BYTE* data, size_t size, VicInfo* info)
{
    TgaHeader h;
    if (const int code = ParseTga(data, size, &h); code != kVicOk)
        return code;
    *info = VicInfo{h.width, h.height, h.depth};
    return kVicOk;
}

int TgaLoad(const BYTE* data, size_t size, VicImage* image)
{
    TgaHeader h;
    if (const int code = ParseTga(data, size, &h); code != kVicOk)
        return code;
    // The image must already be sized to the header's width and height, for example from TgaInfo.
    if (image->Width() != h.width || image->Height() != h.height)
        return kVicErrBadArgument;
    TgaPixelSink sink(h, data, image->Surface());
    const BYTE* in = data + h.dataOffset;
    if (h.rle)
        return DecodeRle(h, in, size - h.dataOffset, sink);
    const std::uint64_t total = sink.Total();
    for (std::uint64_t i = 0; i < total; ++i)
        if (!sink.Put(i, in + i * static_cast<size_t>(h.pixelBytes)))
            return IndexOutOfRange();
    return kVicOk;
}

// A write failure after the header leaves the rows written so far in the file.
int TgaSave(FILE* file, const DibSurface& image, bool rle)
{
    if (!image.IsValid())
        return kVicErrBadArgument;
    BYTE header[kHeaderBytes];
    WriteTgaHeader(header, image, rle);
    if (!CodecWrite(file, header, sizeof header))
        return CodecWriteFailure();
    std::vector<BYTE> packed;
    for (int y = 0; y < image.height; ++y) {
        const BYTE* row = image.Row(y);
        size_t bytes = static_cast<size_t>(image.width) * 3;
        if (rle) {
            packed.clear();
            EncodeRleRow(row, image.width, packed);
            row = packed.data();
            bytes = packed.size();
        }
        if (!CodecWrite(file, row, bytes))
            return CodecWriteFailure();
    }
    return kVicOk;
}
