// The effects the factory builds, for tests run once per effect.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "engine/EffectTable.h"
#include "engine/FilterFactory.h"

// The types of every effect whose class is registered, in type order.
inline std::vector<int> BuiltEffectTypes()
{
    std::vector<int> types;
    for (int type = 0; type < kNumEffects; ++type)
        if (IsFilterClassRegistered(type))
            types.push_back(type);
    return types;
}

// A test name for the effect type: its display name's letters and digits,
// then the type.
inline std::string EffectTestName(const ::testing::TestParamInfo<int>& info)
{
    std::string name;
    for (const char* c = GetFilterNameFromType(info.param); *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c)))
            name += *c;
    return name + "_" + std::to_string(info.param);
}
