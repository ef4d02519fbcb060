// Small fixed tables of effect options: each row a value (its index) and
// the text the user sees, with text-for-value, value-for-text (ignoring
// case) and a uniform random pick.
#pragma once

struct ValueTable {
    const char* const* szTexts;  // the text of value i, in value order
    int iCount;
    const char* szDefaultText;    // answered for a value with no row
    const char* szDescFailure;    // "...(%d)...": a value with no row
    const char* szValueFailure;   // "...(%s)...": a text with no row
};

// The row's text; the default text after a level-0 message.
const char* GetTableText(const ValueTable& table, int value);
// The value of the text (ignoring case); 0 after a level-0 message.
int GetTableValue(const ValueTable& table, const char* text);
// RandomInt over all rows.
int GetRandomTableValue(const ValueTable& table);

// Frame type: 0 "Rectangle", 1 "Octagon", 2 "Oval", 3 "None".
enum eFrameType { FRAME_RECTANGLE = 0, FRAME_OCTAGON, FRAME_OVAL, FRAME_NONE };
extern const ValueTable kFrameTypeTable;
const char* GetFrameTypeDesc(int type);
int GetFrameTypeFromDesc(const char* text);
int GetRandomFrameType();
