/*
 * Keeps rendered sequence images as files in the application's temporary folder and records them
 * in CacheArray, whose first iCacheSize slots hold each file's path, its document key and a
 * last-use stamp. CacheImage and RestoreCachedImage both build the path from the same settings
 * through MakeCacheFilename, so a write and a later read with those settings meet at one file. A
 * write registers its file through AddToCacheArray, which first calls RemoveLRU to free the oldest
 * slot when none is empty, and a read refreshes the stamp through UpdateCacheAccess.
 * RemoveCachedImage and RemoveDocCacheFiles delete files and empty their slots, and bCacheWorks,
 * once cleared by a failed write, stops further caching.
 */
#include "imaging/ImageCache.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "imaging/AppServices.h"
#include "imaging/DADC.h"
#include "imaging/Logger.h"
#include "imaging/Utils.h"
#include "platform/sys/SysInfo.h"

// Slots at or beyond iCacheSize are always empty: they start empty and SetImageCacheSize empties
// them when the size shrinks, so growing the size needs no work.
std::array<CImageCacheEntry, kCacheArrayEntries> CacheArray;
int iCacheSize = 32;
bool bCacheWorks = true;

namespace {

std::int64_t SystemClock() { return static_cast<std::int64_t>(std::time(nullptr)); }

// Replaced through SetImageCacheClock, which puts SystemClock back for null, so gClock is never
// null.
std::int64_t (*gClock)() = SystemClock;

std::int64_t Now() { return gClock(); }

// Resets all three fields, the document key included, unlike RemoveLRU, which clears only the
// stamp and the path.
void Empty(CImageCacheEntry& entry) { entry = CImageCacheEntry{}; }

// The longest file name most file systems take.
constexpr size_t kMaxFileName = 255;

// Any text as part of a file name, reversibly: '%', '/', control characters
// and a leading '.' (which would hide the file from the clean-up) become
// %XX, so distinct texts stay distinct.
std::string EncodeForFileName(const std::string& text)
{
    // Example: "%a/b" becomes "%25a%2Fb" and ".x" becomes "%2Ex", while a '.' later in the text is
    // kept; bytes 0x80 and above pass through unchanged.
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char ch = static_cast<unsigned char>(text[i]);
        if (ch == '%' || ch == '/' || ch < 0x20 || ch == 0x7F || (i == 0 && ch == '.')) {
            char code[4];
            // code holds '%', two hex digits and the terminator, exactly 4 bytes.
            std::snprintf(code, sizeof code, "%%%02X", ch);
            out += code;
        } else {
            out += static_cast<char>(ch);
        }
    }
    return out;
}

// A part too long for a file name keeps its start and a 64-bit hash of the
// whole text.
std::string FitToLength(const std::string& text, size_t room)
{
    if (text.size() <= room)
        return text;
    // The whole text is hashed, not only the kept start, so two long texts sharing their first
    // characters still get different tails unless their hashes collide.
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char ch : text)
        hash = (hash ^ ch) * 1099511628211ull;
    char tail[20];
    std::snprintf(tail, sizeof tail, "~%016llx", static_cast<unsigned long long>(hash));
    // The tail is '~' plus 16 hex digits, 17 characters, so the result is exactly room long: for
    // room 64 and a 100-character text, 47 characters are kept.
    const size_t keep = room > 17 ? room - 17 : 0;
    return text.substr(0, keep) + tail;
}

std::string ComputeProfileUserName()
{
    if (const char* profile = std::getenv("USERPROFILE")) {
        const size_t len = std::strlen(profile);
        // Scans from the last character down to index 1, so a separator at index 0 is never taken;
        // a trailing separator yields an empty name.
        for (size_t i = len; i-- > 1;)
            if (profile[i] == '\\' || profile[i] == '/')
                return profile + i + 1;
    }
    // Reached both when USERPROFILE is unset and when it has no separator after its first
    // character.
    gLogger.Log(2, "Could not get environment variable version\n");
    return UserName();
}

