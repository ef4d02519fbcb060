/*
 * Shared helpers: clamps that report a reversed range, lengths as percentages of an image
 * diagonal, angle conversion with the program's pi, decimal rounding, in-place C-string edits, and
 * file and memory helpers. One listing routine skips hidden names, matches without regard to case
 * and sorts its result; listing files, resolving a path's case and deleting files all build on it.
 */
#include "imaging/Utils.h"

#include <dirent.h>
#include <strings.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "imaging/Logger.h"
#include "platform/sys/SysInfo.h"

double KeepWithinRange(double v, double min, double max)
{
    if (min == max)
        return min;  // a range of one value: every input, NaN too, becomes it
    // std::clamp is undefined when min is above max, so a reversed range is reported and v handed
    // back untouched.
    if (min > max) {
        MsgBox("KeepWithinRange(double) error: (min=%6.3f, max=%6.3f)\n", min, max);
        return v;
    }
    // A "nan" in a hand-edited preset would pass every comparison.
    if (std::isnan(v))
        return min;
    return std::clamp(v, min, max);
}

int KeepWithinRange(int v, int min, int max)
{
    if (min == max)
        return min;
    if (min > max) {
        MsgBox("KeepWithinRange(int) error: (min=%d, max=%d)\n", min, max);
        return v;
    }
    return std::clamp(v, min, max);
}

UINT KeepWithinRange(UINT v, UINT min, UINT max)
{
    if (min == max)
        return min;
    if (min > max) {
        MsgBox("KeepWithinRange(UINT) error: (min=%d, max=%d)\n", static_cast<int>(min), static_cast<int>(max));
        return v;
    }
    return std::clamp(v, min, max);
}

double DiagonalLength(const SIZE& size)
{
    // Squares in 64 bits: a large canvas must not overflow the sum.
    const std::int64_t w = size.cx;
    const std::int64_t h = size.cy;
    return std::sqrt(static_cast<double>(w * w + h * h));
}

// Example: 10 percent of a 3000 x 4000 size is 10% of a 5000-pixel diagonal, 500.0; the Int form
// truncates toward zero through TruncToInt.
double PercentOfDiagonal(double percent, const SIZE& size) { return DiagonalLength(size) * percent / 100.0; }

int PercentOfDiagonalInt(double percent, const SIZE& size) { return TruncToInt(DiagonalLength(size) * percent / 100.0); }

double RadToDeg(double radians) { return radians * 180.0 / kHalfTurn; }
double DegToRad(double degrees) { return degrees * kHalfTurn / 180.0; }

double Round(double x, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    const double scaled = x * scale * 10.0;
    // An infinite or NaN input, or a decimals count large enough to overflow the scale, gives x
    // back unrounded.
    if (!std::isfinite(scaled))
        return x;
    // 64-bit: the tenfold value of a large image size overflows 32 bits.
    std::int64_t t;
    // Converting a double outside the int64 range is undefined, so huge values are pinned; the
    // margin of 5 leaves room for the step below.
    if (scaled >= 9.2e18)
        t = INT64_MAX - 5;
    else if (scaled <= -9.2e18)
        t = INT64_MIN + 5;
    else
        t = static_cast<std::int64_t>(scaled);
    // The value is held in tenths of the last kept decimal: 5 is added away from zero and integer
    // division drops the tenth. Round(1.25, 1): 125 becomes 130, then 13, then 1.3; -1.25 gives
    // -1.3.
    t = x > 0 ? t + 5 : t - 5;
    return static_cast<double>(t / 10) / scale;
}

bool HasExtension(const char* path, const char* ext)
{
    if (!path || !ext)
        return false;
    const size_t extLen = std::strlen(ext);
    const size_t pathLen = std::strlen(path);
    // The extension has 1 to 3 characters and a character must precede the dot: ".bmp" and a
    // four-letter "tiff" never match.
    if (extLen < 1 || extLen > 3 || pathLen <= extLen + 1)
        return false;
    if (path[pathLen - extLen - 1] != '.')
        return false;
    return strncasecmp(path + pathLen - extLen, ext, extLen) == 0;
}

int RemoveWhiteSpace(char* text)
{
    if (!text)
        return 0;
    char* out = text;
    // Compacts in place and returns the new length: "a b\t" becomes "ab", 2. The cast keeps
    // isspace defined for bytes above 127.
    for (const char* in = text; *in; ++in)
        if (!std::isspace(static_cast<unsigned char>(*in)))
            *out++ = *in;
    *out = '\0';
    return static_cast<int>(out - text);
}

int CutAtFirstDot(char* text)
{
    if (!text || !*text)
        return 0;
    if (char* dot = std::strchr(text, '.')) {
        *dot = '\0';
        return static_cast<int>(dot - text);
    }
    return static_cast<int>(std::strlen(text));
}

char LastChar(const char* text)
{
    if (!text || !*text)
        return 0;
    return text[std::strlen(text) - 1];
}

int StripLastChar(char* text)
{
    if (!text)
        return 0;
    const size_t len = std::strlen(text);
    if (len > 0)
        text[len - 1] = '\0';
    return static_cast<int>(len);
}

