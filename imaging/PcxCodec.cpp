// PCX files: 1, 2 and 4 bits in one plane or 1 bit in up to four planes
// (header palette), 8 bits (the 256-colour palette at the end, grey when
// it is missing) and 24 or 32 bits in three or four planes; run-length
// coded or plain. Written as 8-bit pictures with their palette. A run may
// run on into the next scan line (some writers do so), never past the last
// line or the input left.
#include <cerrno>
#include <cstring>
#include <vector>

#include "imaging/ByteOrder.h"
#include "imaging/ImageCodecs.h"

namespace {

// Size of the fixed PCX header; scan-line data starts right after it.
constexpr size_t kHeaderBytes = 128;
// 256 red, green, blue triples, preceded in the file by a 0x0C marker byte.
constexpr size_t kPaletteBytes = 768;

struct PcxHeader {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    int planes = 0;
    size_t bytesPerLine = 0;  // per plane
    bool rle = true;
    // Bytes of one scan line over all planes, e.g. 3 planes of 640 bytes give 1920.
    size_t LineBytes() const { return bytesPerLine * static_cast<size_t>(planes); }
    // Red, green, blue (and alpha) planes of 8 bits; every other layout
    // holds palette indices.
    bool IsTrueColour() const { return bitsPerPixel == 8 && planes >= 3; }
};

// Exactly the layouts that ReadPalette and ConvertLine handle: 1 bit in 1 to 4 planes, 2 or 4 bits
// in one plane, 8 bits in 1, 3 or 4 planes.
bool IsSupportedLayout(int bits, int planes)
{
    if (bits == 1)
        return planes >= 1 && planes <= 4;
    if (bits == 2 || bits == 4)
        return planes == 1;
    return bits == 8 && (planes == 1 || planes == 3 || planes == 4);
}

// Fills h and refuses what later steps could not read: byte 0 must be 0x0A, the encoding byte 0
// (plain) or 1 (coded), the window non-empty and of allowed size, the layout supported.
int ParsePcx(const BYTE* data, size_t size, PcxHeader* h)
{
    if (size < kHeaderBytes)
        return CodecFail(kVicErrTruncated, "the file is too short for a PCX header");
    if (data[0] != 0x0A || data[2] > 1)
        return CodecFail(kVicErrBadData, "the file is not a PCX file");
    h->rle = data[2] == 1;
    h->bitsPerPixel = data[3];
    h->planes = data[65];
    const int xMin = GetLE16(data + 4), yMin = GetLE16(data + 6);
    const int xMax = GetLE16(data + 8), yMax = GetLE16(data + 10);
    if (xMax < xMin || yMax < yMin)
        return CodecFail(kVicErrBadData, "the picture has no pixels");
    // Both corners are inclusive, so xMin 0 and xMax 639 give 640.
    h->width = xMax - xMin + 1;
    h->height = yMax - yMin + 1;
    if (!IsImageSizeAllowed(h->width, h->height))
        return CodecFail(kVicErrTooLarge, "the picture is larger than 20000 x 20000 or 400 megapixels");
    if (!IsSupportedLayout(h->bitsPerPixel, h->planes))
        return CodecFail(kVicErrUnsupported, "the PCX pixel layout is not read");
    h->bytesPerLine = GetLE16(data + 66);
    // Each plane's line must hold width pixels, e.g. 641 pixels at 1 bit need 81 bytes.
    if (h->bytesPerLine < (static_cast<size_t>(h->width) * h->bitsPerPixel + 7) / 8)
        return CodecFail(kVicErrBadData, "the scan lines are shorter than the picture");
    // A run of two bytes gives at most 63 bytes of a scan line.
    const std::uint64_t total = static_cast<std::uint64_t>(h->LineBytes()) * h->height;
    // The least input the lines could take: all of it when plain, a 32nd when coded. For example,
    // 1920-byte lines over 480 rows need at least 28800 bytes coded.
    if (size - kHeaderBytes < (h->rle ? total / 32 : total))
        return CodecFail(kVicErrTruncated, "the scan lines are cut short");
    return kVicOk;
}

// Blue, green, red of up to 256 colours.
struct PcxPalette {
    // Zeroed, so any index without a colour reads as black.
    BYTE bgr[256][3] = {};
};

PcxPalette ReadPalette(const PcxHeader& h, const BYTE* data, size_t size)
{
    PcxPalette palette;
    const BYTE* rgb = nullptr;
    int entries = 0;
    // An 8-bit single plane uses the trailing palette when 0x0C sits just before the last 768
    // bytes, and a grey ramp otherwise. One bit in one plane is black and white; other indexed
    // layouts take 16 colours at header offset 16.
    if (h.bitsPerPixel == 8 && h.planes == 1) {
        if (size >= kHeaderBytes + kPaletteBytes + 1 && data[size - kPaletteBytes - 1] == 0x0C) {
            rgb = data + size - kPaletteBytes;
            entries = 256;
        } else {
            for (int i = 0; i < 256; ++i)
                palette.bgr[i][0] = palette.bgr[i][1] = palette.bgr[i][2] = static_cast<BYTE>(i);
        }
    } else if (h.bitsPerPixel == 1 && h.planes == 1) {
        std::memset(palette.bgr[1], 255, 3);
    } else if (!h.IsTrueColour()) {
        rgb = data + 16;
        entries = 16;
    }
    for (int i = 0; i < entries; ++i) {
        // The file holds red, green, blue; they are stored reversed to match the blue, green, red
        // pixels ConvertLine writes.
        palette.bgr[i][0] = rgb[3 * i + 2];
        palette.bgr[i][1] = rgb[3 * i + 1];
        palette.bgr[i][2] = rgb[3 * i];
    }
    return palette;
}

// The run-length stream, one scan line at a time.
class PcxLineReader {
public:
    PcxLineReader(const BYTE* in, size_t size, bool rle) : m_In(in), m_Size(size), m_bRle(rle) {}

