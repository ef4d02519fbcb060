/*
 * Builds small image files in memory in BMP, TGA, PCX, PNG and JPEG forms, writes each to a
 * temporary folder, opens it through the CDADC path constructor, and checks the resulting size,
 * pixels and message boxes. Most cases encode one 3 x 2 picture, so a single table, kExpected3x2,
 * checks them all through ExpectPicture. The PNG and JPEG makers call libpng and libjpeg directly,
 * while the BMP, TGA and PCX header makers come from the support headers. Broken and forged files
 * must each give exactly one box naming the file and a reason, with an empty canvas and no pending
 * logger error. The packed-DIB functions are driven by a run-length bitmap.
 */
#include <gtest/gtest.h>
#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

#include <cstdio>
#include <functional>
#include <vector>

#include "imaging/DADC.h"
#include "imaging/ImageFiles.h"
#include "imaging/PackedDib.h"
#include "support/ImageTestSupport.h"
#include "support/TestSupport.h"

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0), kBlue = RGB(0, 0, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0), kWhite = RGB(255, 255, 255);

// Palette entries blue, green, red, 0: red, green, blue.
const Bytes kPalette3{0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 0};

// The picture every 3 x 2 case below encodes: top row red, green, blue;
// bottom row blue, green, red.
const COLORREF kExpected3x2[2][3] = {{kRed, kGreen, kBlue}, {kBlue, kGreen, kRed}};

// Compares a 3 x 2 canvas with a table indexed [y][x], where row 0 is the top row as read back
// through GetPixelClamped.
void ExpectPicture(const CDADC& canvas, const COLORREF (*expected)[3], const std::string& name)
{
    // ASSERT_EQ returns only from this helper, so a wrong size skips the pixel loop but the
    // calling test still moves on to its next case. The name tags each failure with its case.
    ASSERT_EQ(canvas.GetSize(), SIZE(3, 2)) << name;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(canvas.GetPixelClamped(x, y), expected[y][x]) << name << " at " << x << "," << y;
}

// Joins the parts in order into one new buffer; an empty list gives an empty buffer.
Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Gives the three bytes of c in blue, green, red order, the order in which BMP and TGA store
// true-colour pixels.
Bytes Bgr(COLORREF c) { return {GetBValue(c), GetGValue(c), GetRValue(c)}; }

// A BMP with a header of another size: the header bytes given whole.
Bytes MakeBmpWithHeader(const Bytes& header, const Bytes& table, const Bytes& rows)
{
    Bytes b{'B', 'M'};
    // Pixel data starts after the 14-byte file header, the info header and the colour table: 14 +
    // 124 + 0 = 138 for v5.bmp, and 14 + 12 + 768 = 794 for core.bmp.
    const std::uint32_t offset = 14 + static_cast<std::uint32_t>(header.size() + table.size());
    // The file-size field is the offset plus the rows, 138 + 24 = 162 for v5.bmp.
    Put32(b, offset + static_cast<std::uint32_t>(rows.size()));
    // The two reserved 16-bit fields, written as one zero word.
    Put32(b, 0);
    Put32(b, offset);
    return Concat({b, header, table, rows});
}

// Writes the leading fields of an info header (size, width, height, one plane, bit count,
// compression) and pads with zeros to the stated size, so a size of 124 leaves every later field
// zero.
Bytes InfoHeader(int size, int width, int height, int bits, std::uint32_t compression)
{
    Bytes h;
    Put32(h, static_cast<std::uint32_t>(size));
    Put32(h, static_cast<std::uint32_t>(width));
    Put32(h, static_cast<std::uint32_t>(height));
    Put16(h, 1);
    Put16(h, static_cast<unsigned>(bits));
    Put32(h, compression);
    h.resize(static_cast<size_t>(size), 0);
    return h;
}

// A PNG writer whose bytes go to out.
png_structp StartPngInMemory(Bytes* out, png_infop* info)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    *info = png_create_info_struct(png);
    // The capture-free lambda converts to the plain function pointer libpng expects and appends
    // each block libpng emits to the Bytes given as the io pointer; the flush callback is left
    // null.
    png_set_write_fn(
        png, out,
        [](png_structp p, png_bytep data, size_t n) {
            auto* b = static_cast<Bytes*>(png_get_io_ptr(p));
            b->insert(b->end(), data, data + n);
        },
        nullptr);
    return png;
}

// Selects one PNG encoding of the same picture: colour type and bit depth as libpng constants,
// plus Adam7 interlacing or none.
struct PngForm {
    int colourType;
    int bitDepth;
    bool interlaced;
};

