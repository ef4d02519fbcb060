// Walking the effect catalogue to register benchmarks per effect.
#pragma once

#include <cctype>
#include <string>

#include "engine/EffectTable.h"
#include "engine/FilterFactory.h"

// The name's letters and digits.
inline std::string Alnum(const char* name)
{
    std::string out;
    for (const char* c = name; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c)))
            out += *c;
    return out;
}

// Calls add(type, name) for every effect whose class is registered, in the
// catalogue's order, name being its display name's letters and digits.
template <class Add> void ForEachBuiltEffect(Add&& add)
{
    for (int row = 0; row < kNumEffects; ++row) {
        const EffectTableRow& entry = EffectTable[row];
        if (IsFilterClassRegistered(entry.iType))
            add(entry.iType, Alnum(entry.szName));
    }
}
