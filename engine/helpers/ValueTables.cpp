/*
 * Holds the fixed option tables. Each text array's index is the stored value, and each ValueTable
 * bundles that array with its count and the messages its lookups log. Three shared routines do all
 * the work: value to text, text to value and a random row; the per-option functions only pass
 * their table. Failed lookups log and fall back to row 0, and direction values also map to unit
 * vectors kept row for row beside the direction texts.
 */
#include "engine/helpers/ValueTables.h"

#include <strings.h>

#include "imaging/Logger.h"
#include "imaging/Random.h"

namespace {

// An index here is the value effects store, so inserting or reordering rows changes what saved
// values mean.
const char* const kDirectionTexts[] = {"None",        "Upper Left", "Upper",      "Upper Right", "Right",
                                       "Lower Right", "Lower",      "Lower Left", "Left"};
const char* const kImgReactTexts[] = {"Fixed", "Random", "Image"};
const char* const kWaveTypeTexts[] = {"Random", "Linear", "Curved"};
// The rows line up with eFrameType in the header, with FRAME_NONE at index 3.
const char* const kFrameTypeTexts[] = {"Rectangle", "Octagon", "Oval", "None"};
const char* const kLightDirTexts[] = {"None", "Up", "Down", "Left", "Right"};
const char* const kStripeDirTexts[] = {"Horizontal", "Vertical", "Rising Diagonal", "Falling Diagonal"};
const char* const kBrushTypeTexts[] = {"Round Tip", "Square Tip"};
const char* const kColSrcTexts[] = {"From image", "Random", "From Palette"};
const char* const kDistiTexts[] = {"depends on image", "depends on opposite of image", "is random"};
const char* const kGlassTypeTexts[] = {"Horizontal", "Vertical", "Square"};
const char* const kKaleidoFlipTexts[] = {"Missing Mirror", "Normal"};
const char* const kKaleidoBordTexts[] = {"Radiating", "Cylindrical"};

// Direction unit vectors in image coordinates (y downwards); the diagonal
// uses the decimal 0.7071 that drawings were made with.
constexpr double kDiagonal = 0.7071;
// Row k is the vector of kDirectionTexts[k]: None has no direction, and Upper is -1 because y
// grows downwards.
const double kDirectionVectors[][2] = {{0, 0}, {-kDiagonal, -kDiagonal}, {0, -1}, {kDiagonal, -kDiagonal}, {1, 0},
                                       {kDiagonal, kDiagonal}, {0, 1}, {-kDiagonal, kDiagonal}, {-1, 0}};

// Takes the count from the array's type, so a table's count follows its text array when rows are
// added.
template <size_t N>
constexpr int Count(const char* const (&)[N])
{
    return static_cast<int>(N);
}

// Valid values are exactly 0 .. count - 1; negative values are rejected as well as values that are
// too large.
bool IsRow(const ValueTable& table, int value) { return value >= 0 && value < table.count; }

}  // namespace

// Fields in order: texts, count, the two lookup messages, the combo message (null when there is no
// combo reader), the value returned without a selection, and whether that case is logged.
const ValueTable kDirectionTable = {kDirectionTexts, Count(kDirectionTexts),
                                    "Cannot find direction enumerating string:%d", "Cannot find direction enumerator:%s",
                                    nullptr, 0, false};
const ValueTable kImgReactTable = {kImgReactTexts, Count(kImgReactTexts), "GetImgReactDesc(%d) error",
                                   "GetImgReactFromDesc(%s) error",
                                   "OnChangeImgReactCombo:\nCould not get string selection", 0, false};
const ValueTable kWaveTypeTable = {kWaveTypeTexts, Count(kWaveTypeTexts), "GetWaveTypeDesc(%d) error",
                                   "GetWaveTypeFromDesc(%s) error",
                                   "OnChangeWaveTypeCombo:\nCould not get string selection", 0, false};
// Without a combo selection the frame type falls back to 3, FRAME_NONE, not to row 0.
const ValueTable kFrameTypeTable = {kFrameTypeTexts, Count(kFrameTypeTexts), "GetFrameTypeDesc(%d) error",
                                    "GetFrameTypeFromDesc(%s) error",
                                    "OnChangeFrameTypeCombo:\nCould not get string selection", 3, false};
// Without a combo selection the light direction falls back to 1, Up.
const ValueTable kLightDirTable = {kLightDirTexts, Count(kLightDirTexts), "GetLightDirDesc(%d) error",
                                   "GetLightDirFromDesc(%s) error",
                                   "OnChangeLightDirCombo:\nCould not get string selection", 1, false};
const ValueTable kStripeDirTable = {kStripeDirTexts, Count(kStripeDirTexts), "GetStripeDirDesc(%d) error",
                                    "GetStripeDirFromDesc(%s) error",
                                    "OnChangeStripeDirCombo:\nCould not get string selection", 0, false};
const ValueTable kBrushTypeTable = {kBrushTypeTexts, Count(kBrushTypeTexts), "GetBrushTypeDesc(%d) error",
                                    "GetBrushTypeFromDesc(%s) error",
                                    "OnChangeBrushTypeCombo:\nCould not get string selection", 0, false};
const ValueTable kColSrcTable = {kColSrcTexts, Count(kColSrcTexts), "GetColSrcDesc(%d) error",
                                 "GetColSrcFromDesc(%s) error", "OnChangeColSrcCombo:\nCould not get string selection",
                                 0, false};
