// What catalogue-wide effect tests share: the effect types the factory can
// build, a readable test name for each, an effect at its defaults, and a
// fixture that checks every pooled canvas and force field is given back.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/Filter.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/ForceField.h"
#include "imaging/DadcPool.h"
#include "imaging/HsvColor.h"
#include "imaging/Progress.h"
#include "support/BuiltEffects.h"
#include "support/TestSupport.h"

inline std::unique_ptr<CFilter> MakeDefaultEffect(int type)
{
    CHsvColor hsv;
    return std::unique_ptr<CFilter>(CFilter::CreateDefaultFilter(type, &hsv));
}

// One effect type per test; every pooled canvas and force field taken is
// given back, and the abort flag is down before and after.
class EachEffect : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        bAbort = 0;
        canvasesBefore = GetDadcPool().CountInUse();
        fieldsBefore = GetForceFieldPool().CountInUse();
    }
    void TearDown() override
    {
        bAbort = 0;
        EXPECT_EQ(GetDadcPool().CountInUse(), canvasesBefore) << "a pooled canvas was not given back";
        EXPECT_EQ(GetForceFieldPool().CountInUse(), fieldsBefore) << "a force field was not given back";
    }
    MessageRecorder boxes;
    int canvasesBefore = 0;
    int fieldsBefore = 0;
};
