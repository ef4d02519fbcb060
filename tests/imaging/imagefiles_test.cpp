/*
 * Tests reading and writing picture files. CDADC::WriteImageFile picks a writer by the
 * three-letter extension, a CDADC built from a path loads the file back, and VicWriteImageFile
 * writes by an explicit type. A failed save shows one box naming the file and the cause, and
 * leaves any file already there with its content and mode. AtomicFile, tested here too, writes to
 * a short temporary file made exclusively beside the target, which replaces the target only on
 * Commit. The mapping from errno to the library's codes and words is checked on its own.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>

#include "imaging/AtomicFile.h"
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
    // A gentle gradient, each channel changing by only a few levels per pixel, so JPEG stays
    // within a tolerance of 12.
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 21; ++x)
            smooth.m_pDC->SetPixel(x, y, RGB(40 + 8 * x, 30 + 12 * y, 200 - 5 * x - 4 * y));
    // Upper- and lower-case extensions both pick the writer. The lossless formats must give back
    // the same pixels exactly.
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
    // Quality is clamped to the range 1 to 100, and SetJpegQuality returns the value it kept.
    EXPECT_EQ(SetJpegQuality(0), 1);
    EXPECT_EQ(GetJpegQuality(), 1);
    EXPECT_EQ(SetJpegQuality(500), 100);
    EXPECT_EQ(GetJpegQuality(), 100);

    CDADC picture(SIZE(64, 64));
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            picture.m_pDC->SetPixel(x, y, RGB(x * 4, y * 4, (x ^ y) * 4));
    // best.jpg is written at 100, the last value kept, and worst.jpg at 1. The better file must be
    // over twice the size and closer to the picture.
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
    // Red, green and blue vary on their own, giving far more than 256 colours. The PCX writer must
    // reduce them: the loaded picture has at most 256 colours but more than 100, and the mean
    // channel error stays under 8.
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
    // Only png, jpg, tga, pcx, bmp and gif, in any case, give these types, and gif gives -1
    // without a box. Four-letter extensions and names without one give 0 and exactly one box. A
    // dot in a folder name does not count as an extension.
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
    // LoadImageFile refuses a name without an extension and returns null.
    EXPECT_EQ(LoadImageFile("picture"), nullptr);
    EXPECT_TRUE(boxes.Saw("Filename has no extension:<picture>"));
}

TEST(ImageFiles, FailedSavesSayWhyOnceAndKeepWhatIsOnDisk)
{
    MessageRecorder boxes;
    TempDir dir;
    const auto picture = SmallPicture();
    CDADC large(SIZE(200, 100));
    PaintDistinct(large);
    const std::string good = "a good file";
    namespace fs = std::filesystem;
    // Each case makes a save fail in one way: a size limit acting as a full disk, a missing
    // folder, a read-only file, a folder in the target's place, a gif, or an unknown extension.
    const struct {
        const char* name;  // in the test's folder; its extension picks the writer
        bool existing;     // a good file is there first
        std::function<void(const std::string&)> setup;
        const char* box;   // the one box, after the file's name where it names it
    } cases[] = {
        {"full.png", true, nullptr, "Cannot save file.\nMaybe the disk is full?"},
        {"full.bmp", true, nullptr, "Cannot save file.\nMaybe the disk is full?"},
        {"no/such.tga", false, nullptr, ":\nthe folder does not exist."},
        {"no/such.bmp", false, nullptr, ":\nthe folder does not exist."},
        {"locked.jpg", true, [](const std::string& p) { fs::permissions(p, fs::perms(0444)); },
         ":\nthe file is read-only."},
        {"locked.bmp", true, [](const std::string& p) { fs::permissions(p, fs::perms(0444)); },
         ":\nthe file is read-only."},
        {"folder.png", false, [](const std::string& p) { fs::create_directory(p); },
         ":\na folder of that name is in the way."},
        {"picture.gif", false, nullptr, ":\nfiles of this kind are not written."},
        {"picture.jpeg", false, nullptr, "File name has bad extension:\n'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.messages.clear();
        const std::string path = dir.file(c.name);
        if (c.existing)
            std::ofstream(path) << good;
        if (c.setup)
            c.setup(path);
        // The mode is read before saving, so the check below shows that the failed save did not
        // change it.
        const auto modeBefore = fs::exists(path) ? fs::status(path).permissions() : fs::perms::none;
        {
            // Writes beyond 100 bytes fail as on a full disk.
            std::unique_ptr<FileSizeLimit> full(std::string(c.name).rfind("full", 0) == 0 ? new FileSizeLimit(100)
                                                                                             : nullptr);
            // Only cases whose names start with full get the 100-byte limit, and the 200 by 100
            // picture is far larger than that.
            EXPECT_FALSE(large.WriteImageFile(path.c_str()));
        }
        ASSERT_EQ(boxes.messages.size(), 1u);
        const std::string& text = boxes.messages[0].text;
        EXPECT_NE(text.find(c.box), std::string::npos) << text;
        // A box that starts with a colon must be the whole text, with the path in angle brackets
        // before it.
        if (std::string(c.box).rfind(":\n", 0) == 0) {
            EXPECT_EQ(text, "Cannot save file\n<" + path + ">" + c.box);
        }
        // A good file that was already there keeps its content and mode.
        if (c.existing) {
            EXPECT_EQ(ReadWholeFile(path), good);
            EXPECT_EQ(fs::status(path).permissions(), modeBefore);
        }
        // No temporary .TMP file may be left after any failure.
        for (const auto& entry : fs::directory_iterator(dir.path()))
            EXPECT_NE(entry.path().extension(), ".TMP") << entry.path();
    }
    boxes.messages.clear();
    // Type 3 passed straight to VicWriteImageFile is refused with a box of its own.
    EXPECT_FALSE(VicWriteImageFile(dir.file("x.gif").c_str(), picture.get(), 3));
    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_TRUE(boxes.Saw("VWIF: bad image file type: 3"));
}

TEST(ImageFiles, ReplacedFilesKeepTheirPermissionsAndLongNamesSave)
{
    MessageRecorder boxes;
    TempDir dir;
    namespace fs = std::filesystem;
    const auto picture = SmallPicture();
    // New files get what the system gives any new file.
    const std::string reference = dir.file("reference");
    // A file made by fopen shows the mode any new file gets under the current umask, and newly
    // saved pictures must match it.
    std::fclose(std::fopen(reference.c_str(), "w"));
    for (const char* name : {"fresh.png", "fresh.bmp"}) {
        ASSERT_TRUE(picture->WriteImageFile(dir.file(name).c_str())) << name;
        EXPECT_EQ(fs::status(dir.file(name)).permissions(), fs::status(reference).permissions()) << name;
    }
    // A replaced file keeps its bits.
    for (const char* name : {"kept.png", "kept.bmp", "kept.tga"}) {
        // A replaced file keeps its 0640 mode and gets the new pixels.
        const std::string path = dir.file(name);
        std::ofstream(path) << "old";
        fs::permissions(path, fs::perms(0640));
        ASSERT_TRUE(picture->WriteImageFile(path.c_str())) << name;
        EXPECT_EQ(fs::status(path).permissions(), fs::perms(0640)) << name;
        EXPECT_TRUE(SamePixels(CDADC(path.c_str()), *picture)) << name;
    }
    // The longest name a file may have: the temporary file's name is short.
    for (const char* ext : {".png", ".bmp"}) {
        // 251 characters plus a four-character extension make 255.
        const std::string path = dir.file(std::string(251, 'n') + ext);
        ASSERT_TRUE(picture->WriteImageFile(path.c_str())) << ext;
        EXPECT_TRUE(SamePixels(CDADC(path.c_str()), *picture)) << ext;
    }
    EXPECT_TRUE(boxes.messages.empty());
}

TEST(ImageFiles, TemporaryFilesAreMadeExclusivelyBesideTheTarget)
{
    TempDir dir;
    // A target of 255 characters. The two temporary names must still differ, sit in the same
    // folder and stay under 32 characters.
    const std::string target = dir.file(std::string(255, 't'));
    AtomicFile first(target.c_str());
    AtomicFile second(target.c_str());
    ASSERT_TRUE(first.get() && second.get());
    EXPECT_NE(first.TempPath(), second.TempPath());
    EXPECT_EQ(std::filesystem::path(first.TempPath()).parent_path(), dir.path());
    EXPECT_LT(std::filesystem::path(first.TempPath()).filename().string().size(), 32u);
    std::fputs("first", first.get());
    std::fputs("second", second.get());
    // Committing second and then first leaves first's content, so each Commit replaces the target
    // whole.
    ASSERT_TRUE(second.Commit());
    ASSERT_TRUE(first.Commit());
    EXPECT_EQ(ReadWholeFile(target), "first");
    EXPECT_FALSE(std::filesystem::exists(first.TempPath()));
    EXPECT_FALSE(std::filesystem::exists(second.TempPath()));
    {
        // Destroyed without Commit, this one leaves the target untouched and removes its temporary
        // file, so the folder holds one file.
        AtomicFile abandoned(target.c_str());
        ASSERT_TRUE(abandoned.get());
        std::fputs("half", abandoned.get());
    }
    EXPECT_EQ(ReadWholeFile(target), "first");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);

    // A device is never replaced by a plain file.
    AtomicFile device("/dev/null");
    // /dev/null is refused with a stated reason and stays a character device.
    EXPECT_EQ(device.get(), nullptr);
    EXPECT_EQ(device.Problem(), "the name belongs to a device or a pipe, not a file");
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
}

TEST(ImageFiles, RefusalsKeepTheirCause)
{
    // VicErrorFromErrno maps each errno to a code and uses its second argument for EIO. ENOSPC and
    // EFBIG both count as a full disk, and FileErrorText gives the words used in boxes.
    const struct {
        int err;
        int code;
        const char* words;
    } cases[] = {{ENOSPC, kVicErrDiskFull, "the disk is full"},
                 {EFBIG, kVicErrDiskFull, "the disk is full"},
                 {EROFS, kVicErrWriteProtected, "the disk is write protected"},
                 {EACCES, kVicErrDenied, "permission denied"},
                 {ENOENT, kVicErrNoFolder, "the folder does not exist"},
                 {ENAMETOOLONG, kVicErrNameTooLong, "the file name is too long"},
                 {ENOMEM, kVicErrNoMemory, "there is not enough memory"},
                 {EIO, kVicErrWrite, nullptr}};
    for (const auto& c : cases) {
        EXPECT_EQ(VicErrorFromErrno(c.err, kVicErrWrite), c.code) << c.err;
        if (c.words) {
            EXPECT_STREQ(FileErrorText(c.err), c.words);
        }
    }
}

TEST(ImageFiles, PermissionDeniedIsSaidSo)
{
    MessageRecorder boxes;
    const auto picture = SmallPicture();
    // The kernel refuses new files in /sys even to root.
    FILE* probe = std::fopen("/sys/varist-probe", "wb");
    // errno is read straight after fopen, before fclose or remove could change it. The save into
    // /sys is checked only when this system refused the probe with EACCES, and a probe file that
    // did get made is removed.
    const int refusal = errno;
    if (probe) {
        std::fclose(probe);
        std::remove("/sys/varist-probe");
    }
    if (!probe && refusal == EACCES) {
        EXPECT_FALSE(picture->WriteImageFile("/sys/varist-probe.png"));
        EXPECT_TRUE(boxes.Saw("Cannot save file\n</sys/varist-probe.png>:\npermission denied."));
    }
    // The next check depends on a folder's mode bits, which root ignores, so it is skipped for
    // root.
    if (geteuid() == 0)
        GTEST_SKIP() << "runs as root, whom a folder's mode bits do not stop";
    TempDir dir;
    const std::string folder = dir.file("closed");
    std::filesystem::create_directory(folder);
    // Mode 0555 takes write permission from the folder, so no file can be made inside it.
    std::filesystem::permissions(folder, std::filesystem::perms(0555));
    boxes.messages.clear();
    EXPECT_FALSE(picture->WriteImageFile((folder + "/x.bmp").c_str()));
    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_EQ(boxes.messages[0].text, "Cannot save file\n<" + folder + "/x.bmp>:\npermission denied.");
    // Write permission is given back so the folder's contents can be removed afterwards.
    std::filesystem::permissions(folder, std::filesystem::perms(0755));
}
