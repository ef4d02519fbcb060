#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>

#include "imaging/DADC.h"
#include "imaging/ImageFiles.h"
#include "support/ImageTestSupport.h"
#include "support/TestSupport.h"

namespace {

// 7 x 5: odd width, so every format's row padding is exercised.
std::unique_ptr<CDADC> SmallPicture()
{
    auto canvas = std::make_unique<CDADC>(SIZE(7, 5));
    PaintDistinct(*canvas);
    return canvas;
}

}  // namespace

TEST(ImageFiles, EveryFormatRoundTripsASmallPicture)
{
    MessageRecorder boxes;
    TempDir dir;
    const auto picture = SmallPicture();
    // JPEG is lossy and halves the colour resolution: a smooth picture.
    CDADC smooth(SIZE(21, 13));
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 21; ++x)
            smooth.m_pDC->SetPixel(x, y, RGB(40 + 8 * x, 30 + 12 * y, 200 - 5 * x - 4 * y));
    const struct {
        const char* name;
        const CDADC* picture;
        int tolerance;
    } cases[] = {{"a.bmp", picture.get(), 0}, {"b.BMP", picture.get(), 0}, {"c.tga", picture.get(), 0},
                 {"d.pcx", picture.get(), 0}, {"e.png", picture.get(), 0}, {"f.jpg", &smooth, 12},
                 {"g.JPG", &smooth, 12}};
    for (const auto& c : cases) {
        const std::string path = dir.file(c.name);
        ASSERT_TRUE(c.picture->WriteImageFile(path.c_str())) << c.name;
        CDADC loaded(path.c_str());
        ASSERT_EQ(loaded.GetSize(), c.picture->GetSize()) << c.name;
        EXPECT_LE(LargestDifference(loaded, *c.picture), c.tolerance) << c.name;
    }
    // The library's own BMP writer, reached only by its type.
    const std::string bmp = dir.file("library.bmp");
    ASSERT_TRUE(VicWriteImageFile(bmp.c_str(), picture.get(), kImageTypeBmp));
    EXPECT_TRUE(SamePixels(CDADC(bmp.c_str()), *picture));
    EXPECT_TRUE(boxes.messages.empty());
}

TEST(ImageFiles, JpegQualityIsKeptWithinRangeAndUsed)
{
    MessageRecorder boxes;
    TempDir dir;
    EXPECT_EQ(SetJpegQuality(0), 1);
    EXPECT_EQ(GetJpegQuality(), 1);
    EXPECT_EQ(SetJpegQuality(500), 100);
    EXPECT_EQ(GetJpegQuality(), 100);

    CDADC picture(SIZE(64, 64));
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            picture.m_pDC->SetPixel(x, y, RGB(x * 4, y * 4, (x ^ y) * 4));
    ASSERT_TRUE(picture.WriteImageFile(dir.file("best.jpg").c_str()));
    SetJpegQuality(1);
    ASSERT_TRUE(picture.WriteImageFile(dir.file("worst.jpg").c_str()));
    SetJpegQuality(90);
    EXPECT_GT(ReadWholeFile(dir.file("best.jpg")).size(), 2 * ReadWholeFile(dir.file("worst.jpg")).size());
    EXPECT_LT(LargestDifference(CDADC(dir.file("best.jpg").c_str()), picture),
              LargestDifference(CDADC(dir.file("worst.jpg").c_str()), picture));
}

TEST(ImageFiles, PcxOfManyColoursGoesThroughThe256ColourReduction)
{
    MessageRecorder boxes;
    TempDir dir;
    CDADC picture(SIZE(64, 48));
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            picture.m_pDC->SetPixel(x, y, RGB(x * 4, y * 5, 128 + (x - y)));
    const std::string path = dir.file("many.pcx");
    ASSERT_TRUE(picture.WriteImageFile(path.c_str()));
    CDADC loaded(path.c_str());
    ASSERT_EQ(loaded.GetSize(), picture.GetSize());
    std::set<COLORREF> colours;
    long error = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) {
            colours.insert(loaded.GetPixelClamped(x, y));
            const COLORREF a = loaded.GetPixelClamped(x, y), b = picture.GetPixelClamped(x, y);
            error += std::abs(GetRValue(a) - GetRValue(b)) + std::abs(GetGValue(a) - GetGValue(b)) +
                     std::abs(GetBValue(a) - GetBValue(b));
        }
    EXPECT_LE(colours.size(), 256u);
    EXPECT_GT(colours.size(), 100u);
    EXPECT_LT(error / (64 * 48 * 3), 8);  // a few levels per channel on average
}