// Only this message formats two numbers; TableDesc always passes the table's count as the second.
const ValueTable kDistiTable = {kDistiTexts, Count(kDistiTexts), "Error: GetDistiDesc(%d), ikNumDistis=%d",
                                "Error: GetDistiFromDesc(%s)", nullptr, 0, false};
const ValueTable kGlassTypeTable = {kGlassTypeTexts, Count(kGlassTypeTexts), "Error: GetGlassTypeDesc(%d)",
                                    "Error: GetGlassTypeFromDesc(%s)", nullptr, 0, false};
// Both kaleidoscope tables report a missing selection through the log rather than a plain box.
const ValueTable kKaleidoFlipTable = {kKaleidoFlipTexts, Count(kKaleidoFlipTexts), "GetKaleidoFlipDesc(%d) error",
                                      "GetKaleidoFlipFromDesc(%s) error",
                                      "OnChangeKaleidoFlipCombo:\nCould not get string selection", 0, true};
const ValueTable kKaleidoBordTable = {kKaleidoBordTexts, Count(kKaleidoBordTexts), "GetKaleidoBordDesc(%d) error",
                                      "GetKaleidoBordFromDesc(%s) error",
                                      "OnChangeKaleidoBordCombo:\nCould not get string selection", 0, true};

// Example: GetDirectionDesc(9) is out of range for nine rows, so it logs and yields "None".
const char* TableDesc(const ValueTable& table, int value)
{
    if (IsRow(table, value))
        return table.texts[value];
    // The second argument only matters to the distribution table's message.
    gLogger.Log(0, table.descError, value, table.count);
    return table.texts[0];
}

// Compares with strcasecmp, so "upper left" finds row 1; a null text skips the loop and is logged
// as empty. Because 0 is both the first row and the failure result, only the log tells them apart.
int TableFromDesc(const ValueTable& table, const char* text)
{
    for (int i = 0; text && i < table.count; ++i)
        if (strcasecmp(text, table.texts[i]) == 0)
            return i;
    gLogger.Log(0, table.fromDescError, text ? text : "");
    return 0;
}

// RandomInt is given the first and last row index, 0 and 8 for directions.
int TableRandom(const ValueTable& table) { return RandomInt(0, table.count - 1); }

// Each option's functions only name its table; which options also get a random pick is decided
// here, not in the tables.
const char* GetDirectionDesc(int value) { return TableDesc(kDirectionTable, value); }
int GetDirectionFromDesc(const char* text) { return TableFromDesc(kDirectionTable, text); }
int GetRandomDirection() { return TableRandom(kDirectionTable); }

// Out-of-range values log and give (1, 0, 0), the Right vector, rather than row 0's zero vector;
// for example, 3 (Upper Right) gives (0.7071, -0.7071, 0).
CVec GetDirectionVector(int value)
{
    if (!IsRow(kDirectionTable, value)) {
        gLogger.Log(0, "Cannot find direction vector :%d", value);
        return CVec(1, 0, 0);
    }
    return CVec(kDirectionVectors[value][0], kDirectionVectors[value][1], 0);
}

const char* GetImgReactDesc(int value) { return TableDesc(kImgReactTable, value); }
int GetImgReactFromDesc(const char* text) { return TableFromDesc(kImgReactTable, text); }
int GetRandomImgReact() { return TableRandom(kImgReactTable); }

const char* GetWaveTypeDesc(int value) { return TableDesc(kWaveTypeTable, value); }
int GetWaveTypeFromDesc(const char* text) { return TableFromDesc(kWaveTypeTable, text); }

const char* GetFrameTypeDesc(int value) { return TableDesc(kFrameTypeTable, value); }
int GetFrameTypeFromDesc(const char* text) { return TableFromDesc(kFrameTypeTable, text); }
int GetRandomFrameType() { return TableRandom(kFrameTypeTable); }

const char* GetLightDirDesc(int value) { return TableDesc(kLightDirTable, value); }
int GetLightDirFromDesc(const char* text) { return TableFromDesc(kLightDirTable, text); }
int GetRandomLightDir() { return TableRandom(kLightDirTable); }

const char* GetStripeDirDesc(int value) { return TableDesc(kStripeDirTable, value); }
int GetStripeDirFromDesc(const char* text) { return TableFromDesc(kStripeDirTable, text); }

const char* GetBrushTypeDesc(int value) { return TableDesc(kBrushTypeTable, value); }
int GetBrushTypeFromDesc(const char* text) { return TableFromDesc(kBrushTypeTable, text); }
int GetRandomBrushType() { return TableRandom(kBrushTypeTable); }

const char* GetColSrcDesc(int value) { return TableDesc(kColSrcTable, value); }
int GetColSrcFromDesc(const char* text) { return TableFromDesc(kColSrcTable, text); }
int GetRandomColSrc() { return TableRandom(kColSrcTable); }

const char* GetDistiDesc(int value) { return TableDesc(kDistiTable, value); }
int GetDistiFromDesc(const char* text) { return TableFromDesc(kDistiTable, text); }

const char* GetGlassTypeDesc(int value) { return TableDesc(kGlassTypeTable, value); }
int GetGlassTypeFromDesc(const char* text) { return TableFromDesc(kGlassTypeTable, text); }

const char* GetKaleidoFlipDesc(int value) { return TableDesc(kKaleidoFlipTable, value); }
int GetKaleidoFlipFromDesc(const char* text) { return TableFromDesc(kKaleidoFlipTable, text); }

const char* GetKaleidoBordDesc(int value) { return TableDesc(kKaleidoBordTable, value); }
int GetKaleidoBordFromDesc(const char* text) { return TableFromDesc(kKaleidoBordTable, text); }
