/*
 * Looks up option texts and values in a ValueTable. The frame-type functions apply these lookups
 * to the one table defined here.
 */
#include "engine/ValueTables.h"

#include <strings.h>

#include "imaging/Logger.h"
#include "imaging/Random.h"

namespace {
const char* const kFrameTypes[] = {"Rectangle", "Octagon", "Oval", "None"};
}  // namespace

// The count 4 must match kFrameTypes, because GetTableText indexes szTexts for any value below the
// count.
const ValueTable kFrameTypeTable = {kFrameTypes, 4, "Rectangle", "GetFrameTypeDesc(%d) error",
                                    "GetFrameTypeFromDesc(%s) error"};

const char* GetTableText(const ValueTable& table, int value)
{
    if (value >= 0 && value < table.iCount)
        return table.szTexts[value];
    gLogger.Log(0, table.szDescFailure, value);
    return table.szDefaultText;
}

int GetTableValue(const ValueTable& table, const char* text)
{
    // A null text skips the search and reaches the failure message with an empty string.
    for (int i = 0; text && i < table.iCount; ++i)
        if (strcasecmp(table.szTexts[i], text) == 0)
            return i;
    gLogger.Log(0, table.szValueFailure, text ? text : "");
    // Value 0 is the fallback; for frame types that is "Rectangle".
    return 0;
}

int GetRandomTableValue(const ValueTable& table) { return RandomIntBetween(0, table.iCount - 1); }

const char* GetFrameTypeDesc(int type) { return GetTableText(kFrameTypeTable, type); }
int GetFrameTypeFromDesc(const char* text) { return GetTableValue(kFrameTypeTable, text); }
int GetRandomFrameType() { return GetRandomTableValue(kFrameTypeTable); }