bool IsCacheLevel(int level) { return level == 1 || level == 2 || level == 4; }

}  // namespace

void SetImageCacheClock(std::int64_t (*clock)()) { gClock = clock ? clock : SystemClock; }

std::string GetProfileUserName()
{
    // A function-local static, computed once on first use, so a later change to USERPROFILE does
    // not change the cache names built during the run.
    static const std::string name = ComputeProfileUserName();
    return name;
}

void SetImageCacheSize(int n)
{
    // Sizes outside 8..kCacheArrayEntries are refused without touching any slot.
    if (n < 8 || n > kCacheArrayEntries) {
        gLogger.Log(0, "SetImageCacheSize (%d) out of range", n);
        return;
    }
    // Entries no longer looked at would keep their files for the whole run.
    for (int i = n; i < iCacheSize; ++i) {
        if (!CacheArray[static_cast<size_t>(i)].m_csFile.empty())
            std::remove(CacheArray[static_cast<size_t>(i)].m_csFile.c_str());
        // Emptying the slot keeps the rule that slots beyond iCacheSize are empty.
        Empty(CacheArray[static_cast<size_t>(i)]);
    }
    iCacheSize = n;
}

bool MakeCacheFilename(std::string& out, const char* docName, int index, int level, int a, int b, int c, int d,
                       int e)
{
    if (!docName || !*docName) {
        gLogger.Log(1, "***ERROR***:MCF: Null or zero-length pszDocName\n");
        return false;
    }
    if (index < 0) {
        gLogger.Log(1, "***ERROR***:MCF: Bad iSeqIndex:%d\n", index);
        return false;
    }
    if (!IsCacheLevel(level)) {
        gLogger.Log(1, "***ERROR***:MCF: Bad iAALevel:%d\n", level);
        return false;
    }
    const std::string folder = GetAppTempDir();
    if (folder.empty()) {
        gLogger.Log(1, "***ERROR***:MCF: No temporary folder for the cache\n");
        return false;
    }
    char numbers[96];
    // Example: index 3, level 2 and a through e all 0 give "_0003-2-0-0-0-0-0-", 18 characters;
    // %04d pads but does not cut, so index 12345 takes five digits.
    std::snprintf(numbers, sizeof numbers, "_%04d-%d-%d-%d-%d-%d-%d-", index, level, a, b, c, d, e);
    const std::string user = FitToLength(EncodeForFileName(GetProfileUserName()), 64);
    // The 4 is ".TMP". With those 18 characters and a 5-character user, fixed is 27 and the
    // document part may use 228; the user part is at most 64, so fixed stays well under 255 and
    // the subtraction does not wrap.
    const size_t fixed = std::strlen(numbers) + user.size() + 4;
    const std::string doc = FitToLength(EncodeForFileName(docName), kMaxFileName - fixed);
    // Only the file name is held to 255 characters; the folder's length is not counted.
    out = JoinPath(folder, doc + numbers + user + ".TMP");
    return true;
}