// The 3 x 2 picture in one of PNG's forms.
Bytes MakePng(const PngForm& form)
{
    Bytes out;
    png_infop info = nullptr;
    png_structp png = StartPngInMemory(&out, &info);
    png_set_IHDR(png, info, 3, 2, form.bitDepth, form.colourType,
                 form.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // Palette order matches the index chosen below: red 0, green 1, blue 2.
    const png_color palette[3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    if (form.colourType == PNG_COLOR_TYPE_PALETTE)
        png_set_PLTE(png, info, palette, 3);
    png_write_info(png, info);
    // Palette and grey forms carry one sample per pixel, RGB three and RGBA four.
    const int channels = form.colourType == PNG_COLOR_TYPE_RGB_ALPHA ? 4 : (form.colourType == PNG_COLOR_TYPE_RGB ? 3 : 1);
    // For 16-bit forms each sample is written as two equal bytes, so 255 becomes 0xFFFF and 0
    // stays 0; the calls here pass depths of 8 or 16.
    const int sampleBytes = form.bitDepth / 8;
    std::vector<Bytes> rows(2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            const COLORREF c = kExpected3x2[y][x];
            // Any colour that is neither red nor green counts as blue, which holds for the three
            // colours in kExpected3x2.
            const int index = c == kRed ? 0 : (c == kGreen ? 1 : 2);
            // The fourth sample, 128, is the alpha for RGBA; the expected colours are still the
            // plain ones, so the check must not depend on it.
            const BYTE samples[4] = {GetRValue(c), GetGValue(c), GetBValue(c), 128};
            for (int k = 0; k < channels; ++k) {
                // One-sample forms store the palette index, or index * 100 for grey, so green
                // becomes grey 100, the value OneBitPcxAndGreyPictures checks at (1,0).
                const BYTE v = channels == 3 || channels == 4 ? samples[k]
                               : static_cast<BYTE>(form.colourType == PNG_COLOR_TYPE_PALETTE ? index : index * 100);
                for (int s = 0; s < sampleBytes; ++s)
                    rows[static_cast<size_t>(y)].push_back(v);
            }
        }
    }
    // libpng takes one pointer per row, and the row buffers must stay alive through
    // png_write_image.
    std::vector<png_bytep> pointers{rows[0].data(), rows[1].data()};
    png_write_image(png, pointers.data());
    png_write_end(png, info);
    // Frees both the write struct and the info struct once the stream is finished.
    png_destroy_write_struct(&png, &info);
    return out;
}

Bytes MakeGreyJpeg()
{
    // jpeg_mem_dest allocates the output buffer and sets size when compression ends; the caller
    // frees it, here after the bytes are copied out.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_compress_struct cinfo;
    jpeg_error_mgr err;
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = 16;
    cinfo.image_height = 8;
    cinfo.input_components = 1;
    cinfo.in_color_space = JCS_GRAYSCALE;
    // Defaults are set after the input colour space because jpeg_set_defaults reads it.
    jpeg_set_defaults(&cinfo);
    // JPEG is lossy even at quality 100, which is why the checks on this picture allow a margin of
    // 3.
    jpeg_set_quality(&cinfo, 100, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    BYTE row[16];
    // Rows 0 to 3 are grey 60 and rows 4 to 7 are grey 200, giving one sharp edge across the
    // middle of the single 8-row block.
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 16; ++x)
            row[x] = static_cast<BYTE>(y < 4 ? 60 : 200);
        JSAMPROW p = row;
        jpeg_write_scanlines(&cinfo, &p, 1);
    }
    jpeg_finish_compress(&cinfo);
    Bytes out(buffer, buffer + size);
    jpeg_destroy_compress(&cinfo);
    std::free(buffer);
    return out;
}

// Pairs a file name with a maker for its bytes; the test writes the bytes under that name.
struct ReaderCase {
    const char* name;  // its extension picks the reader
    std::function<Bytes()> make;
};

}  // namespace

