/*
 * Tests the CDADC canvas: its 24-bit bottom-up pixel layout, clamped pixel reads, the fill, copy
 * and selection constructors, scaling and thumbnails, BMP and TGA files, packed bitmaps with a
 * frame, fitting into a control, and the empty canvas left by impossible sizes. PaintPattern gives
 * each pixel its own colour and SamePixels compares two canvases pixel by pixel, so a shifted or
 * swapped copy shows as a mismatch. MessageRecorder collects the message boxes a call raises,
 * TempDir holds the files, and gLogger receives the logged errors that the tests look for.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "imaging/DADC.h"
#include "imaging/PackedDib.h"
#include "support/TestSupport.h"

namespace {

// Each pixel gets a colour of its own, so any misplaced copy shows.
void PaintPattern(CDADC& canvas)
{
    // Red grows with x, green with y and blue with x + y, so no two pixels of a small canvas share
    // a colour.
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            canvas.m_pDC->SetPixel(x, y, RGB(x * 7 + 1, y * 11 + 2, (x + y) * 3 + 3));
}

bool SamePixels(const CDADC& a, const CDADC& b)
{
    // Canvases of different sizes are unequal before any pixel is read.
    if (a.GetSize() != b.GetSize())
        return false;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.GetPixelClamped(x, y) != b.GetPixelClamped(x, y))
                return false;
    return true;
}

}  // namespace

// Each row holds three bytes per pixel, padded up to a multiple of four. Width 1 needs 3 bytes and
// pads to 4; width 5 needs 15 and pads to 16; width 100 needs exactly 300. The image size is the
// padded stride times the 3 rows.
TEST(Canvas, LayoutIsBottomUpBgrWithPaddedRows)
{
    const struct {
        int width;
        UINT stride;
    } cases[] = {{1, 4}, {4, 12}, {5, 16}, {100, 300}};
    for (const auto& c : cases) {
        CDADC canvas(SIZE(c.width, 3));
        EXPECT_EQ(canvas.m_iStride, c.stride) << c.width;
        EXPECT_EQ(canvas.m_iImageSize, 3 * c.stride);
    }
    CDADC canvas(SIZE(2, 3));
    canvas.m_pDC->SetPixel(1, 0, RGB(10, 20, 30));  // top row, second pixel
    // Rows are stored bottom-up, so in a 3-row canvas the top row (y = 0) begins at 2 * stride.
    // Pixel x = 1 begins 3 bytes into that row, and its bytes run blue, green, red.
    const BYTE* p = canvas.pBits + 2 * canvas.m_iStride + 3;
    EXPECT_EQ(p[0], 30);
    EXPECT_EQ(p[1], 20);
    EXPECT_EQ(p[2], 10);
    EXPECT_EQ(canvas.GetPixelClamped(1, 0), RGB(10, 20, 30));
    EXPECT_EQ(canvas.GetPixelClamped(0, 1), RGB(0, 0, 0));  // starts black
}

TEST(Canvas, ClampedReadsAndMeasures)
{
    CDADC canvas(SIZE(300, 400));
    canvas.m_pDC->SetPixel(0, 399, RGB(1, 2, 3));
    // Coordinates past an edge are pulled back to it: (-5, 410) reads pixel (0, 399).
    EXPECT_EQ(canvas.GetPixelClamped(-5, 400 + 10), RGB(1, 2, 3));
    // The diagonal of 300 x 400 is sqrt(300² + 400²) = 500.
    EXPECT_EQ(canvas.GetDiagonal(), 500);
    const struct {
        int width;
        int step;
    } steps[] = {{100, 1}, {101, 2}, {200, 2}, {201, 2}, {202, 3}, {250, 3}, {1000, 10}};
    for (const auto& s : steps)
        EXPECT_EQ(CDADC(SIZE(s.width, 1)).GetThumbnailStep(), s.step) << s.width;
}

TEST(Canvas, ColourConstructorCopyAndSelection)
{
    CDADC filled(4, 3, RGB(200, 100, 50));
    EXPECT_EQ(filled.GetPixelClamped(3, 2), RGB(200, 100, 50));

    CDADC original(SIZE(6, 5));
    PaintPattern(original);
    CDADC copy(original);
    EXPECT_TRUE(SamePixels(copy, original));

    // The right and bottom of the RECT are not included: (2,1)-(5,4) gives 3 x 3, whose corners
    // are source pixels (2,1) and (4,3).
    CDADC part(original, RECT(2, 1, 5, 4));
    ASSERT_EQ(part.GetSize(), SIZE(3, 3));
    EXPECT_EQ(part.GetPixelClamped(0, 0), original.GetPixelClamped(2, 1));
    EXPECT_EQ(part.GetPixelClamped(2, 2), original.GetPixelClamped(4, 3));
}

TEST(Canvas, SelectionIsClampedAndLogged)
{
    MessageRecorder boxes;
    TempDir dir;
    // The logger writes to a file in the temporary folder so that the test can read back what the
    // selection logged.
    gLogger.SetToFile(dir.file("log.txt").c_str(), true);
    CDADC original(SIZE(10, 8));
    PaintPattern(original);
    // Asking for the whole 10 x 8 canvas trims the selection to 9 x 7 and logs both the right and
    // the bottom edge as off limits.
    CDADC whole(original, RECT(0, 0, 10, 8));
    EXPECT_EQ(whole.GetSize(), SIZE(9, 7));
    const std::string log = ReadWholeFile(dir.file("log.txt"));
    EXPECT_NE(log.find("selection bottom off limits"), std::string::npos);
    EXPECT_NE(log.find("selection right off limits 10"), std::string::npos);

    // A negative left or top is moved to 0, so (-3,-2)-(4,4) covers 4 x 4 starting at source pixel
    // (0,0). The empty box list shows this is not reported.
    CDADC negative(original, RECT(-3, -2, 4, 4));
    EXPECT_EQ(negative.GetSize(), SIZE(4, 4));
    EXPECT_EQ(negative.GetPixelClamped(0, 0), original.GetPixelClamped(0, 0));
    EXPECT_TRUE(boxes.messages.empty());
}

TEST(Canvas, ScalingAndThumbnails)
{
    MessageRecorder boxes;
    CDADC square(SIZE(100, 100));
    // A factor of 0.001 on 100 x 100 still gives a 1 x 1 canvas, and a factor of -0.5 gives 50 x
    // 50, the same as 0.5.
    std::unique_ptr<CDADC> tiny(CreateScaledDADC(0.001, &square));
    ASSERT_TRUE(tiny);
    EXPECT_EQ(tiny->GetSize(), SIZE(1, 1));
    std::unique_ptr<CDADC> half(CreateScaledDADC(-0.5, &square));
    ASSERT_TRUE(half);
    EXPECT_EQ(half->GetSize(), SIZE(50, 50));

    CDADC big(SIZE(300, 300));
    std::unique_ptr<CDADC> thumb(CDADC::CreateThumbnailCDADC(&big, 100));
    ASSERT_TRUE(thumb);
    EXPECT_EQ(thumb->GetSize(), SIZE(100, 100));
    // A thumbnail brings the longer side to the limit and keeps the aspect: 150 x 300 becomes 50 x
    // 100.
    CDADC tall(SIZE(150, 300));
    thumb.reset(CDADC::CreateThumbnailCDADC(&tall, 100));
    EXPECT_EQ(thumb->GetSize(), SIZE(50, 100));

    // A null source and a NAN factor both return null and show a message box instead of producing
    // a canvas.
    EXPECT_EQ(CDADC::CreateThumbnailCDADC(nullptr, 100), nullptr);
    EXPECT_TRUE(boxes.Saw("CDADC::CreateThumbnailCDADC (NULL,100)"));
    EXPECT_EQ(CreateScaledDADC(NAN, &square), nullptr);
    EXPECT_TRUE(boxes.Saw("bad sizes"));
}

TEST(Canvas, ScalingSamplesPixelCentres)
{
    CDADC original(SIZE(4, 2));
    PaintPattern(original);
    // Doubling makes each source pixel a 2 x 2 block, so pixel (x, y) matches source (x/2, y/2).
    // Halving that result samples one pixel of each block and gives back the original exactly.
    std::unique_ptr<CDADC> twice(CreateScaledDADC(2, &original));
    ASSERT_TRUE(twice);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(twice->GetPixelClamped(x, y), original.GetPixelClamped(x / 2, y / 2)) << x << "," << y;
    std::unique_ptr<CDADC> back(CreateScaledDADC(0.5, twice.get()));
    EXPECT_TRUE(SamePixels(*back, original));
}

TEST(Canvas, BmpFilesAreWrittenExactlyAndReadBack)
{
    MessageRecorder boxes;
    TempDir dir;
    CDADC canvas(SIZE(3, 2));
    PaintPattern(canvas);
    const std::string path = dir.file("cache.TMP");
    ASSERT_TRUE(canvas.WriteBmpFile(path.c_str()));
    const std::string bytes = ReadWholeFile(path);
    // A 3 x 2 canvas has 9 bytes per row, padded to 12, so the pixels take 24 bytes. Adding the
    // 14-byte file header and the 40-byte info header gives 78. Byte 2 holds that file size, byte
    // 10 the pixel offset 54, and byte 14 the info header size 40.
    ASSERT_EQ(bytes.size(), 78u);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    EXPECT_EQ(static_cast<unsigned char>(bytes[2]), 78);
    EXPECT_EQ(static_cast<unsigned char>(bytes[10]), 54);
    EXPECT_EQ(static_cast<unsigned char>(bytes[14]), 40);

    CDADC same(SIZE(3, 2));
    ASSERT_TRUE(same.ReadCacheFile(path.c_str()));
    EXPECT_TRUE(SamePixels(same, canvas));

    CDADC wider(SIZE(4, 2));
    // Reading a cache file needs the canvas to have the file's size. The 4-wide canvas fails and
    // leaves a pending x-mismatch error.
    EXPECT_FALSE(wider.ReadCacheFile(path.c_str()));
    EXPECT_NE(gLogger.GetPendingError().find("RCBF:\nx mismatch 4 != 3"), std::string::npos);
    EXPECT_FALSE(wider.ReadCacheFile(dir.file("missing.TMP").c_str()));

    // A file opened through its extension reads the same picture.
    const std::string bmp = dir.file("picture.Bmp");
    // The extension is matched whatever its case: ".Bmp" writes a BMP, and the path constructor
    // reads it back.
    ASSERT_TRUE(canvas.WriteImageFile(bmp.c_str()));
    CDADC loaded(bmp.c_str());
    EXPECT_TRUE(SamePixels(loaded, canvas));
}

TEST(Canvas, BrokenOrUnwritableFilesFailCleanly)
{
    MessageRecorder boxes;
    TempDir dir;
    CDADC canvas(SIZE(3, 2));
    PaintPattern(canvas);
    const std::string good = dir.file("good.bmp");
    ASSERT_TRUE(canvas.WriteBmpFile(good.c_str()));
    const std::string goodBytes = ReadWholeFile(good);

    // Truncated and forged files read as nothing.
    const std::string truncated = dir.file("truncated.bmp");
    // The file is cut after 60 of its 78 bytes, so the headers are there but part of the pixel
    // rows is not.
    std::ofstream(truncated, std::ios::binary) << goodBytes.substr(0, 60);
    std::string forged = goodBytes;
    // Bytes 18 and 19 are the low half of the little-endian width field, so the width now claims
    // far more pixels than the rows of a 3-wide picture hold.
    forged[18] = '\xFF';  // width 255 with rows for 3
    forged[19] = '\xFF';
    std::ofstream(dir.file("forged.bmp"), std::ios::binary) << forged;
    CDADC target(SIZE(3, 2));
    EXPECT_FALSE(target.ReadCacheFile(truncated.c_str()));
    EXPECT_FALSE(target.ReadCacheFile(dir.file("forged.bmp").c_str()));
    // The path constructor leaves an invalid 0 x 0 canvas when the file cannot be read.
    CDADC unreadable(truncated.c_str());
    EXPECT_FALSE(unreadable.IsValid());
    EXPECT_EQ(unreadable.GetSize(), SIZE(0, 0));

    // An unwritable place is reported once, with its reason, and leaves no file behind.
    boxes.messages.clear();
    EXPECT_FALSE(canvas.WriteBmpFile(dir.file("no/such/folder.bmp").c_str()));
    ASSERT_EQ(boxes.messages.size(), 1u);
    // The message names the path in angle brackets, followed by the reason.
    EXPECT_EQ(boxes.messages[0].text, "Cannot save file\n<" + dir.file("no/such/folder.bmp") +
                                          ">:\nthe folder does not exist.");
    EXPECT_FALSE(canvas.WriteImageFile(dir.file("noextension").c_str()));
    EXPECT_TRUE(boxes.Saw("WriteImageFile has no extension"));
    // Even the headers not fitting is said.
    boxes.messages.clear();
    {
        // A 20-byte limit is smaller than the 54 bytes of headers. The failed write must still
        // leave the earlier good.bmp byte for byte and leave no .TMP file in the folder.
        FileSizeLimit full(20);
        EXPECT_FALSE(canvas.WriteBmpFile(good.c_str()));
    }
    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_EQ(boxes.messages[0].text, "Cannot save file.\nMaybe the disk is full?");
    EXPECT_EQ(ReadWholeFile(good), goodBytes);
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_NE(entry.path().extension(), ".TMP");
}

TEST(Canvas, TgaFilesStartAtTheTopRow)
{
    MessageRecorder boxes;
    TempDir dir;
    CDADC canvas(SIZE(5, 3));
    PaintPattern(canvas);
    const std::string path = dir.file("out.TgA");
    ASSERT_TRUE(canvas.SaveAsUncompressedTGA(path.c_str()));
    const std::string bytes = ReadWholeFile(path);
    // TGA rows carry no padding, so 18 header bytes plus 5 * 3 pixels of 3 bytes make 63 bytes.
    ASSERT_EQ(bytes.size(), 18u + 3 * 5 * 3);
    // Byte 2 = 2 is an uncompressed true-colour image. Bytes 12–15 hold width 5 and height 3 in
    // little-endian order, then 24 bits per pixel, and descriptor 0x20 puts the origin at the top
    // left. That is why the first pixel written is the top-left one, in blue, green, red order.
    const unsigned char expectedHeader[18] = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 0, 3, 0, 24, 0x20};
    for (int i = 0; i < 18; ++i)
        EXPECT_EQ(static_cast<unsigned char>(bytes[i]), expectedHeader[i]) << i;
    const COLORREF topLeft = canvas.GetPixelClamped(0, 0);
    EXPECT_EQ(static_cast<unsigned char>(bytes[18]), GetBValue(topLeft));
    EXPECT_EQ(static_cast<unsigned char>(bytes[19]), GetGValue(topLeft));
    EXPECT_EQ(static_cast<unsigned char>(bytes[20]), GetRValue(topLeft));

    // The name must end in a TGA extension of any case, and an empty name is refused with its own
    // message.
    EXPECT_FALSE(canvas.SaveAsUncompressedTGA(dir.file("out.bmp").c_str()));
    EXPECT_TRUE(boxes.Saw("SaveAsUncompressedTGA, but name is not TGA"));
    EXPECT_FALSE(canvas.SaveAsUncompressedTGA(""));
    EXPECT_TRUE(boxes.Saw("SaveAsUncompressedTGA, empty or null filename"));
}

TEST(Canvas, PackedBitmapWithAndWithoutFrame)
{
    MessageRecorder boxes;
    TempDir dir;
    CDADC source(SIZE(30, 40));
    PaintPattern(source);
    ASSERT_TRUE(source.WriteBmpFile(dir.file("s.bmp").c_str()));
    FILE* file = std::fopen(dir.file("s.bmp").c_str(), "rb");
    std::unique_ptr<PackedDib> dib = ReadBmpFileToPackedDib(file);
    std::fclose(file);
    ASSERT_TRUE(dib);

    // Both a frame of 0 and a frame of 150 give the source picture with no frame added.
    for (double noFrame : {0.0, 150.0}) {
        std::unique_ptr<CDADC> plain(CDADC::CreateBitmapDADC(dib.get(), noFrame, RGB(255, 0, 0)));
        ASSERT_TRUE(plain);
        EXPECT_TRUE(SamePixels(*plain, source)) << noFrame;
    }
    std::unique_ptr<CDADC> framed(CDADC::CreateBitmapDADC(dib.get(), 10, RGB(255, 0, 0)));
    ASSERT_TRUE(framed);
    // The 30 x 40 source has a 50-pixel diagonal; 10% of it is 5 pixels on each side, so the
    // result is 40 x 50. Framed pixels 0–4 are red, and pixel (5,5) is source (0,0).
    EXPECT_EQ(framed->GetSize(), SIZE(40, 50));  // 10% of a 50-pixel diagonal on each side
    EXPECT_EQ(framed->GetPixelClamped(0, 0), RGB(255, 0, 0));
    EXPECT_EQ(framed->GetPixelClamped(4, 4), RGB(255, 0, 0));
    EXPECT_EQ(framed->GetPixelClamped(5, 5), source.GetPixelClamped(0, 0));
    EXPECT_EQ(framed->GetPixelClamped(34, 44), source.GetPixelClamped(29, 39));

    EXPECT_EQ(CDADC::CreateBitmapDADC(nullptr, 0, 0), nullptr);
    EXPECT_TRUE(boxes.Saw("CDADC::CBC: Bad DIB handle"));
}

TEST(Canvas, FittingIntoAControl)
{
    MessageRecorder boxes;
    RECT out;
    // 200 x 100 shrinks to 100 x 50 across the control's width and is centred in height: 20 + 25
    // gives a top of 45.
    ASSERT_TRUE(FitImageIntoRect(&out, SIZE(200, 100), RECT(10, 20, 111, 121)));
    EXPECT_EQ(out, RECT(10, 45, 110, 95));  // 100 x 50, 25 below the top
    ASSERT_TRUE(FitImageIntoRect(&out, SIZE(100, 200), RECT(0, 0, 101, 51)));
    EXPECT_EQ(out, RECT(25, 0, 75, 50));
    // An image with zero width fails, and the output rectangle is set to (0,0)-(1,1).
    EXPECT_FALSE(FitImageIntoRect(&out, SIZE(0, 5), RECT(0, 0, 10, 10)));
    EXPECT_EQ(out, RECT(0, 0, 1, 1));
}

TEST(Canvas, ImpossibleSizesMakeAnEmptyCanvas)
{
    MessageRecorder boxes;
    CDADC zero(SIZE(0, 10));
    EXPECT_FALSE(zero.IsValid());
    // A zero width leaves the canvas invalid and records the constructor's failure as a pending
    // error. A 100000 x 100000 size is also refused, and pixel reads on an invalid canvas return
    // CLR_INVALID.
    EXPECT_NE(gLogger.GetPendingError().find("CDADC::CDADC (const SIZE& Size) failed"), std::string::npos);
    CDADC huge(SIZE(100000, 100000));
    EXPECT_FALSE(huge.IsValid());
    EXPECT_EQ(zero.GetPixelClamped(0, 0), CLR_INVALID);
}
