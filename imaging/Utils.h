// Small helpers that everything uses: clamps, sizes measured on the image
// diagonal, angles, rounding, string and file helpers, memory status.
#pragma once

#include <climits>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/sys/WinTypes.h"

// The decimal constants of the program (not the exact value of pi): grids,
// shapes and effects depend on them.
inline constexpr double kQuarterTurn = 1.570796326795;
inline constexpr double kHalfTurn = 3.14159265359;
inline constexpr double kFullTurn = 6.28318530718;

// The one conversion of a real to an int: truncated toward zero, clamped to
// the int range, and 0 for NaN (never undefined behaviour). Inline: it is
// called per pixel.
inline int TruncToInt(double v)
{
    if (std::isnan(v))
        return 0;
    if (v >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (v <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(v);
}

// v clamped to min..max; not a number becomes min. A range of one value
// (min == max) gives that value; min above max is reported and v returned.
double KeepWithinRange(double v, double min, double max);
int KeepWithinRange(int v, int min, int max);
UINT KeepWithinRange(UINT v, UINT min, UINT max);

double DiagonalLength(const SIZE& size);
double PercentOfDiagonal(double percent, const SIZE& size);
int PercentOfDiagonalInt(double percent, const SIZE& size);

double RadToDeg(double radians);
double DegToRad(double degrees);

// Rounds half away from zero on the first discarded decimal only.
double Round(double x, int decimals);

bool HasExtension(const char* path, const char* ext);
int RemoveWhiteSpace(char* text);
int CutAtFirstDot(char* text);
char LastChar(const char* text);
int StripLastChar(char* text);

bool FileExists(const char* path);
bool IsDirectory(const char* path);
// Names of the regular files of dir whose names match pattern ("PAW-*.DXF")
// without regard to case, sorted.
std::vector<std::string> ListFilesNoCase(const char* dir, const char* pattern);
// The path itself when it exists; otherwise the path of the first entry of its
// folder whose name equals its name without regard to case (file names the
// program spells in capitals); otherwise the path unchanged.
std::string ResolvePathNoCase(const std::string& path);
// Deletes the plain files of dir whose names match pattern ("*.TMP"),
// without regard to case.
bool DelDirContents(const char* dir, const char* pattern);

// Always true here: kept for callers that ask before compacting the heap.
bool CheckWindowsVersion();
// Free physical memory in bytes (capped to the range of an unsigned).
unsigned GetAvailPhysMem();
// Gives free heap memory back to the system when free memory is below bytes.
void CompactHeapIfLow(unsigned bytes);
// Whether a block of that many bytes may be taken: always for a small one;
// a large one only when the free memory holds it, so that a picture the
// machine cannot hold is refused before its memory is touched.
bool CanTakeLargeBlock(std::uint64_t bytes);

// Shell folders, by their usual numbers.
constexpr int CSIDL_DESKTOPDIRECTORY = 0x0010;
constexpr int CSIDL_PERSONAL = 0x0005;
constexpr int CSIDL_APPDATA = 0x001A;
// The folder's path into buffer (at least 260 characters), or null.
const char* MyGetFolderPath(char* buffer, int csidl);

// The path joined with '/' unless dir already ends in one.
std::string JoinPath(const std::string& dir, const std::string& name);
