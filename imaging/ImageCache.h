// The disk cache of sequence images: one BMP file per rendered entry in the
// application's temporary folder, at most iCacheSize files, the least
// recently used deleted first. A document's files are found by the key the
// caller gives (the document's name, unique among the open documents): two
// keys never share a file, and a document deletes only its own files.
// A file appears under its name only whole, but is not synced to the disk:
// a lost one is rendered again from its settings.
//
// Used on the user-interface thread only.
#pragma once

#include <array>
#include <cstdint>
#include <string>

class CDADC;

struct CImageCacheEntry {
    std::int64_t m_Time = 0;   // seconds; 0 marks an empty entry
    std::string m_csFile;      // the cache file's full path
    std::string m_csDocName;   // the key of the document it belongs to
};

constexpr int kCacheArrayEntries = 1000;
extern std::array<CImageCacheEntry, kCacheArrayEntries> CacheArray;
// Entries in use from the start of CacheArray (32 until the application sets 27).
extern int iCacheSize;
// False after a cache file could not be written: nothing more is cached.
extern bool bCacheWorks;

// 8 <= n <= 1000, else a message and no change. Entries beyond a smaller
// size lose their files.
void SetImageCacheSize(int n);

// "<temp folder>/<doc>_<index %04d>-<level>-<a>-<b>-<c>-<d>-<e>-<user>.TMP";
// the document key and the user name are written so that any text makes a
// distinct, valid file name. False (logged) for an empty key, a negative
// index, a level other than 1, 2 or 4, or no temporary folder.
bool MakeCacheFilename(std::string& out, const char* docName, int index, int level, int a, int b, int c, int d,
                       int e);
// Writes the canvas as the entry's cache file and registers it.
void CacheImage(const CDADC* canvas, const char* docName, int index, int level, int a, int b, int c, int d, int e,
                std::string* nameOut = nullptr);
// Paints the entry's cache file into the canvas (which must have the
// cached picture's size) when the file exists.
bool RestoreCachedImage(CDADC* canvas, const char* docName, int index, int level, int a, int b, int c, int d, int e,
                        std::string* nameOut = nullptr);
void AddToCacheArray(const std::string& file, const char* docName);
// Deletes the least recently used file when every entry is taken.
void RemoveLRU();
void UpdateCacheAccess(const std::string& file);
// Deletes the entry's cache file (whether registered or left over) and
// empties its registration, so the entry is rendered afresh.
void RemoveCachedImage(const char* docName, int index, int level);
// Deletes every file of the document (exactly this key) and empties its entries.
void RemoveDocCacheFiles(const char* docName);

// The last part of USERPROFILE, else the account name.
std::string GetProfileUserName();

// The clock of the time stamps (seconds); null restores the system clock.
void SetImageCacheClock(std::int64_t (*clock)());
