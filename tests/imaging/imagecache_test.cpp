/*
 * Tests the image cache. CacheImage writes a picture to a file in the temp folder, named from a
 * document key, an index and further numbers, and registers it in CacheArray with a time taken
 * from a replaceable clock. RestoreCachedImage reads the file back and renews that time. Once
 * iCacheSize entries are used, the least recently used file is deleted to make room, while
 * RemoveDocCacheFiles and RemoveCachedImage delete by key. A failed write turns bCacheWorks off,
 * which stops later caching but not restoring. The fixture resets this shared global state around
 * each test, and an fsync override counts syncs.
 */
#include <dlfcn.h>

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>

#include "imaging/AppServices.h"
#include "imaging/DADC.h"
#include "imaging/ImageCache.h"
#include "support/ImageTestSupport.h"
#include "support/TestSupport.h"

// The writers' syncs, counted: this program's fsync comes before the C
// library's, which it calls.
std::atomic<int> gSyncs{0};
// Takes the place of the C library's fsync by symbol. It counts the call and passes it on to the
// next definition that dlsym(RTLD_NEXT) finds, or reports success when there is none.
extern "C" int fsync(int fd)
{
    ++gSyncs;
    // Resolved once, on the first call.
    static const auto real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    return real ? real(fd) : 0;
}

namespace {

std::int64_t gNow = 1000;
// Handed to SetImageCacheClock, so each test sets the cache's current time through gNow.
std::int64_t TestClock() { return gNow; }

// A fresh cache in a temporary folder, with a clock the test moves.
class ImageCache : public ::testing::Test {
protected:
    // Points the temp folder at this test's folder, empties every entry and sets the size to 27.
    // These globals are shared by all tests, which is why TearDown puts them back.
    void SetUp() override
    {
        m_Services.m_csTempDir = m_Dir.path().string();
        InstallAppServices(&m_Services);
        for (auto& entry : CacheArray)
            entry = CImageCacheEntry{};
        iCacheSize = 27;
        bCacheWorks = true;
        gNow = 1000;
        SetImageCacheClock(TestClock);
        PaintDistinct(m_Picture);
    }
    void TearDown() override
    {
        SetImageCacheClock(nullptr);
        InstallAppServices(nullptr);
        // Restores the size, the clock and the services so the next test starts from the same
        // state.
        iCacheSize = 32;
        bCacheWorks = true;
        for (auto& entry : CacheArray)
            entry = CImageCacheEntry{};
    }

    // Caches the fixture picture under doc and index with the other key numbers fixed. It returns
    // the file name CacheImage reports, which is empty when nothing was cached.
    std::string Cache(const char* doc, int index)
    {
        std::string name;
        CacheImage(&m_Picture, doc, index, 1, 0, 0, 0, 0, 0, &name);
        return name;
    }

    size_t FilesInFolder() const
    {
        size_t n = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(m_Dir.path()))
            ++n;
        return n;
    }

    MessageRecorder m_Boxes;
    TempDir m_Dir;
    CAppServices m_Services;
    CDADC m_Picture{SIZE(5, 4)};
};

}  // namespace

