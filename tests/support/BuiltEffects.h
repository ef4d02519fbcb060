// The effects the factory builds, as parameters of a catalogue-wide test.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "engine/EffectTable.h"
#include "engine/FilterFactory.h"

inline std::vector<int> BuiltEffectTypes()
{
    std::vector<int> types;
    for (int type = 0; type < kNumEffects; ++type)
        if (IsFilterClassRegistered(type))
            types.push_back(type);
    return types;
}

// The effect's name in letters and digits, then its type: "TintedNegative_119".
inline std::string EffectTestName(const ::testing::TestParamInfo<int>& info)
{
    std::string name;
    for (const char* c = GetFilterNameFromType(info.param); *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c)))
            name += *c;
    return name + "_" + std::to_string(info.param);
}
