// Small fixed tables of effect options: each row is {value, text}, value =
// row index. Effects store the value; dialogs show the text.
#pragma once

#include "imaging/Geometry.h"

// One option table with its texts and the messages its lookups report.
struct ValueTable {
    const char* const* texts;
    int count;
    const char* descError;       // text-for-value failure, formatted with the value
    const char* fromDescError;   // value-for-text failure, formatted with the text
    const char* noSelection;     // combo without selection (null: no combo reader)
    int noSelectionValue;        // what the combo reader then returns
    bool noSelectionIsLogged;    // through the log (level 0) instead of a plain box
};

extern const ValueTable kDirectionTable;
extern const ValueTable kImgReactTable;
extern const ValueTable kWaveTypeTable;
extern const ValueTable kFrameTypeTable;
extern const ValueTable kLightDirTable;
extern const ValueTable kStripeDirTable;
extern const ValueTable kBrushTypeTable;
extern const ValueTable kColSrcTable;
extern const ValueTable kDistiTable;
extern const ValueTable kGlassTypeTable;
extern const ValueTable kKaleidoFlipTable;
extern const ValueTable kKaleidoBordTable;

constexpr int ikNumDistis = 3;

// The row's text; the first row's text (after the table's message) when
// no row has the value.
const char* TableDesc(const ValueTable& table, int value);
// The row whose text equals text without regard to case; 0 (after the
// table's message) when none does.
int TableFromDesc(const ValueTable& table, const char* text);
// A uniform pick over all rows (one draw).
int TableRandom(const ValueTable& table);

const char* GetDirectionDesc(int value);
int GetDirectionFromDesc(const char* text);
int GetRandomDirection();
CVec GetDirectionVector(int value);

const char* GetImgReactDesc(int value);
int GetImgReactFromDesc(const char* text);
int GetRandomImgReact();

const char* GetWaveTypeDesc(int value);
int GetWaveTypeFromDesc(const char* text);

// Frame type values, in table order.
enum eFrameType { FRAME_RECTANGLE = 0, FRAME_OCTAGON, FRAME_OVAL, FRAME_NONE };
const char* GetFrameTypeDesc(int value);
int GetFrameTypeFromDesc(const char* text);
int GetRandomFrameType();

const char* GetLightDirDesc(int value);
int GetLightDirFromDesc(const char* text);
int GetRandomLightDir();

const char* GetStripeDirDesc(int value);
int GetStripeDirFromDesc(const char* text);

const char* GetBrushTypeDesc(int value);
int GetBrushTypeFromDesc(const char* text);
int GetRandomBrushType();

const char* GetColSrcDesc(int value);
int GetColSrcFromDesc(const char* text);
int GetRandomColSrc();

const char* GetDistiDesc(int value);
int GetDistiFromDesc(const char* text);

const char* GetGlassTypeDesc(int value);
int GetGlassTypeFromDesc(const char* text);

const char* GetKaleidoFlipDesc(int value);
int GetKaleidoFlipFromDesc(const char* text);

const char* GetKaleidoBordDesc(int value);
int GetKaleidoBordFromDesc(const char* text);