TEST_F(ImageCache, SizeAndFileNames)
{
    // Only sizes from 8 to 1000 are taken; 7 and 1001 each show a box and leave the size at 27.
    SetImageCacheSize(7);
    SetImageCacheSize(1001);
    EXPECT_TRUE(m_Boxes.Saw("SetImageCacheSize (7) out of range"));
    EXPECT_TRUE(m_Boxes.Saw("SetImageCacheSize (1001) out of range"));
    EXPECT_EQ(iCacheSize, 27);
    SetImageCacheSize(8);
    EXPECT_EQ(iCacheSize, 8);
    SetImageCacheSize(1000);
    EXPECT_EQ(iCacheSize, 1000);

    std::string name;
    // The name joins the key, the index in four digits, the remaining numbers and the profile user
    // name, ends in .TMP and sits in the temp folder. An empty key, a negative index or the value
    // 3 in the fourth position make no name.
    ASSERT_TRUE(MakeCacheFilename(name, "D", 12, 4, 0, 0, 0, 0, 0));
    EXPECT_EQ(name, m_Dir.file("D_0012-4-0-0-0-0-0-" + GetProfileUserName() + ".TMP"));
    EXPECT_FALSE(MakeCacheFilename(name, "", 1, 1, 0, 0, 0, 0, 0));
    EXPECT_FALSE(MakeCacheFilename(name, "D", -1, 1, 0, 0, 0, 0, 0));
    EXPECT_FALSE(MakeCacheFilename(name, "D", 1, 3, 0, 0, 0, 0, 0));

    // Any key makes a distinct file name of this folder.
    std::string slash, percent, dot, longer, longest;
    // Keys with a slash, a percent sign, a leading dot or 400 characters must still give a file
    // directly in this folder. The names must stay distinct, fit in 255 characters and not start
    // with a dot.
    ASSERT_TRUE(MakeCacheFilename(slash, "a/b", 1, 1, 0, 0, 0, 0, 0));
    ASSERT_TRUE(MakeCacheFilename(percent, "a%2Fb", 1, 1, 0, 0, 0, 0, 0));
    ASSERT_TRUE(MakeCacheFilename(dot, ".hidden", 1, 1, 0, 0, 0, 0, 0));
    ASSERT_TRUE(MakeCacheFilename(longer, std::string(400, 'x').c_str(), 1, 1, 0, 0, 0, 0, 0));
    ASSERT_TRUE(MakeCacheFilename(longest, (std::string(400, 'x') + "y").c_str(), 1, 1, 0, 0, 0, 0, 0));
    for (const std::string* n : {&slash, &percent, &dot, &longer})
        EXPECT_EQ(std::filesystem::path(*n).parent_path(), m_Dir.path()) << *n;
    EXPECT_NE(slash, percent);
    EXPECT_NE(longer, longest);
    EXPECT_LE(std::filesystem::path(longer).filename().string().size(), 255u);
    EXPECT_NE(std::filesystem::path(dot).filename().string()[0], '.');
}

TEST_F(ImageCache, CachedEntriesComeBackAndAreNotRewritten)
{
    const std::string file = Cache("doc", 1);
    ASSERT_FALSE(file.empty());
    CDADC restored(SIZE(5, 4));
    ASSERT_TRUE(RestoreCachedImage(&restored, "doc", 1, 1, 0, 0, 0, 0, 0));
    EXPECT_TRUE(SamePixels(restored, m_Picture));
    EXPECT_FALSE(RestoreCachedImage(&restored, "doc", 2, 1, 0, 0, 0, 0, 0));

    // Caching again keeps the file and registers nothing new.
    gNow = 2000;
    // Caching the same key again keeps the first picture on disk and fills no second slot. The
    // restore after it renews slot 0's time to 2000.
    CDADC other(5, 4, RGB(1, 2, 3));
    CacheImage(&other, "doc", 1, 1, 0, 0, 0, 0, 0);
    ASSERT_TRUE(RestoreCachedImage(&restored, "doc", 1, 1, 0, 0, 0, 0, 0));
    EXPECT_TRUE(SamePixels(restored, m_Picture));
    EXPECT_EQ(CacheArray[0].m_Time, 2000);  // renewed by the restore
    EXPECT_EQ(CacheArray[1].m_Time, 0);

    // Another size fails and does not renew the time.
    gNow = 3000;
    // A target of another size is refused, and the entry's time stays at 2000.
    CDADC wrong(SIZE(6, 4));
    EXPECT_FALSE(RestoreCachedImage(&wrong, "doc", 1, 1, 0, 0, 0, 0, 0));
    EXPECT_EQ(CacheArray[0].m_Time, 2000);
}