    // Fills exactly bytes bytes; a run still owed at the line's end stays in m_Pending and begins
    // the next line, which is how runs cross lines.
    int Next(BYTE* line, size_t bytes)
    {
        size_t filled = 0;
        while (filled < bytes) {
            if (m_Pending > 0) {
                const size_t n = std::min(m_Pending, bytes - filled);
                std::memset(line + filled, m_Value, n);
                filled += n;
                m_Pending -= n;
                continue;
            }
            if (m_Pos >= m_Size)
                return CodecFail(kVicErrTruncated, "the scan lines are cut short");
            const BYTE b = m_In[m_Pos++];
            // In coded data, a byte with both top bits set gives a count in its low six bits
            // followed by the value to repeat, e.g. 0xC5 0x20 gives five 0x20 bytes. A count of
            // zero adds nothing.
            if (m_bRle && (b & 0xC0) == 0xC0) {
                if (m_Pos >= m_Size)
                    return CodecFail(kVicErrTruncated, "the scan lines are cut short");
                m_Value = m_In[m_Pos++];
                m_Pending = b & 0x3F;
            } else {
                line[filled++] = b;
            }
        }
        return kVicOk;
    }

private:
    const BYTE* m_In;
    size_t m_Size;
    bool m_bRle;
    size_t m_Pos = 0;
    // Repeats of m_Value still owed, carried from one call to the next.
    size_t m_Pending = 0;
    BYTE m_Value = 0;
};

void ConvertLine(const PcxHeader& h, const PcxPalette& palette, const BYTE* line, BYTE* out)
{
    const size_t bpl = h.bytesPerLine;
    for (int x = 0; x < h.width; ++x, out += 3) {
        if (h.IsTrueColour()) {
            // Planes come as red, green, blue, each bpl bytes long; a fourth plane is not read.
            out[0] = line[2 * bpl + x];
            out[1] = line[bpl + x];
            out[2] = line[x];
            continue;
        }
        unsigned index = 0;
        if (h.bitsPerPixel == 8) {
            index = line[x];
        } else if (h.bitsPerPixel == 1) {
            for (int p = 0; p < h.planes; ++p)
                index |= ((line[p * bpl + x / 8] >> (7 - x % 8)) & 1u) << p;
        } else {
            const int perByte = 8 / h.bitsPerPixel;
            // Pixels are packed from the high bits: at 2 bits, x % 4 == 0 shifts by 6 and x % 4 ==
            // 3 by 0.
            const int shift = 8 - h.bitsPerPixel * (1 + x % perByte);
            index = (line[x / perByte] >> shift) & ((1u << h.bitsPerPixel) - 1);
        }
        std::memcpy(out, palette.bgr[index], 3);
    }
}

std::uint16_t Le16(unsigned v) { return static_cast<std::uint16_t>(v); }

// Window 0..width-1 by 0..height-1, 72 dpi, 8 bits in one plane; the 16-colour area stays zero.
void WritePcxHeader(BYTE* header, const IndexedImage& image, size_t bytesPerLine)
{
    std::memset(header, 0, kHeaderBytes);
    header[0] = 0x0A;
    header[1] = 5;  // version with a 256-colour palette
    header[2] = 1;  // run-length coded
    header[3] = 8;
    PutLE16(header + 8, Le16(static_cast<unsigned>(image.width - 1)));
    PutLE16(header + 10, Le16(static_cast<unsigned>(image.height - 1)));
    PutLE16(header + 12, 72);
    PutLE16(header + 14, 72);
    header[65] = 1;
    PutLE16(header + 66, Le16(static_cast<unsigned>(bytesPerLine)));
    PutLE16(header + 68, 1);  // colour palette
}

// Runs of at most 63 within the line; a single byte of 0xC0 or more is
// written as a run of one.
void EncodeLine(const BYTE* line, size_t bytes, std::vector<BYTE>& out)
{
    size_t x = 0;
    while (x < bytes) {
        size_t n = 1;
        // A run stops at 63, the most six bits hold, or at the line's end, so written runs never
        // cross lines.
        while (x + n < bytes && n < 63 && line[x + n] == line[x])
            ++n;
        // A lone byte below 0xC0 is written bare; one at 0xC0 or above would read as a count, so
        // it gets a count of one (0xC1).
        if (n > 1 || line[x] >= 0xC0)
            out.push_back(static_cast<BYTE>(0xC0 | n));
        out.push_back(line[x]);
        x += n;
    }
}

}  // namespace

