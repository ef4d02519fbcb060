// The effect factory's registry. Each effect class registers itself from
// its own source file with one line,
//   static const CFilterRegistrar<CSepia> gRegistrar;
// so adding an effect never edits a central list. The catalogue rows still
// come from EffectTable; CheckFilterRegistry compares the two.
#pragma once

#include "engine/Filter.h"

using FilterMaker = CFilter* (*)();

// What a class declares about itself: its type, name and vector flag,
// checked against its catalogue row, and its facts (EffectFacts in Filter.h).
struct FilterClassInfo {
    int iType = -1;
    const char* szName = nullptr;
    bool bVectorOutput = false;
    FilterMaker make = nullptr;
    int iSmoothLevel = 0;
    bool bAutoParams = true;
    bool bPixelEffect = false;
    int iRandomDraws = -1;
    const char* szPlainAtDefaults = nullptr;
    const char* szBlackFrame = nullptr;
};

// Records the class; false (recorded as a registry fault) for a type outside
// 0..129 or one registered twice. Safe during static initialisation.
bool RegisterFilterClass(const FilterClassInfo& info);
// The maker of the type, or null when its class is not built.
FilterMaker FindFilterMaker(int type);
// What the type's class declared, or null when it is not built.
const FilterClassInfo* FindFilterClassInfo(int type);
bool IsFilterClassRegistered(int type);
// The effect the factory falls back on (a Sepia), made without a message.
CFilter* CreateFallbackFilter();
int CountRegisteredFilterClasses();
// Reports every registry fault and every class whose name or vector flag
// differs from its catalogue row (a message box each); the number reported.
int CheckFilterRegistry();

// The effect whose display name equals name, ignoring case (the "Null" row
// included, which gives a Sepia through the fallback); an unknown name gives
// a Sepia after a message; a null name or one of 64 characters or more gives
// null. The caller owns the effect.
CFilter* CreateFilterByName(const char* name, CHsvColor* hsv);

template <class Effect>
struct CFilterRegistrar {
    CFilterRegistrar()
    {
        using Facts = EffectFacts<Effect>;
        RegisterFilterClass({Effect::kType, Effect::kName, Effect::kVectorOutput,
                             []() -> CFilter* { return new Effect; }, Facts::SmoothLevel(), Facts::AutoParams(),
                             Facts::PixelEffect(), Facts::RandomDraws(), Facts::PlainAtDefaults(),
                             Facts::BlackFrame()});
    }
};