TEST(ImageReaders, EveryVariantOfEachFormatGivesThePicture)
{
    MessageRecorder boxes;
    TempDir dir;
    // Each 3-pixel row is 9 bytes plus 3 zero bytes, which pads it to 12, a multiple of four. With
    // a positive height BMP rows run from the bottom, so the bottom row comes first.
    const Bytes bgrRows = Concat({Bgr(kBlue), Bgr(kGreen), Bgr(kRed), {0, 0, 0},    // bottom row first
                                  Bgr(kRed), Bgr(kGreen), Bgr(kBlue), {0, 0, 0}});
    // A negative height, as in bmp8topdown, stores rows from the top. The rle8, rle4 and bit-field
    // cases pass 1, 2 and 3, the BMP compression codes. A TGA packet header uses its high bit for
    // a run and its low seven bits for the count less one, so in rle.tga the pixels add up as 2 +
    // 2 + 1 + 1 = 6.
    const std::vector<ReaderCase> cases{
        {"bmp24.bmp", [&] { return MakeBmp(3, 2, 24, 0, {}, bgrRows); }},
        {"bmp1.bmp",
         [] {
             // Two colours only: entries 0 red, 1 blue; greens come out as red.
             return MakeBmp(3, 2, 8, 0, kPalette3, {2, 1, 0, 0, 0, 1, 2, 0});
         }},
        {"bmp4.bmp", [] { return MakeBmp(3, 2, 4, 0, kPalette3, {0x21, 0x00, 0, 0, 0x01, 0x20, 0, 0}, 3); }},
        {"bmp8topdown.bmp", [] { return MakeBmp(3, -2, 8, 0, kPalette3, {0, 1, 2, 0, 2, 1, 0, 0}, 3); }},
        {"rle8.bmp",
         [] {
             // Bottom row literally, the top row in runs, then the end of the bitmap.
             return MakeBmp(3, 2, 8, 1, kPalette3, {0, 3, 2, 1, 0, 0, 0, 0, 1, 0, 1, 1, 1, 2, 0, 0, 0, 1}, 3);
         }},
        {"rle4.bmp", [] { return MakeBmp(3, 2, 4, 2, kPalette3, {0, 3, 0x21, 0x00, 0, 0, 0, 3, 0x01, 0x20, 0, 1}, 3); }},
        {"bmp16.bmp",
         [] {
             // 5-5-5: red 0x7C00, green 0x03E0, blue 0x001F.
             Bytes rows;
             // 5-5-5 words for blue, green and red, then one zero word that pads the 6-byte row to
             // 8.
             for (unsigned v : {0x001Fu, 0x03E0u, 0x7C00u})
                 Put16(rows, v);
             Put16(rows, 0);
             for (unsigned v : {0x7C00u, 0x03E0u, 0x001Fu})
                 Put16(rows, v);
             Put16(rows, 0);
             return MakeBmp(3, 2, 16, 0, {}, rows);
         }},
        {"bmp565.bmp",
         [] {
             Bytes masks, rows;
             // With compression 3 these three 32-bit masks for red, green and blue sit where the
             // colour table would be; here they are 5-6-5, while 16-bit BMP without masks is
             // 5-5-5.
             for (std::uint32_t m : {0xF800u, 0x07E0u, 0x001Fu})
                 Put32(masks, m);
             // Each row is again three pixels followed by one zero word of padding.
             for (unsigned v : {0x001Fu, 0x07E0u, 0xF800u, 0u, 0xF800u, 0x07E0u, 0x001Fu, 0u})
                 Put16(rows, v);
             return MakeBmp(3, 2, 16, 3, masks, rows);
         }},
        {"bmp32.bmp",
         [] {
             Bytes rows;
             // 32-bit pixels are four bytes (blue, green, red, 0xFF), so the rows need no padding.
             for (COLORREF c : {kBlue, kGreen, kRed, kRed, kGreen, kBlue})
                 rows = Concat({rows, Bgr(c), {0xFF}});
             return MakeBmp(3, 2, 32, 0, {}, rows);
         }},
        {"v5.bmp", [&] { return MakeBmpWithHeader(InfoHeader(124, 3, 2, 24, 0), {}, bgrRows); }},
        {"core.bmp",
         [] {
             // A 12-byte core header: 16-bit width and height, one plane and 8 bits, with no
             // compression field.
             Bytes h;
             Put32(h, 12);
             Put16(h, 3);
             Put16(h, 2);
             Put16(h, 1);
             Put16(h, 8);
             const Bytes table{0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};  // 3-byte entries
             Bytes full = table;
             // The table is padded with black to 256 entries of 3 bytes, 768 bytes in all.
             full.resize(256 * 3, 0);
             return MakeBmpWithHeader(h, full, {2, 1, 0, 0, 0, 1, 2, 0});
         }},
        {"bottomleft.tga", [] {
             // An uncompressed 24-bit TGA whose first stored row is the bottom one: blue, green,
             // red.
             return Concat({MakeTgaHeader(2, 3, 2, 24, 0), Bgr(kBlue), Bgr(kGreen), Bgr(kRed), Bgr(kRed), Bgr(kGreen),
                            Bgr(kBlue)});
         }},
        {"rle.tga", [] {
             // Top first; the second packet runs on from the top row into the bottom one.
             return Concat({MakeTgaHeader(10, 3, 2, 24, 0x20), {0x01}, Bgr(kRed), Bgr(kGreen), {0x81}, Bgr(kBlue),
                            {0x00}, Bgr(kGreen), {0x00}, Bgr(kRed)});
         }},
        {"mapped.tga", [] {
             // Right to left, top first, colour map of 24-bit entries.
             return Concat({MakeTgaHeader(9, 3, 2, 8, 0x30, 3, 24), Bgr(kRed), Bgr(kGreen), Bgr(kBlue),
                            {0x02, 2, 1, 0, 0x02, 0, 1, 2}});  // each row stored right to left
         }},
        {"fivebits.tga", [] {
             // 16-bit TGA pixels in 5-5-5 order, top row first.
             Bytes b = MakeTgaHeader(2, 3, 2, 16, 0x20);
             for (unsigned v : {0x7C00u, 0x03E0u, 0x001Fu, 0x001Fu, 0x03E0u, 0x7C00u})
                 Put16(b, v);
             return b;
         }},
        {"planes.pcx", [] {
             // 8 bits in three planes: per line the reds, greens, blues, each 4 bytes.
             Bytes b = MakePcxHeader(3, 2, 8, 3, 4);
             // Each 4-byte plane line holds three pixels and one pad byte; the top row's red plane
             // is FF 00 00, its green plane 00 FF 00, and so on.
             const Bytes top{0xFF, 0, 0, 0, 0, 0xFF, 0, 0, 0, 0, 0xFF, 0};
             const Bytes bottom{0, 0, 0xFF, 0, 0, 0xFF, 0, 0, 0xFF, 0, 0, 0};
             for (const Bytes* line : {&top, &bottom})
                 for (BYTE v : *line) {
                     // PCX reads a byte with its top two bits set as a repeat count, so a literal
                     // 0xC0 or above goes out as a run of one: 0xC1, then the value.
                     if (v >= 0xC0)
                         b.push_back(0xC1);
                     b.push_back(v);
                 }
             return b;
         }},
        {"palette.png", [] { return MakePng({PNG_COLOR_TYPE_PALETTE, 8, false}); }},
        {"rgba16.png", [] { return MakePng({PNG_COLOR_TYPE_RGB_ALPHA, 16, false}); }},
        {"interlaced.png", [] { return MakePng({PNG_COLOR_TYPE_RGB, 8, true}); }},
    };
    // Every case is written under its own name, so its extension chooses the reader.
    for (const ReaderCase& c : cases) {
        const std::string path = dir.file(c.name);
        WriteBytes(path, c.make());
        // Reading through the constructor reports failure only by an invalid canvas and a box,
        // which the broken-file test relies on.
        CDADC canvas(path.c_str());
        if (std::string(c.name) == "bmp1.bmp") {
            const COLORREF twoColours[2][3] = {{kRed, kGreen, kBlue}, {kBlue, kGreen, kRed}};
            ExpectPicture(canvas, twoColours, c.name);
        } else {
            ExpectPicture(canvas, kExpected3x2, c.name);
        }
    }
    // gtest evaluates the streamed text only when the expectation fails, so front() is reached
    // only when a message exists.
    EXPECT_TRUE(boxes.messages.empty()) << boxes.messages.front().text;
}