bool FileExists(const char* path)
{
    struct stat info;
    return path && stat(path, &info) == 0;
}

bool IsDirectory(const char* path)
{
    if (!path || !*path)
        return false;
    std::string p(path);
    if (p.size() > 1 && p.back() == '/')
        p.pop_back();
    struct stat info;
    return stat(p.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

namespace {

// Names of the entries of dir (hidden ones aside) that match pattern without
// regard to case, sorted: listings that feed choices must not depend on the
// file system's order.
std::vector<std::string> ListMatchingNames(const char* dir, const char* pattern)
{
    std::vector<std::string> matches;
    DIR* handle = (dir && pattern) ? opendir(dir) : nullptr;
    if (!handle)
        return matches;
    while (const dirent* entry = readdir(handle)) {
        if (entry->d_name[0] == '.')
            continue;
        if (fnmatch(pattern, entry->d_name, FNM_CASEFOLD) == 0)
            matches.push_back(entry->d_name);
    }
    closedir(handle);
    std::sort(matches.begin(), matches.end());
    return matches;
}

bool IsRegularFile(const std::string& path)
{
    struct stat info;
    // lstat does not follow links, so a link to a file is not a regular file here and is neither
    // listed nor deleted.
    return lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

std::vector<std::string> ListFilesNoCase(const char* dir, const char* pattern)
{
    std::vector<std::string> files;
    for (std::string& name : ListMatchingNames(dir, pattern))
        if (IsRegularFile(JoinPath(dir, name)))
            files.push_back(std::move(name));
    return files;
}

std::string ResolvePathNoCase(const std::string& path)
{
    if (path.empty() || FileExists(path.c_str()))
        return path;
    const size_t slash = path.rfind('/');
    // The folder is "." for a bare name and "/" for a name right under the root; only the last
    // component is matched loosely.
    const std::string dir = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty())
        return path;
    for (const std::string& entry : ListMatchingNames(dir.c_str(), "*"))
        if (strcasecmp(entry.c_str(), name.c_str()) == 0)
            return slash == std::string::npos ? entry : JoinPath(dir, entry);
    return path;
}

bool DelDirContents(const char* dir, const char* pattern)
{
    // Folders named by three characters or fewer, the root among them, are refused, so a short
    // path is never emptied.
    if (!dir || !pattern || std::strlen(dir) <= 3) {
        MsgBox("DelDirContents cannot be run this directory:\n%s", dir ? dir : "");
        return false;
    }
    const std::vector<std::string> matches = ListMatchingNames(dir, pattern);
    // False when nothing matches; true even when every match was a folder or link and was skipped.
    if (matches.empty())
        return false;
    for (const std::string& name : matches) {
        const std::string path = JoinPath(dir, name);
        if (!IsRegularFile(path))
            continue;
        if (unlink(path.c_str()) != 0) {
            WalertBox(MB_ICONEXCLAMATION, "ERROR: DelDirContents could not remove(%s)", path.c_str());
            return false;
        }
    }
    return true;
}

bool CheckWindowsVersion() { return true; }

unsigned GetAvailPhysMem()
{
    const std::uint64_t bytes = AvailablePhysicalMemory();
    return bytes > UINT_MAX ? UINT_MAX : static_cast<unsigned>(bytes);
}

void CompactHeapIfLow(unsigned bytes)
{
    if (CheckWindowsVersion() && GetAvailPhysMem() < bytes)
        TrimHeap();
}

bool CanTakeLargeBlock(std::uint64_t bytes)
{
    // Below this, asking costs more than it saves.
    constexpr std::uint64_t kLargeBlockBytes = 64ull << 20;
    if (bytes < kLargeBlockBytes)
        return true;
    if (AvailablePhysicalMemory() > bytes)
        return true;
    TrimHeap();
    return AvailablePhysicalMemory() > bytes;
}

const char* MyGetFolderPath(char* buffer, int csidl)
{
    if (!buffer)
        return nullptr;
    std::string folder;
    switch (csidl) {
    case CSIDL_APPDATA:
        folder = DataHomeFolder();
        break;
    case CSIDL_PERSONAL:
        folder = DocumentsFolder();
        break;
    case CSIDL_DESKTOPDIRECTORY:
        folder = DesktopFolder();
        break;
    default:
        gLogger.Log(0, "SHGetSpecialFolderLocation failed in MyGetFolderPath\nikCSIDL=%d", csidl);
        return nullptr;
    }
    // A path of 260 characters or more is refused rather than cut short, so the copy below always
    // fits with its terminator.
    if (folder.size() >= 260) {
        gLogger.Log(0, "SHGetPathFromIDList failed in MyGetFolderPath:\nikCSIDL=%d", csidl);
        return nullptr;
    }
    std::snprintf(buffer, 260, "%s", folder.c_str());
    return buffer;
}

std::string JoinPath(const std::string& dir, const std::string& name)
{
    if (dir.empty())
        return name;
    return dir.back() == '/' ? dir + name : dir + "/" + name;
}
