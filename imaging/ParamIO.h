// Settings lines: every piece of settings text is a run of name=value
// lines, written and read by one routine per class with a write-or-read flag
// (non-zero writes one line, 0 reads one line), so that the order of writing
// and reading is the same by construction.
//
// Reading checks that the line begins with the key (without regard to case,
// over the key's length) and takes the value from the character after the
// key and its '='. A failed check reports "Error reading preset..." and
// leaves the value as it was; the line is consumed all the same.
#pragma once

#include <cstdio>
#include <string>

#include "platform/sys/WinTypes.h"

class CVec;

// An orientation record of strokes or flecks.
struct CFleck {
    int m_iType = 0;
    double m_Angle = 0.0;  // radians
    bool operator==(const CFleck&) const = default;
};

// The capacity every caller passes for strings.
constexpr unsigned kParamStringCapacity = 260;

// How many lines the calling thread's readers have refused so far (a key
// that did not match, a value that could not be read). A reader of a whole
// file compares it before and after to know whether every line was read.
unsigned GetParamIOReadErrors();

// While one lives on the calling thread, the readers' complaints are
// gathered instead of shown one box each (they still go to the log): the
// reader of a whole file tells its user once, with the first complaint and
// how many more there were. Reports nest; the innermost one gathers.
class CParamReadReport {
public:
    CParamReadReport();
    ~CParamReadReport();
    CParamReadReport(const CParamReadReport&) = delete;
    CParamReadReport& operator=(const CParamReadReport&) = delete;

    void Note(const char* text);
    unsigned Count() const { return m_iCount; }
    // The first complaint as the readers word it; empty when none.
    const std::string& First() const { return m_First; }

private:
    CParamReadReport* m_pOuter;
    unsigned m_iCount = 0;
    std::string m_First;
};

// True when the two reals give the same settings line ("%24.12f"): what an
// effect's equality compares its reals by, so that settings written and read
// back compare equal.
bool IsEqualParam(double a, double b);
// The same for a point: true when x, y and z give the same vector line
// ("%12.6f" each).
bool IsEqualVecParam(const CVec& a, const CVec& b);

void ParamIODouble(FILE* file, const char* key, double* value, int write);
int ParamIOInt(FILE* file, const char* key, int* value, int write);
int ParamIOInteger(FILE* file, const char* key, int* value, int write);
int ParamIOEnum(FILE* file, const char* key, int* value, int write);
void ParamIOBool(FILE* file, const char* key, BYTE* value, int write);
void ParamIOColor(FILE* file, const char* key, COLORREF* value, int write);
void ParamIOVec(FILE* file, const char* key, CVec* value, int write);
// text points to a field of `capacity` characters; reading never copies
// more than capacity - 1 characters, and writing refuses a text that could
// not be read back (too long, or holding a line break).
void ParamIOString(FILE* file, const char* key, char* text, int write, unsigned capacity = kParamStringCapacity);
// sizeInBytes / 4 colours.
void ParamIOColorArray(FILE* file, const char* key, COLORREF* colors, unsigned sizeInBytes, int write);
void ParamIOFleck(FILE* file, CFleck* fleck, int write);

// True when the next line begins with the key (without regard to case); the
// line stays unread, and nothing is reported either way. What an optional
// line, written after the usual ones, is recognised by.
bool NextParamLineHasKey(FILE* file, const char* key);