TEST(ImageReaders, OneBitPcxAndGreyPictures)
{
    MessageRecorder boxes;
    TempDir dir;
    // Ten 1-bit pixels in one plane with two bytes per line: 0xAA 0x80 sets x = 0, 2, 4, 6 and 8,
    // and 0x55 0x40 sets the odd ones; the last six bits of each line are padding.
    Bytes mono = MakePcxHeader(10, 2, 1, 1, 2);
    for (BYTE v : {0xAA, 0x80, 0x55, 0x40})  // 1010101010 / 0101010101
        mono = Concat({mono, v >= 0xC0 ? Bytes{0xC1, v} : Bytes{v}});
    WriteBytes(dir.file("mono.pcx"), mono);
    CDADC pcx(dir.file("mono.pcx").c_str());
    ASSERT_EQ(pcx.GetSize(), SIZE(10, 2));
    for (int x = 0; x < 10; ++x) {
        // A set bit reads as white: in the top row x = 0 is set and reads white, while x = 1 is
        // clear and reads black.
        EXPECT_EQ(pcx.GetPixelClamped(x, 0), x % 2 ? kBlack : kWhite) << x;
        EXPECT_EQ(pcx.GetPixelClamped(x, 1), x % 2 ? kWhite : kBlack) << x;
    }

    // One bit in four planes: sixteen colours from the header's palette.
    Bytes ega = MakePcxHeader(3, 1, 1, 4, 2);
    // The header palette starts at byte 16 with 3 bytes per entry, so entry 5's red is byte 31 and
    // entry 10's blue is byte 48.
    ega[16 + 3 * 5] = 200;  // entry 5 red
    ega[16 + 3 * 10 + 2] = 90;  // entry 10 blue
    // Pixel 0 has index 5 (planes 0 and 2), pixel 1 index 10 (planes 1 and 3).
    for (BYTE v : {0x80, 0, 0x40, 0, 0x80, 0, 0x40, 0})
        ega.push_back(v);
    WriteBytes(dir.file("ega.pcx"), ega);
    CDADC sixteen(dir.file("ega.pcx").c_str());
    ASSERT_EQ(sixteen.GetSize(), SIZE(3, 1));
    EXPECT_EQ(sixteen.GetPixelClamped(0, 0), RGB(200, 0, 0));
    EXPECT_EQ(sixteen.GetPixelClamped(1, 0), RGB(0, 0, 90));
    // Pixel 2 is clear in every plane, so it is index 0, which the header leaves black.
    EXPECT_EQ(sixteen.GetPixelClamped(2, 0), RGB(0, 0, 0));

    // An 8-bit grey TGA stored top first, whose two pixel bytes should come back as equal red,
    // green and blue.
    WriteBytes(dir.file("grey.tga"), Concat({MakeTgaHeader(3, 2, 1, 8, 0x20), {10, 250}}));
    CDADC tga(dir.file("grey.tga").c_str());
    EXPECT_EQ(tga.GetPixelClamped(0, 0), RGB(10, 10, 10));
    EXPECT_EQ(tga.GetPixelClamped(1, 0), RGB(250, 250, 250));

    WriteBytes(dir.file("grey.png"), MakePng({PNG_COLOR_TYPE_GRAY, 8, false}));
    CDADC png(dir.file("grey.png").c_str());
    // Pixel (1,0) is green in the picture, which MakePng stores as grey 1 * 100 = 100.
    EXPECT_EQ(png.GetPixelClamped(1, 0), RGB(100, 100, 100));

    WriteBytes(dir.file("grey.jpg"), MakeGreyJpeg());
    CDADC jpg(dir.file("grey.jpg").c_str());
    ASSERT_EQ(jpg.GetSize(), SIZE(16, 8));
    // Row 1 lies in the grey-60 half and row 6 in the grey-200 half; a grey JPEG should read back
    // with equal channels.
    const COLORREF top = jpg.GetPixelClamped(5, 1), bottom = jpg.GetPixelClamped(5, 6);
    EXPECT_NEAR(GetRValue(top), 60, 3);
    EXPECT_EQ(GetRValue(top), GetBValue(top));
    EXPECT_NEAR(GetGValue(bottom), 200, 3);
    EXPECT_TRUE(boxes.messages.empty());
}