TEST_F(ImageCache, TheLeastRecentlyUsedFileGoesFirst)
{
    // Fills all 27 entries, each one a second later than the one before, so entry 1 is the oldest
    // until the restore below renews it.
    for (int i = 1; i <= 27; ++i) {
        gNow = 1000 + i;
        Cache("doc", i);
    }
    // Entry 1 was used last; entry 2 is now the oldest.
    gNow = 2000;
    CDADC restored(SIZE(5, 4));
    ASSERT_TRUE(RestoreCachedImage(&restored, "doc", 1, 1, 0, 0, 0, 0, 0));
    // The file of slot 1 is the one evicted. The new entry takes that slot, and the folder still
    // holds 27 files.
    const std::string second = CacheArray[1].m_csFile;
    const std::string newest = Cache("other", 1);
    EXPECT_FALSE(std::filesystem::exists(second));
    EXPECT_EQ(CacheArray[1].m_csFile, newest);
    EXPECT_EQ(FilesInFolder(), 27u);

    // Filled within one second, the first entry still makes room.
    for (auto& entry : CacheArray)
        if (entry.m_Time)
            entry.m_Time = 3000;
    // With every time equal, the tie goes to the first slot.
    gNow = 3000;
    const std::string first = CacheArray[0].m_csFile;
    const std::string added = Cache("third", 1);
    EXPECT_FALSE(std::filesystem::exists(first));
    EXPECT_EQ(CacheArray[0].m_csFile, added);
}

TEST_F(ImageCache, DocumentsDeleteOnlyTheirOwnFiles)
{
    // Keys that differ only in case, or that extend the key with a slash, are other documents.
    // Removing Picture.bmp deletes only its own file and clears its slot.
    const std::string mine = Cache("Picture.bmp", 1);
    const std::string theirs = Cache("picture.bmp", 1);
    const std::string slashed = Cache("Picture.bmp/1", 1);
    ASSERT_NE(mine, theirs);
    RemoveDocCacheFiles("Picture.bmp");
    EXPECT_FALSE(std::filesystem::exists(mine));
    EXPECT_TRUE(std::filesystem::exists(theirs));
    EXPECT_TRUE(std::filesystem::exists(slashed));
    EXPECT_EQ(CacheArray[0].m_Time, 0);
    EXPECT_EQ(CacheArray[1].m_csDocName, "picture.bmp");
    EXPECT_TRUE(m_Boxes.messages.empty());

    // A later document of the same key starts with no files of the old one.
    CDADC restored(SIZE(5, 4));
    EXPECT_FALSE(RestoreCachedImage(&restored, "Picture.bmp", 1, 1, 0, 0, 0, 0, 0));
}

TEST_F(ImageCache, ARemovedEntryIsRenderedAfreshAndLeftOversGoToo)
{
    const std::string kept = Cache("doc", 1);
    const std::string removed = Cache("doc", 2);
    // Removing index 2 deletes its file and frees its slot, so the next CacheImage of that key
    // writes the new picture instead of keeping the old one.
    RemoveCachedImage("doc", 2, 1);
    EXPECT_FALSE(std::filesystem::exists(removed));
    EXPECT_TRUE(std::filesystem::exists(kept));
    EXPECT_EQ(CacheArray[1].m_Time, 0);
    CDADC other(5, 4, RGB(1, 2, 3));
    CacheImage(&other, "doc", 2, 1, 0, 0, 0, 0, 0);
    CDADC restored(SIZE(5, 4));
    ASSERT_TRUE(RestoreCachedImage(&restored, "doc", 2, 1, 0, 0, 0, 0, 0));
    EXPECT_TRUE(SamePixels(restored, other));

    // A file no entry registers (left over) goes as well.
    std::string stray;
    // A file written under a cache name but never registered is still deleted by
    // RemoveCachedImage.
    ASSERT_TRUE(MakeCacheFilename(stray, "doc", 3, 2, 0, 0, 0, 0, 0));
    ASSERT_TRUE(m_Picture.WriteBmpFile(stray.c_str()));
    RemoveCachedImage("doc", 3, 2);
    EXPECT_FALSE(std::filesystem::exists(stray));
    EXPECT_TRUE(m_Boxes.messages.empty());
}