void CacheImage(const CDADC* canvas, const char* docName, int index, int level, int a, int b, int c, int d, int e,
                std::string* nameOut)
{
    // After a write failure other than a refused name has cleared bCacheWorks, nothing is written
    // or registered here.
    if (!bCacheWorks) {
        gLogger.Log(2, "There us Cache error, image %s not saved\n", docName ? docName : "");
        return;
    }
    std::string file;
    if (!MakeCacheFilename(file, docName, index, level, a, b, c, d, e)) {
        // Nothing to write: the cache stays working for the other entries.
        gLogger.Log(2, "Caching image, could not make cache name for doc with name <%s>\n", docName ? docName : "");
        return;
    }
    gLogger.Log(2, "Caching image with name:\n<%s>\n", file.c_str());
    // An existing file is neither rewritten nor registered again by this call.
    if (FileExists(file.c_str())) {
        gLogger.Log(2, "File aready exists <%s>\n", file.c_str());
        return;
    }
    int err = 0;
    std::string problem;
    // A lost cache file is rendered again from its settings: no sync.
    if (!canvas || !canvas->WriteBmpFileQuietly(file.c_str(), &err, &problem, AtomicFile::Sync::None)) {
        // A name the file system refuses is this entry's problem only.
        if (err == ENAMETOOLONG || err == EILSEQ || err == EINVAL) {
            gLogger.Log(2, "Caching image, the file system refuses the name <%s>: %s\n", file.c_str(),
                        problem.c_str());
            return;
        }
        gLogger.Log(0,
                    "CacheImage Could not save image.\n<%s>\n%s.\nIf your disk is full please exit,\nfree some disk "
                    "space, and restart the program.",
                    file.c_str(), problem.empty() ? "there is no picture" : problem.c_str());
        // Any other failure, such as a full disk, is taken as affecting every entry, so caching
        // stops and the user is told once at level 0.
        bCacheWorks = false;
        return;
    }
    // Registered only after the write, since AddToCacheArray ignores paths that do not exist;
    // nameOut is set only on success.
    AddToCacheArray(file, docName);
    if (nameOut)
        *nameOut = file;
}

bool RestoreCachedImage(CDADC* canvas, const char* docName, int index, int level, int a, int b, int c, int d, int e,
                        std::string* nameOut)
{
    if (!docName) {
        gLogger.Log(0, "RCI bad name");
        return false;
    }
    if (!canvas) {
        gLogger.Log(0, "RCI of <%s> with bad DADC pointer", docName);
        return false;
    }
    std::string file;
    if (!MakeCacheFilename(file, docName, index, level, a, b, c, d, e)) {
        gLogger.Log(0, "RCI Could not make cache filename, pszName=<%s>", docName);
        return false;
    }
    gLogger.Log(2, "RCI restoring cache file:\n<%s>\n", file.c_str());
    // Set before the existence check, so a caller that misses the cache still learns the path a
    // later CacheImage would use.
    if (nameOut)
        *nameOut = file;
    if (!FileExists(file.c_str())) {
        gLogger.Log(2, "RCI, cache file:\n<%s>\ndoes not exist", file.c_str());
        return false;
    }
    if (!canvas->ReadCacheFile(file.c_str())) {
        gLogger.Log(2, "RCI: Could not read cached image <%s>\ninto CDADC\nYou may be running out of RAM.",
                    file.c_str());
        return false;
    }
    // Refreshes the stamp so RemoveLRU picks this file last; a file that was never registered is
    // read but only logged there.
    UpdateCacheAccess(file);
    return true;
}

void AddToCacheArray(const std::string& file, const char* docName)
{
    if (file.empty()) {
        gLogger.Log(1, "***WARNING***: AddToCacheArray but no csName specified.");
        return;
    }
    if (!docName || !*docName) {
        gLogger.Log(1, "***WARNING***: AddToCacheArray bad document name.");
        return;
    }
    if (!FileExists(file.c_str())) {
        gLogger.Log(1, "***WARNING***: AddToCacheArray, file does not exist:\n<%s>\n", file.c_str());
        return;
    }
    // Frees a slot first when all iCacheSize slots are taken; it does nothing while any slot is
    // empty.
    RemoveLRU();
    for (int i = 0; i < iCacheSize; ++i) {
        CImageCacheEntry& entry = CacheArray[static_cast<size_t>(i)];
        // A stamp of 0 marks a free slot, and the first free one from the front is used.
        if (entry.m_Time == 0) {
            entry.m_Time = Now();
            entry.m_csFile = file;
            entry.m_csDocName = docName;
            return;
        }
    }
    gLogger.Log(2, "***ATCA***: Could not add <%s> to Cache\n", file.c_str());
}