namespace {

// Writes only the PNG signature and an IHDR chunk (the given width, height 2, 8-bit RGB) with no
// image data, so the size has to be rejected from the header alone.
Bytes PngWithWidth(std::uint32_t width)
{
    Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (std::uint32_t v : {width, 2u})
        for (int shift = 24; shift >= 0; shift -= 8)
            png.push_back(static_cast<BYTE>(v >> shift));
    png.insert(png.end(), {8, 2, 0, 0, 0});
    // The CRC covers the chunk type and data: 12 skips the 8-byte signature and the 4-byte length,
    // and 17 is the 4 type bytes plus the 13 data bytes.
    const std::uint32_t crc = static_cast<std::uint32_t>(crc32(0, png.data() + 12, 17));
    for (int shift = 24; shift >= 0; shift -= 8)
        png.push_back(static_cast<BYTE>(crc >> shift));
    return png;
}

// A chunk: length, type, data and its CRC.
void PutChunk(Bytes& png, const char* type, const Bytes& data)
{
    // The length is the data size as a big-endian 32-bit value; the type and CRC are not counted
    // in it.
    for (int shift = 24; shift >= 0; shift -= 8)
        png.push_back(static_cast<BYTE>(data.size() >> shift));
    const size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    // The CRC starts at the type, not at the length, as PNG requires.
    const std::uint32_t crc = static_cast<std::uint32_t>(crc32(0, png.data() + start, static_cast<uInt>(png.size() - start)));
    for (int shift = 24; shift >= 0; shift -= 8)
        png.push_back(static_cast<BYTE>(crc >> shift));
}

// 69 bytes that claim an RGB picture of 20000 x 20000.
Bytes ForgedPng()
{
    // Signature 8, IHDR 12 + 13, IDAT 12 + 12 and IEND 12 add up to the 69 bytes.
    Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // 0x4E20 is 20000, written big-endian for both width and height; bit depth 8 and colour type 2
    // give RGB.
    PutChunk(png, "IHDR", {0, 0, 0x4E, 0x20, 0, 0, 0x4E, 0x20, 8, 2, 0, 0, 0});
    PutChunk(png, "IDAT", {0x78, 0x9C, 0x63, 0x60, 0x60, 0x60, 0, 0, 0, 4, 0, 1});
    PutChunk(png, "IEND", {});
    return png;
}

// A 1-bit palette PNG of one colour (10, 200, 30).
Bytes OneColourPng(int width, int height)
{
    Bytes out;
    png_infop info = nullptr;
    png_structp png = StartPngInMemory(&out, &info);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 1,
                 PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    const png_color palette[1] = {{10, 200, 30}};
    png_set_PLTE(png, info, palette, 1);
    png_write_info(png, info);
    // Each 1-bit row is (width + 7) / 8 bytes, 2500 for a width of 20000, all zero so every pixel
    // is palette entry 0.
    const Bytes row(static_cast<size_t>(width + 7) / 8, 0);
    for (int y = 0; y < height; ++y)
        png_write_row(png, row.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

// A small real JPEG whose frame header claims 20000 x 20000.
Bytes ForgedJpeg()
{
    Bytes jpeg = MakeGreyJpeg();
    // The bound i + 8 < size keeps all four writes inside the buffer. After the 0xFF 0xC0 marker a
    // baseline frame header holds a 2-byte length, a 1-byte precision, then height and width, each
    // big-endian.
    for (size_t i = 0; i + 8 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {
            jpeg[i + 5] = 0x4E;  // height
            jpeg[i + 6] = 0x20;
            jpeg[i + 7] = 0x4E;  // width
            jpeg[i + 8] = 0x20;
            break;
        }
    }
    return jpeg;
}

// Takes the bytes by value and keeps the first keep of them; a keep above the size would pad with
// zeros instead.
Bytes Cut(Bytes b, size_t keep)
{
    b.resize(keep);
    return b;
}

}  // namespace

TEST(ImageReaders, BrokenFilesGiveOneMessageWithTheReasonAndNoCanvas)
{
    MessageRecorder boxes;
    TempDir dir;
    const Bytes rows24(16, 0);
    const Bytes goodPng = MakePng({PNG_COLOR_TYPE_RGB, 8, false});
    // Writing a painted 64 x 64 canvas gives a real JPEG, so cut.jpg is the first half of a valid
    // file.
    CDADC big(SIZE(64, 64));
    PaintDistinct(big);
    ASSERT_TRUE(big.WriteImageFile(dir.file("big.jpg").c_str()));
    const std::string jpeg = ReadWholeFile(dir.file("big.jpg"));
    const struct {
        const char* name;
        Bytes bytes;
        const char* reason;  // what the one box says after the file's name
    } cases[] = {
        {"header.bmp", {'B', 'M', 1, 2, 3, 4, 5, 6, 7, 8}, "the file is too short for a bitmap"},
        {"huge.bmp", MakeBmp(30000, 2, 24, 0, {}, rows24), "larger than 20000 x 20000"},
        {"zero.bmp", MakeBmp(0, 2, 24, 0, {}, rows24), "the bitmap has no pixels"},
        {"rows.bmp", Cut(MakeBmp(3, 2, 24, 0, {}, rows24), 60), "the rows of the bitmap are cut short"},
        {"palette.bmp", MakeBmp(3, 2, 8, 0, kPalette3, {0, 1, 7, 0, 0, 0, 0, 0}, 3),
         "a pixel names a colour beyond the colour table"},
        {"bigtable.bmp", MakeBmp(3, 2, 8, 0, kPalette3, {0, 0, 0, 0, 0, 0, 0, 0}, 100000),
         "the colour table is larger than 256 entries"},
        {"overrun.bmp", MakeBmp(3, 2, 8, 1, kPalette3, {5, 1, 0, 1}, 3), "a run-length run goes past the end of its row"},
        {"literal.bmp", MakeBmp(3, 2, 8, 1, kPalette3, {0, 4, 1, 1, 1, 1, 0, 1}, 3),
         "a run-length run goes past the end of its row"},
        {"cut.bmp", MakeBmp(3, 2, 8, 1, kPalette3, {3, 1, 0, 0, 0, 3}, 3), "the run-length data is cut short"},
        {"jump.bmp", MakeBmp(3, 2, 8, 1, kPalette3, {0, 2, 200, 0, 0, 1}, 3), "a run-length jump leaves the picture"},
        // 68 bytes whose codes end at once cannot be a picture of 20000 x 20000.
        {"forged-rle.bmp", MakeBmp(20000, 20000, 8, 1, kPalette3, {0, 1}, 3),
         "the run-length data ends long before the picture it claims"},
        {"masks.bmp", MakeBmp(3, 2, 16, 3, {1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, rows24),
         "a bit-field mask is not a run of bits"},
        {"zeromasks.bmp", MakeBmp(3, 2, 16, 3, Bytes(12, 0), rows24), "the bit-field masks are all zero"},
        {"huge.tga", MakeTgaHeader(2, 30000, 2, 24, 0), "larger than 20000 x 20000"},
        {"short.tga", Concat({MakeTgaHeader(2, 3, 2, 24, 0), {1, 2, 3}}), "cut short"},
        {"index.tga", Concat({MakeTgaHeader(1, 2, 1, 8, 0, 2, 24), Bytes(6, 9), {0, 5}}), "colour"},
        {"overrun.tga", Concat({MakeTgaHeader(10, 3, 2, 24, 0), {0xFF, 1, 2, 3, 0, 0, 0}}), "run"},
        {"nomap.tga", MakeTgaHeader(1, 2, 1, 8, 0), "colour map"},
        {"lines.pcx", MakePcxHeader(100, 100, 8, 1, 100), "cut short"},
        {"narrow.pcx", Concat({MakePcxHeader(100, 1, 8, 1, 10), Bytes(200, 1)}), "line"},
        {"cut.pcx", Concat({MakePcxHeader(100, 2, 8, 3, 100), Bytes(20, 0xC3), Bytes(1, 0xFF)}), "cut short"},
        {"sign.png", {'P', 'N', 'G', 0, 0, 0, 0, 0, 0, 0}, "the file does not begin with the PNG signature"},
        {"cut.png", Cut(goodPng, goodPng.size() - 20), "the file is cut short"},
        {"huge.png", PngWithWidth(30000), "larger than 20000 x 20000"},
        {"forged.png", ForgedPng(), "the file holds far too little picture data for the size it claims"},
        {"cut.jpg", Bytes(jpeg.begin(), jpeg.begin() + static_cast<long>(jpeg.size() / 2)), "Premature end"},
        {"notjpeg.jpg", Bytes(60, 'x'), "the file does not begin like a JPEG file"},
        {"forged.jpg", ForgedJpeg(), "the file holds far too little picture data for the size it claims"},
        {"picture.gif", Bytes(60, 'x'), "files of this kind are not read"},
    };
    for (const auto& c : cases) {
        // Clearing the boxes and resetting the logger for each case keeps the count and the
        // pending-error check to that one file.
        boxes.messages.clear();
        gLogger.Reset();
        const std::string path = dir.file(c.name);
        WriteBytes(path, c.bytes);
        CDADC canvas(path.c_str());
        EXPECT_FALSE(canvas.IsValid()) << c.name;
        EXPECT_EQ(canvas.GetSize(), SIZE(0, 0)) << c.name;
        // ASSERT stops the whole test at the first case with no box or with more than one, since
        // the [0] below needs exactly one.
        ASSERT_EQ(boxes.messages.size(), 1u) << c.name;
        const std::string& text = boxes.messages[0].text;
        // rfind with position 0 tests a prefix: the box must begin with this line, the path in
        // angle brackets and a colon, before the reason.
        EXPECT_EQ(text.rfind("Cannot read the image file\n<" + path + ">:\n", 0), 0u) << text;
        EXPECT_NE(text.find(c.reason), std::string::npos) << c.name << ": " << text;
        // A failed read must not also leave a pending error for a later ShowPendingError.
        EXPECT_FALSE(gLogger.HasPendingError()) << c.name;
    }
    boxes.messages.clear();
    // A missing file goes through LoadImageFile, which returns null and names the cause in its
    // box.
    EXPECT_EQ(LoadImageFile(dir.file("missing.png").c_str()), nullptr);
    EXPECT_TRUE(boxes.Saw(":\nthe file does not exist."));
}

TEST(ImageReaders, SmallFilesOfLargeLegalPicturesStillOpen)
{
    MessageRecorder boxes;
    TempDir dir;
    // A 3 x 2 run-length bitmap whose codes end at once: entry 0 everywhere.
    WriteBytes(dir.file("blank.bmp"), MakeBmp(3, 2, 8, 1, kPalette3, {0, 1}, 3));
    // Run-length data that ends at once is legal for a small picture: every pixel stays index 0,
    // red, where forged-rle.bmp is refused for claiming 20000 x 20000.
    CDADC blank(dir.file("blank.bmp").c_str());
    ASSERT_EQ(blank.GetSize(), SIZE(3, 2));
    EXPECT_EQ(blank.GetPixelClamped(2, 1), kRed);

    // One colour over the widest picture: a few kilobytes, 60 MB as a canvas,
    // its data packed as tightly as the compression goes.
    const Bytes png = OneColourPng(20000, 1000);
    EXPECT_LT(png.size(), 5000u);
    WriteBytes(dir.file("plain.png"), png);
    CDADC plain(dir.file("plain.png").c_str());
    ASSERT_EQ(plain.GetSize(), SIZE(20000, 1000));
    // The far corner shows that every row was decoded, not only the first.
    EXPECT_EQ(plain.GetPixelClamped(19999, 999), RGB(10, 200, 30));
    EXPECT_TRUE(boxes.messages.empty());
}

TEST(ImageReaders, PackedBitmapsOfAnyDepthPaint)
{
    MessageRecorder boxes;
    TempDir dir;
    WriteBytes(dir.file("rle.bmp"),
               MakeBmp(3, 2, 8, 1, kPalette3, {0, 3, 2, 1, 0, 0, 0, 0, 1, 0, 1, 1, 1, 2, 0, 0, 0, 1}, 3));
    // ReadBmpFileToPackedDib reads from an open FILE and returns null when the data is not a
    // bitmap.
    FILE* file = std::fopen(dir.file("rle.bmp").c_str(), "rb");
    std::unique_ptr<PackedDib> dib = ReadBmpFileToPackedDib(file);
    std::fclose(file);
    ASSERT_TRUE(dib);
    EXPECT_EQ(dib->BitCount(), 8);
    // Three colours in the table, each a 4-byte entry, give the 12-byte palette size.
    EXPECT_EQ(GetPackedDibColorCount(*dib), 3);
    EXPECT_EQ(GetPackedDibPaletteSize(*dib), 12u);
    // The bits follow the 40-byte info header and the 12-byte palette, 52 bytes into the packed
    // data.
    EXPECT_EQ(FindPackedDibBits(*dib), dib->Data() + 40 + 12);
    EXPECT_EQ(GetDibSize(dib.get()), SIZE(3, 2));
    // The cache reader paints a compressed file of the right size too.
    CDADC canvas(SIZE(3, 2));
    // ReadCacheFile fills an existing canvas of matching size, and here it has to decode the RLE
    // data.
    ASSERT_TRUE(canvas.ReadCacheFile(dir.file("rle.bmp").c_str()));
    ExpectPicture(canvas, kExpected3x2, "cache");
    // Stretched to twice the width.
    CDADC wide(SIZE(6, 2));
    // Doubling the width maps each source column to two: destination x 4 comes from source x 2
    // (top row, blue), and x 1 from source x 0 (bottom row, blue).
    ASSERT_TRUE(PaintPackedDib(wide, RECT(0, 0, 6, 2), *dib, RECT(0, 0, 3, 2)));
    EXPECT_EQ(wide.GetPixelClamped(4, 0), kBlue);
    EXPECT_EQ(wide.GetPixelClamped(1, 1), kBlue);

    // Starts with XM rather than BM, so the reader rejects it.
    WriteBytes(dir.file("other.bmp"), {'X', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0});
    file = std::fopen(dir.file("other.bmp").c_str(), "rb");
    EXPECT_EQ(ReadBmpFileToPackedDib(file), nullptr);
    std::fclose(file);
    // A null DIB gives a zero size and the box checked below.
    EXPECT_EQ(GetDibSize(nullptr), SIZE(0, 0));
    EXPECT_TRUE(boxes.Saw("GetDibSize, bad DIB handle"));
}