TEST_F(ImageCache, AFailedWriteStopsCachingButNotRestoring)
{
    const std::string kept = Cache("doc", 1);
    // A missing folder makes the write fail. This shows one box naming the file and the cause, and
    // switches caching off.
    m_Services.m_csTempDir = m_Dir.file("missing");
    CacheImage(&m_Picture, "doc", 2, 1, 0, 0, 0, 0, 0);
    EXPECT_FALSE(bCacheWorks);
    ASSERT_EQ(m_Boxes.messages.size(), 1u);
    EXPECT_NE(m_Boxes.messages[0].text.find("CacheImage Could not save image.\n<" + m_Dir.file("missing/doc_0002") +
                                            ""),
              std::string::npos)
        << m_Boxes.messages[0].text;
    EXPECT_TRUE(m_Boxes.Saw(">\nthe folder does not exist.\nIf your disk is full"));
    m_Services.m_csTempDir = m_Dir.path().string();
    // Once caching is off, no file is made even in a good folder, while the earlier entry still
    // restores.
    EXPECT_TRUE(Cache("doc", 3).empty());
    CDADC restored(SIZE(5, 4));
    EXPECT_TRUE(RestoreCachedImage(&restored, "doc", 1, 1, 0, 0, 0, 0, 0));

    // A name that cannot be made is no write failure.
    bCacheWorks = true;
    // An empty key fails before any write, so bCacheWorks stays on.
    CacheImage(&m_Picture, "", 1, 1, 0, 0, 0, 0, 0);
    EXPECT_TRUE(bCacheWorks);
}

TEST_F(ImageCache, CacheFilesAppearOnlyWholeAndUnsyncedWhileSavedPicturesAreSynced)
{
    gSyncs = 0;
    const std::string cached = Cache("doc", 1);
    ASSERT_FALSE(cached.empty());
    // Cache files are written without a sync. The user's own file, written by WriteBmpFile below,
    // syncs at least once.
    EXPECT_EQ(gSyncs, 0);
    CDADC restored(SIZE(5, 4));
    EXPECT_TRUE(RestoreCachedImage(&restored, "doc", 1, 1, 0, 0, 0, 0, 0));
    EXPECT_TRUE(SamePixels(restored, m_Picture));

    // The user's own file still reaches the disk before its name does.
    ASSERT_TRUE(m_Picture.WriteBmpFile(m_Dir.file("saved.bmp").c_str()));
    EXPECT_GE(gSyncs, 1);

    // A cache file the disk cannot take whole leaves nothing under its
    // name, nor a temporary file.
    {
        // For this scope, writes beyond 100 bytes fail, so the second cache file cannot be
        // finished. Nothing is left under its name, the folder holds only the first file and
        // saved.bmp, and caching turns off with a disk-full box.
        FileSizeLimit full(100);
        EXPECT_TRUE(Cache("doc", 2).empty());
    }
    std::string second;
    ASSERT_TRUE(MakeCacheFilename(second, "doc", 2, 1, 0, 0, 0, 0, 0));
    EXPECT_FALSE(std::filesystem::exists(second));
    EXPECT_EQ(FilesInFolder(), 2u);
    EXPECT_FALSE(bCacheWorks);
    EXPECT_TRUE(m_Boxes.Saw("the disk is full"));
}

TEST_F(ImageCache, LongDocumentNamesKeepTheCacheWorking)
{
    // The longest names the cache makes are file names of 255 characters.
    for (const size_t length : {225u, 300u, 1000u}) {
        // Keys of 225, 300 and 1000 characters must all cache and restore.
        const std::string doc(length, 'd');
        const std::string file = Cache(doc.c_str(), 1);
        ASSERT_FALSE(file.empty()) << length;
        CDADC restored(SIZE(5, 4));
        EXPECT_TRUE(RestoreCachedImage(&restored, doc.c_str(), 1, 1, 0, 0, 0, 0, 0)) << length;
        EXPECT_TRUE(SamePixels(restored, m_Picture)) << length;
    }
    EXPECT_TRUE(bCacheWorks);

    // A name the file system refuses (here: a folder path beyond what it
    // takes) is that entry's problem: nothing cached, no box, the cache on.
    std::string deep = m_Dir.path().string();
    // Builds a temp folder path of over 5000 characters from 200-character parts, which the file
    // system refuses. That entry fails without a box, and the cache stays on.
    while (deep.size() < 5000)
        deep += "/" + std::string(200, 'f');
    m_Services.m_csTempDir = deep;
    EXPECT_TRUE(Cache("doc", 2).empty());
    EXPECT_TRUE(bCacheWorks);
    m_Services.m_csTempDir = m_Dir.path().string();
    EXPECT_FALSE(Cache("doc", 3).empty());
    EXPECT_TRUE(m_Boxes.messages.empty());
}