void RemoveLRU()
{
    // The oldest entry goes, even one stamped this very second: otherwise a
    // full cache filled within one second could not register a new file,
    // which would then escape its document's clean-up.
    int oldest = -1;
    // Stops at the first empty slot: then AddToCacheArray has room and nothing is deleted.
    for (int i = 0; i < iCacheSize; ++i) {
        const CImageCacheEntry& entry = CacheArray[static_cast<size_t>(i)];
        if (entry.m_Time == 0)
            return;
        // Strict < keeps the lowest index among equal stamps: stamps 5, 3, 3 pick index 1.
        if (oldest < 0 || entry.m_Time < CacheArray[static_cast<size_t>(oldest)].m_Time)
            oldest = i;
    }
    // oldest stays -1 only when the loop ran over no slot.
    if (oldest < 0)
        return;
    CImageCacheEntry& entry = CacheArray[static_cast<size_t>(oldest)];
    if (!FileExists(entry.m_csFile.c_str()))
        gLogger.Log(2, "RemoveLRU: Cache image does not exist:\n<%s>", entry.m_csFile.c_str());
    else if (std::remove(entry.m_csFile.c_str()) == 0)
        gLogger.Log(2, "Removed LRU cache image:\n<%s>", entry.m_csFile.c_str());
    else
        gLogger.Log(1, "Could not remove cache image:\n<%s>", entry.m_csFile.c_str());
    // The slot is emptied even when removal failed, so it is not blocked; m_csDocName stays until
    // AddToCacheArray overwrites it.
    entry.m_Time = 0;
    entry.m_csFile.clear();
}

void UpdateCacheAccess(const std::string& file)
{
    if (file.empty()) {
        gLogger.Log(2, "***UCA***: empty csCache\n");
        return;
    }
    for (int i = 0; i < iCacheSize; ++i) {
        CImageCacheEntry& entry = CacheArray[static_cast<size_t>(i)];
        // Matches the exact path string, and only the first match is refreshed.
        if (entry.m_csFile == file) {
            entry.m_Time = Now();
            return;
        }
    }
    gLogger.Log(2, "***UCA***: Could not find <%s> in Cache\n", file.c_str());
}

void RemoveCachedImage(const char* docName, int index, int level)
{
    std::string file;
    // Built with 0 for a through e, so only the file made with those five numbers at 0 is found;
    // MakeCacheFilename logs its own failures.
    if (!MakeCacheFilename(file, docName, index, level, 0, 0, 0, 0, 0))
        return;
    // Deletes the file even when no slot records it, such as one left in the temporary folder.
    if (FileExists(file.c_str()) && std::remove(file.c_str()) != 0)
        gLogger.Log(1, "Could not remove cache image:\n<%s>", file.c_str());
    // Goes on after a match, so every slot holding this path is emptied.
    for (int i = 0; i < iCacheSize; ++i)
        if (CacheArray[static_cast<size_t>(i)].m_csFile == file)
            Empty(CacheArray[static_cast<size_t>(i)]);
}

void RemoveDocCacheFiles(const char* docName)
{
    if (!docName)
        return;
    for (int i = 0; i < iCacheSize; ++i) {
        CImageCacheEntry& entry = CacheArray[static_cast<size_t>(i)];
        // Exactly this key: names that differ only in case are other documents.
        if (entry.m_Time == 0 || entry.m_csDocName != docName)
            continue;
        // A missing file is logged at level 0, but the slot is still emptied, as is one whose
        // removal failed.
        if (!FileExists(entry.m_csFile.c_str()))
            gLogger.Log(0, "RemoveDocCacheFiles,Cache image for doc <%s> does not exist:\n<%s>\n", docName,
                        entry.m_csFile.c_str());
        else if (std::remove(entry.m_csFile.c_str()) != 0)
            gLogger.Log(0, "RemoveDocCacheFiles, Could not remove cache image:\n<%s>", entry.m_csFile.c_str());
        Empty(entry);
    }
}
