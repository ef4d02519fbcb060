/*
 * Keeps a fixed table of effect makers indexed by type, filled by registrars during static
 * initialisation and read by the factory functions. RegisterFilterClass refuses out-of-range
 * types, null makers and duplicates, and keeps a text fault for each. CheckFilterRegistry later
 * logs those faults and compares every filled slot with its EffectTable row. CreateDefaultFilter
 * and CreateFilterByName turn a type or a case-insensitive name into a new effect, falling back to
 * type 102 when no maker exists.
 */
#include "engine/FilterFactory.h"

#include <strings.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "engine/EffectTable.h"
#include "imaging/HsvColor.h"
#include "imaging/Logger.h"

namespace {

// The effect the factory falls back on for a type it cannot make.
constexpr int kFallbackType = 102;  // "Sepia"
// The longest effect name CreateFilterByName accepts.
constexpr size_t kMaxNameChars = 63;

struct FilterRegistry {
    std::array<FilterClassInfo, kNumEffects> classes{};
    std::vector<std::string> faults;
};

// Built on first use, so registrars in any file may run first.
FilterRegistry& Registry()
{
    // A function-local static is built on its first call, so a registrar in another file finds it
    // ready whatever order the files initialise in.
    static FilterRegistry registry;
    return registry;
}

}  // namespace

bool RegisterFilterClass(const FilterClassInfo& info)
{
    FilterRegistry& registry = Registry();
    if (info.iType < 0 || info.iType >= kNumEffects || !info.make) {
        registry.faults.push_back("Effect class <" + std::string(info.szName ? info.szName : "") +
                                  "> registered with type " + std::to_string(info.iType));
        return false;
    }
    FilterClassInfo& slot = registry.classes[info.iType];
    // A slot counts as filled only once its maker is set; the first registration of a type is kept
    // and later ones become faults.
    if (slot.make) {
        registry.faults.push_back("Effect type " + std::to_string(info.iType) + " registered twice");
        return false;
    }
    slot = info;
    return true;
}

FilterMaker FindFilterMaker(int type)
{
    if (type < 0 || type >= kNumEffects)
        return nullptr;
    return Registry().classes[type].make;
}

const FilterClassInfo* FindFilterClassInfo(int type)
{
    if (type < 0 || type >= kNumEffects || !Registry().classes[type].make)
        return nullptr;
    return &Registry().classes[type];
}

bool IsFilterClassRegistered(int type) { return FindFilterMaker(type) != nullptr; }

CFilter* CreateFallbackFilter()
{
    const FilterMaker make = FindFilterMaker(kFallbackType);
    return make ? make() : nullptr;
}

int CountRegisteredFilterClasses()
{
    int count = 0;
    for (const FilterClassInfo& info : Registry().classes)
        count += info.make ? 1 : 0;
    return count;
}

int CheckFilterRegistry()
{
    const FilterRegistry& registry = Registry();
    int reported = 0;
    for (const std::string& fault : registry.faults) {
        gLogger.Log(0, "%s", fault.c_str());
        ++reported;
    }
    for (const FilterClassInfo& info : registry.classes) {
        if (!info.make)
            continue;
        const int row = GetFilterIndexFromType(info.iType);
        const EffectTableRow& expected = EffectTable[row];
        // The name is compared case-sensitively here, unlike the lookup in CreateFilterByName; a
        // differing name or vector flag gives one report per class.
        if (std::strcmp(expected.szName, info.szName) != 0 || expected.bVectorOutput != info.bVectorOutput) {
            gLogger.Log(0, "Effect class <%s> (type %d, vector %d) differs from its catalogue row <%s> (vector %d)",
                        info.szName, info.iType, info.bVectorOutput, expected.szName, expected.bVectorOutput);
            ++reported;
        }
    }
    return reported;
}

CFilter* CFilter::CreateDefaultFilter(int type, CHsvColor* hsv)
{
    const FilterClassInfo* info = FindFilterClassInfo(type);
    // The class's smoothing level goes into the caller's HSV block before the effect is made, and
    // only when nonzero, so a level of 0 leaves the block's smoothing as it was.
    if (hsv && info && info->iSmoothLevel != 0)
        hsv->SetSmooth(info->iSmoothLevel);
    const FilterMaker make = info ? info->make : nullptr;
    if (!make) {
        gLogger.Log(0, "CFilter::CreateDefaultFilter(%d) not handled", type);
        return CreateFallbackFilter();
    }
    CFilter* effect = make();
    // The effect is returned even when its type differs from the one asked for; the mismatch is
    // only logged.
    if (effect->GetType() != type)
        gLogger.Log(0, "Error in CreateDefaultFilter, eFilter(%d) != pFilter->GetType()(%d)", type,
                    effect->GetType());
    return effect;
}

CFilter* CreateFilterByName(const char* name, CHsvColor* hsv)
{
    // A name of 63 characters passes; one of 64 or more is refused.
    if (!name || std::strlen(name) > kMaxNameChars) {
        gLogger.Log(0, "CreateDefaultFilter, bad text name\n");
        return nullptr;
    }
    gLogger.Log(2, "CreateDefaultFilter(%s) starting\n", name);
    // The first catalogue row matching case-insensitively decides the type, and
    // CreateDefaultFilter still falls back when that type has no registered class.
    for (const EffectTableRow& row : EffectTable)
        if (strcasecmp(row.szName, name) == 0)
            return CFilter::CreateDefaultFilter(row.iType, hsv);
    gLogger.Log(0, "CreateDefaultFilter(%s) failed\n", name);
    return CreateFallbackFilter();
}