int PcxInfo(const BYTE* data, size_t size, VicInfo* info)
{
    PcxHeader h;
    if (const int code = ParsePcx(data, size, &h); code != kVicOk)
        return code;
    *info = VicInfo{h.width, h.height, h.bitsPerPixel * h.planes};
    return kVicOk;
}

int PcxLoad(const BYTE* data, size_t size, VicImage* image)
{
    PcxHeader h;
    if (const int code = ParsePcx(data, size, &h); code != kVicOk)
        return code;
    // The target must already have the file's size; the header is parsed again here, so loading
    // needs no earlier PcxInfo call.
    if (image->Width() != h.width || image->Height() != h.height)
        return kVicErrBadArgument;
    const PcxPalette palette = ReadPalette(h, data, size);
    // One buffer holds all planes of a line and is reused for every row.
    std::vector<BYTE> line(h.LineBytes());
    PcxLineReader reader(data + kHeaderBytes, size - kHeaderBytes, h.rle);
    for (int y = 0; y < h.height; ++y) {
        if (const int code = reader.Next(line.data(), line.size()); code != kVicOk)
            return code;
        ConvertLine(h, palette, line.data(), image->Row(y));
    }
    return kVicOk;
}

int PcxSave(FILE* file, const IndexedImage& image)
{
    // Width and height minus one go into 16-bit header fields, so larger sizes are refused.
    if (image.width < 1 || image.height < 1 || image.width > 0xFFFF || image.height > 0xFFFF ||
        image.pixels.size() != static_cast<size_t>(image.width) * image.height)
        return kVicErrBadArgument;
    const size_t bytesPerLine = (static_cast<size_t>(image.width) + 1) / 2 * 2;  // even, as the format asks
    BYTE header[kHeaderBytes];
    WritePcxHeader(header, image, bytesPerLine);
    if (!CodecWrite(file, header, sizeof header))
        return CodecWriteFailure();
    // Filled with 0 once; memcpy writes only width bytes, so the padding byte of an odd width
    // stays 0 on every row, e.g. width 641 in 642 bytes.
    std::vector<BYTE> line(bytesPerLine, 0);
    std::vector<BYTE> packed;
    for (int y = 0; y < image.height; ++y) {
        std::memcpy(line.data(), &image.pixels[static_cast<size_t>(y) * image.width], static_cast<size_t>(image.width));
        packed.clear();
        EncodeLine(line.data(), line.size(), packed);
        if (!CodecWrite(file, packed.data(), packed.size()))
            return CodecWriteFailure();
    }
    // Marker first, then the colours; it follows the last line, where ReadPalette looks for it.
    BYTE palette[1 + kPaletteBytes] = {0x0C};
    for (int i = 0; i < 256; ++i) {
        palette[1 + 3 * i] = image.palette[i].rgbRed;
        palette[2 + 3 * i] = image.palette[i].rgbGreen;
        palette[3 + 3 * i] = image.palette[i].rgbBlue;
    }
    if (!CodecWrite(file, palette, sizeof palette))
        return CodecWriteFailure();
    return kVicOk;
}