TEST(ImageFiles, TypesComeFromThreeLetterExtensions)
{
    MessageRecorder boxes;
    const struct {
        const char* path;
        int type;
        const char* box;
    } cases[] = {
        {"x.png", 15, nullptr},       {"x.JPG", 11, nullptr},    {"dir/x.Tga", 7, nullptr},
        {"x.pcx", 5, nullptr},        {"x.bmp", 9, nullptr},     {"x.gif", -1, nullptr},
        {"x.jpeg", 0, "File name has bad extension:\n'x.jpeg'"}, {"x.tiff", 0, "File name has bad extension"},
        {"noext", 0, "Missing extension from filename:\n'noext'"},
        {"a.folder/noext", 0, "Missing extension from filename"},
    };
    for (const auto& c : cases) {
        boxes.messages.clear();
        EXPECT_EQ(GetImageTypeFromExtension(c.path), c.type) << c.path;
        if (c.box) {
            ASSERT_EQ(boxes.messages.size(), 1u) << c.path;
            EXPECT_NE(boxes.messages[0].text.find(c.box), std::string::npos) << boxes.messages[0].text;
        } else {
            EXPECT_TRUE(boxes.messages.empty()) << c.path;
        }
    }
    EXPECT_EQ(LoadImageFile("picture"), nullptr);
    EXPECT_TRUE(boxes.Saw("Filename has no extension:<picture>"));
}

TEST(ImageFiles, FailedSavesReportTheirCauseAndKeepTheGoodFile)
{
    MessageRecorder boxes;
    TempDir dir;
    const auto picture = SmallPicture();
    const std::string target = dir.file("keep.png");
    ASSERT_TRUE(picture->WriteImageFile(target.c_str()));
    const std::string good = ReadWholeFile(target);

    // The temporary file lands on a full device.
    std::filesystem::create_symlink("/dev/full", target + ".part");
    EXPECT_FALSE(picture->WriteImageFile(target.c_str()));
    EXPECT_TRUE(boxes.Saw("Cannot save file.\nMaybe the disk is full?"));
    EXPECT_EQ(ReadWholeFile(target), good);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(target + ".part")));

    // A folder that does not exist.
    boxes.messages.clear();
    EXPECT_FALSE(picture->WriteImageFile(dir.file("no/such.tga").c_str()));
    EXPECT_TRUE(boxes.Saw("VicWriteImageFile\nError -1"));

    boxes.messages.clear();
    EXPECT_FALSE(VicWriteImageFile(dir.file("x.gif").c_str(), picture.get(), -1));
    EXPECT_TRUE(boxes.messages.empty());
    EXPECT_FALSE(VicWriteImageFile(dir.file("x.gif").c_str(), picture.get(), 3));
    EXPECT_TRUE(boxes.Saw("VWIF: bad image file type: 3"));
}

TEST(ImageFiles, RefusedWritesCountAsWriteProtected)
{
    EXPECT_EQ(VicErrorFromErrno(ENOSPC, kVicErrWrite), kVicErrDiskFull);
    EXPECT_EQ(VicErrorFromErrno(EROFS, kVicErrWrite), kVicErrWriteProtected);
    EXPECT_EQ(VicErrorFromErrno(EACCES, kVicErrWrite), kVicErrWriteProtected);
    EXPECT_EQ(VicErrorFromErrno(ENOMEM, kVicErrWrite), kVicErrNoMemory);
    EXPECT_EQ(VicErrorFromErrno(EIO, kVicErrWrite), kVicErrWrite);

    // A place the system refuses to write, even to root: the temporary file
    // is a link into /sys.
    FILE* probe = std::fopen("/sys/varist-probe", "wb");
    const int refusal = errno;
    if (probe) {
        std::fclose(probe);
        std::remove("/sys/varist-probe");
    }
    if (probe || VicErrorFromErrno(refusal, 0) != kVicErrWriteProtected)
        GTEST_SKIP() << "no write-protected place here";
    MessageRecorder boxes;
    TempDir dir;
    const std::string target = dir.file("locked.jpg");
    std::filesystem::create_symlink("/sys/varist-probe", target + ".part");
    EXPECT_FALSE(SmallPicture()->WriteImageFile(target.c_str()));
    EXPECT_TRUE(boxes.Saw("Cannot save file.\nIs the disk write protected?"));
}
