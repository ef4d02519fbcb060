// The catalogue of all effects: one row {type id, display name, vector flag}
// per effect class, in ascending byte order of the names (as strcmp orders
// them: "Color TV" before "Colored Balls"), and a last row {130, "Null",
// false} for no effect. Constant data: every look-up reads it without locks.
#pragma once

#include "engine/Filter.h"

struct EffectTableRow {
    int iType;
    const char* szName;
    bool bVectorOutput;
};

extern const EffectTableRow EffectTable[kNumEffects + 1];

// The row 0..129 whose name equals name ignoring case, or -1.
int FindEffectRowByName(const char* name);
// "Unknown Filter" for a type no effect has.
const char* GetFilterNameFromType(int type);
// The row of the type; 0, after a message, for a type no effect has.
int GetFilterIndexFromType(int type);
bool IsValidFilterType(int type);

// Reports (a message box each) every neighbouring pair of rows out of order;
// changes nothing. Returns how many were reported.
int CheckEffectTableOrder();
int CheckEffectTableOrder(const EffectTableRow* rows, int count);
