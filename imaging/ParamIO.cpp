/*
 * Reads and writes settings as one name=value line per call: each typed routine prints its line
 * when write is non-zero, and otherwise reads one line through ReadKeyedLine, which checks the key
 * without regard to case and hands back the text after it. A refused line leaves the target as it
 * was and goes through Complain. Complain counts it in a per-thread tally and, while a
 * CParamReadReport lives on the thread, passes it to the innermost report instead of telling it at
 * once. Reports form a stack through m_pOuter, so they must end in reverse order of creation. The
 * equality helpers compare reals by their printed form.
 */
#include "imaging/ParamIO.h"

#include <strings.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "imaging/Geometry.h"
#include "imaging/Logger.h"
#include "imaging/Utils.h"

namespace {

// Longest line the ordinary readers keep, not counting the terminating zero; a longer line is cut
// here and its tail skipped.
constexpr size_t kLineChars = 255;

// Per thread and never reset, so a caller learns about its own reads only by comparing the count
// before and after.
thread_local unsigned tReadErrors = 0;
// Innermost live report on this thread, or null; each report remembers the one it replaced.
thread_local CParamReadReport* tReport = nullptr;
// Each colour of an array line takes 12 characters, so after a 12-character key and its '=' there
// is room for 84 whole colours (1010 / 12).
constexpr size_t kColorArrayLineChars = 1023;

// A refused line: told at once (level 0), or kept by the report that
// gathers a whole file's complaints (the log still gets every one).
void Complain(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Complain(const char* format, ...)
{
    // Counted before formatting; vsnprintf cuts a longer message at 1399 characters rather than
    // overrunning text.
    ++tReadErrors;
    char text[1400];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    // With a report alive the complaint is kept and logged at level 2; without one it goes to the
    // log at level 0.
    if (tReport) {
        tReport->Note(text);
        gLogger.Log(2, "%s", text);
    } else {
        gLogger.Log(0, "%s", text);
    }
}

// Reads one line (at most maxChars characters) into a zeroed buffer and
// checks its key. The rest of a longer line is skipped, so one overlong
// line never throws the following ones out of step. On success returns the
// value text, which starts one character after the key; on failure null,
// after the common complaint unless quiet.
const char* ReadKeyedLine(FILE* file, const char* key, std::vector<char>& buffer, size_t maxChars, bool quiet = false)
{
    // Zeroing the whole buffer means anything fgets leaves unwritten reads as empty text, which
    // FieldAt relies on.
    buffer.assign(maxChars + 1, '\0');
    // A null file or end of input leaves an empty line, so the key check below fails and
    // complains.
    if (!file || !std::fgets(buffer.data(), static_cast<int>(buffer.size()), file)) {
        buffer[0] = '\0';
    } else if (const size_t len = std::strlen(buffer.data()); len == maxChars && buffer[len - 1] != '\n') {
        int ch;
        while ((ch = std::fgetc(file)) != EOF && ch != '\n') {
        }
    }
    const size_t keyLen = std::strlen(key);
    // The key must fit with room for one more character; the one character after the key is
    // skipped without being checked to be '='.
    if (keyLen + 1 >= buffer.size() || strncasecmp(buffer.data(), key, keyLen) != 0) {
        if (!quiet)
            Complain("Error reading preset. Expected %s\nbut got %s", key, buffer.data());
        return nullptr;
    }
    return buffer.data() + keyLen + 1;
}

// The text at offset within a zeroed buffer, or an empty text past its end.
const char* FieldAt(const std::vector<char>& buffer, const char* value, size_t offset)
{
    // The bound is the buffer's end, not the text's, so a field past a short line lands in the
    // zeroed tail and reads as empty.
    const size_t start = static_cast<size_t>(value - buffer.data()) + offset;
    return start < buffer.size() ? buffer.data() + start : "";
}

// A colour component: a value beyond 0..255 is brought to the nearer end.
int ReadComponent(const char* text) { return std::clamp(std::atoi(text), 0, 255); }

// Shared body of the three int routines; it returns the value after the call, which after a
// refused line is the old one. atoi stops at the first non-digit, so "12abc" gives 12 and
// non-numeric text gives 0.
int ParamIOIntLine(FILE* file, const char* key, int* value, int write)
{
    if (write) {
        std::fprintf(file, "%s=%d\n", key, *value);
        return *value;
    }
    std::vector<char> buffer;
    if (const char* text = ReadKeyedLine(file, key, buffer, kLineChars))
        *value = std::atoi(text);
    return *value;
}

}  // namespace

unsigned GetParamIOReadErrors() { return tReadErrors; }

// Pushes itself as the innermost report, remembering the previous one.
CParamReadReport::CParamReadReport() : m_pOuter(tReport) { tReport = this; }

// Restores the previous report, which is right only when reports end in reverse order of creation,
// as scoped objects do.
CParamReadReport::~CParamReadReport() { tReport = m_pOuter; }

void CParamReadReport::Note(const char* text)
{
    // Every complaint is counted, but only the first one's text is kept; a null text counts as an
    // empty one.
    if (m_iCount++ == 0)
        m_First = text ? text : "";
}

bool IsEqualParam(double a, double b)
{
    // The exact test first; otherwise both are printed as the writer prints them. For example, 0.1
    // and 0.1 + 1e-15 both give 0.100000000000 and compare equal.
    if (a == b)
        return true;
    char first[64], second[64];
    std::snprintf(first, sizeof first, "%24.12f", a);
    std::snprintf(second, sizeof second, "%24.12f", b);
    return std::strcmp(first, second) == 0;
}

bool IsEqualVecParam(const CVec& a, const CVec& b)
{
    // Room for any double in "%f".
    char first[400], second[400];
    // Each component is printed as ParamIOVec writes it; the first one that differs ends the test.
    for (unsigned i = 0; i < 3; ++i) {
        std::snprintf(first, sizeof first, "%12.6f", a[i]);
        std::snprintf(second, sizeof second, "%12.6f", b[i]);
        if (std::strcmp(first, second) != 0)
            return false;
    }
    return true;
}

void ParamIODouble(FILE* file, const char* key, double* value, int write)
{
    if (write) {
        // Twelve decimals in a 24-wide field; atof skips the leading spaces when reading it back.
        std::fprintf(file, "%s=%24.12f\n", key, *value);
        return;
    }
    std::vector<char> buffer;
    if (const char* text = ReadKeyedLine(file, key, buffer, kLineChars))
        *value = std::atof(text);
}

int ParamIOInt(FILE* file, const char* key, int* value, int write) { return ParamIOIntLine(file, key, value, write); }

int ParamIOInteger(FILE* file, const char* key, int* value, int write)
{
    return ParamIOIntLine(file, key, value, write);
}

int ParamIOEnum(FILE* file, const char* key, int* value, int write) { return ParamIOIntLine(file, key, value, write); }

void ParamIOBool(FILE* file, const char* key, BYTE* value, int write)
{
    if (write) {
        std::fprintf(file, "%s=%d\n", key, static_cast<int>(*value));
        return;
    }
    std::vector<char> buffer;
    if (const char* text = ReadKeyedLine(file, key, buffer, kLineChars))
        *value = std::atoi(text) > 0 ? 1 : 0;
}

void ParamIOColor(FILE* file, const char* key, COLORREF* value, int write)
{
    if (write) {
        // Each component is padded to three digits, e.g. RGB(5,128,255) gives "005 128 255", so
        // the reader's offsets 0, 4 and 8 land on them.
        std::fprintf(file, "%s=%03d %03d %03d\n", key, GetRValue(*value), GetGValue(*value), GetBValue(*value));
        return;
    }
    std::vector<char> buffer;
    const char* text = ReadKeyedLine(file, key, buffer, kLineChars);
    if (!text)
        return;
    // Fixed columns: the three-digit fields of the written form are required.
    const int red = ReadComponent(FieldAt(buffer, text, 0));
    const int green = ReadComponent(FieldAt(buffer, text, 4));
    const int blue = ReadComponent(FieldAt(buffer, text, 8));
    *value = RGB(red, green, blue);
}

void ParamIOVec(FILE* file, const char* key, CVec* value, int write)
{
    if (write) {
        std::fprintf(file, "%s=%12.6f;%12.6f;%12.6f;\n", key, (*value)[0], (*value)[1], (*value)[2]);
        return;
    }
    std::vector<char> buffer;
    const char* text = ReadKeyedLine(file, key, buffer, kLineChars);
    if (!text)
        return;
    // atof stops at the first ';', so x is read from the start of the text.
    const char* second = std::strchr(text, ';');
    value->SetX(std::atof(text));
    if (!second) {
        // Without a separator, y is set to 0 and z is left as it was.
        Complain("ParamIO Could not read vector number y from %s", key);
        value->SetY(0.0);
        return;
    }
    ++second;
    value->SetY(std::atof(second));
    // A line with only two fields keeps z as it was.
    if (const char* third = std::strchr(second, ';'); third && third[1] != '\0' && third[1] != '\n' && third[1] != '\r')
        value->SetZ(std::atof(third + 1));
}

void ParamIOString(FILE* file, const char* key, char* text, int write, unsigned capacity)
{
    // A zero capacity leaves no room for the terminator, so nothing is read or written and no line
    // is consumed.
    if (capacity == 0)
        return;
    if (write) {
        const size_t len = std::strlen(text);
        // Refuse what the reader could not give back whole.
        if (len > capacity - 1 || std::strpbrk(text, "\r\n")) {
            gLogger.Log(0, "Error saving string preset, string too long:\n%d\n", static_cast<int>(len));
            return;
        }
        std::fprintf(file, "%s=%s\n", key, text);
        return;
    }
    std::vector<char> buffer;
    // The limit allows key, '=', capacity - 1 characters, CR and LF with a margin, so a value that
    // fits is never cut by the reader. The lookup is quiet, so this routine's own complaint
    // replaces the common one.
    const char* value = ReadKeyedLine(file, key, buffer, capacity + std::strlen(key) + 6, true);
    if (!value) {
        Complain("Error reading string preset. Expected %s, but didn't get it\n", key);
        return;
    }
    size_t len = std::strlen(value);
    // A longer value is cut; capacity 260 keeps 259 characters.
    if (len > capacity - 1)
        len = capacity - 1;
    std::memcpy(text, value, len);
    text[len] = '\0';
    // One line break, written as LF or CRLF, is not part of the value.
    if (len > 0 && text[len - 1] == '\n')
        text[--len] = '\0';
    if (len > 0 && text[len - 1] == '\r')
        text[--len] = '\0';
}

void ParamIOColorArray(FILE* file, const char* key, COLORREF* colors, unsigned sizeInBytes, int write)
{
    // Each COLORREF is taken as 4 bytes, so sizeInBytes 64 means 16 colours.
    const unsigned count = sizeInBytes / 4;
    if (write) {
        std::fprintf(file, "%s=", key);
        for (unsigned i = 0; i < count; ++i)
            std::fprintf(file, "%03d %03d %03d,", GetRValue(colors[i]), GetGValue(colors[i]), GetBValue(colors[i]));
        std::fprintf(file, "\n");
        return;
    }
    std::vector<char> buffer;
    const char* text = ReadKeyedLine(file, key, buffer, kColorArrayLineChars);
    if (!text)
        return;
    for (unsigned i = 0; i < count; ++i) {
        // Colour i starts 12 characters in: colour 2 at 24, its green at 28 and its blue at 32.
        // Colours past the line's text read as empty fields and become 0.
        const size_t at = 12u * i;
        const int red = ReadComponent(FieldAt(buffer, text, at));
        const int green = ReadComponent(FieldAt(buffer, text, at + 4));
        const int blue = ReadComponent(FieldAt(buffer, text, at + 8));
        colors[i] = RGB(red, green, blue);
    }
}

void ParamIOFleck(FILE* file, CFleck* fleck, int write)
{
    // Angle first, then type; reading takes them in the same order because both directions run
    // this one routine.
    ParamIODouble(file, "Fleck_Angle", &fleck->m_Angle, write);
    ParamIOInt(file, "Fleck_iType", &fleck->m_iType, write);
}

bool NextParamLineHasKey(FILE* file, const char* key)
{
    if (!file || !key)
        return false;
    // The position is remembered and restored so the line stays for the following reader; a stream
    // that cannot tell its position answers false.
    const long start = std::ftell(file);
    if (start < 0)
        return false;
    std::vector<char> buffer(kLineChars + 1, '\0');
    const bool read = std::fgets(buffer.data(), static_cast<int>(buffer.size()), file) != nullptr;
    std::fseek(file, start, SEEK_SET);
    const size_t keyLen = std::strlen(key);
    // The character right after the key must be '=', so a key that is only the start of a longer
    // key does not match.
    return read && strncasecmp(buffer.data(), key, keyLen) == 0 && buffer[keyLen] == '=';
}
