/*
 * Tests the effect table and the factory. The table holds types 0..129 sorted by byte-wise name
 * comparison, with a Null row of type 130 at index kNumEffects. CheckEffectTableOrder reports each
 * adjacent unordered pair in one message box. Lookups by type report unknown types.
 * CreateFilterByName ignores case and falls back on Sepia (type 102) for unknown names and for the
 * Null row, and gives nothing for a null or 64-character name. CreateDefaultFilter changes only
 * the smoothing of the HSV block it is given, and falls back on Sepia for types it does not
 * handle.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/EffectTable.h"
#include "engine/FilterFactory.h"
#include "imaging/HsvColor.h"
#include "support/TestSupport.h"

TEST(EffectTable, HoldsEveryTypeOnceInNameOrderWithTheNullRowLast)
{
    std::set<int> types;
    int vectorEffects = 0;
    for (int i = 0; i < kNumEffects; ++i) {
        types.insert(EffectTable[i].iType);
        vectorEffects += EffectTable[i].bVectorOutput ? 1 : 0;
        if (i > 0) {
            // A strictly negative comparison for each neighbour also rules out duplicate names.
            EXPECT_LT(std::strcmp(EffectTable[i - 1].szName, EffectTable[i].szName), 0) << EffectTable[i].szName;
        }
    }
    EXPECT_EQ(types.size(), 130u);
    EXPECT_EQ(*types.begin(), 0);
    // 130 distinct types running from 0 to 129 leave no gap in that range.
    EXPECT_EQ(*types.rbegin(), 129);
    EXPECT_EQ(vectorEffects, 26);
    // The Null row sits one past the counted effects.
    EXPECT_EQ(EffectTable[kNumEffects].iType, 130);
    EXPECT_STREQ(EffectTable[kNumEffects].szName, "Null");
    EXPECT_FALSE(EffectTable[kNumEffects].bVectorOutput);

    // Byte order, not dictionary order.
    EXPECT_LT(FindEffectRowByName("Color TV"), FindEffectRowByName("Colored Balls"));
    EXPECT_LT(FindEffectRowByName("Pixel Distintegration"), FindEffectRowByName("Pixelize"));
}

TEST(EffectTable, OrderCheckIsSilentForTheTableAndReportsEachUnorderedPair)
{
    MessageRecorder boxes;
    // The real table is in order, so nothing is counted and no box appears.
    EXPECT_EQ(CheckEffectTableOrder(), 0);
    EXPECT_TRUE(boxes.messages.empty());

    std::vector<EffectTableRow> rows(EffectTable, EffectTable + kNumEffects);
    std::swap(rows[10], rows[11]);
    EXPECT_EQ(CheckEffectTableOrder(rows.data(), kNumEffects), 1);
    ASSERT_EQ(boxes.messages.size(), 1u);
    // The message names the earlier row first, which after the swap is the original row 11.
    EXPECT_EQ(boxes.messages[0].text, "Filters out of order:\n<" + std::string(EffectTable[11].szName) + "> and <" +
                                          EffectTable[10].szName + "> in Filters");

    // Two rows far apart swapped: each breaks the pair it leads or ends.
    rows.assign(EffectTable, EffectTable + kNumEffects);
    // Row 60's name at index 0 is above row 1's, and row 0's name at index 60 is below row 59's,
    // giving the two pairs counted.
    std::swap(rows[0], rows[60]);
    EXPECT_EQ(CheckEffectTableOrder(rows.data(), kNumEffects), 2);
}

TEST(EffectTable, LookUpsByTypeAndTheirFailures)
{
    MessageRecorder boxes;
    const int sepiaRow = GetFilterIndexFromType(102);
    EXPECT_STREQ(EffectTable[sepiaRow].szName, "Sepia");
    EXPECT_STREQ(GetFilterNameFromType(102), "Sepia");
    // Looking up a name for an unknown type returns the fallback text without a box, while the
    // index lookup below returns 0 and reports.
    EXPECT_STREQ(GetFilterNameFromType(130), "Unknown Filter");
    EXPECT_TRUE(boxes.messages.empty());

    EXPECT_EQ(GetFilterIndexFromType(130), 0);
    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_EQ(boxes.messages[0].text, "Unknown filter name: 130");

    EXPECT_TRUE(IsValidFilterType(0));
    EXPECT_TRUE(IsValidFilterType(129));
    EXPECT_FALSE(IsValidFilterType(130));
    // Valid types are exactly 0..129; -1 and the Null row's 130 are refused.
    EXPECT_FALSE(IsValidFilterType(-1));
}

TEST(EffectTable, CreateFilterByNameIgnoresCaseAndFallsBackOnSepia)
{
    struct Case {
        const char* name;
        int type;               // -1: no effect at all
        const char* message;    // the one box expected, or null
    };
    // 64 characters is one too long: the name is refused with no effect made, while 63 below is
    // still accepted.
    const std::string tooLong(64, 'a');
    const Case cases[] = {
        {"sepia", 102, nullptr},
        {"SEPIA", 102, nullptr},
        {"Null", 102, "CFilter::CreateDefaultFilter(130) not handled"},
        {"No Such Effect", 102, "CreateDefaultFilter(No Such Effect) failed\n"},
        {tooLong.c_str(), -1, "CreateDefaultFilter, bad text name\n"},
        {nullptr, -1, "CreateDefaultFilter, bad text name\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name ? c.name : "(null)");
        MessageRecorder boxes;
        CHsvColor hsv;
        std::unique_ptr<CFilter> effect(CreateFilterByName(c.name, &hsv));
        EXPECT_EQ(effect ? effect->GetType() : -1, c.type);
        if (c.message) {
            ASSERT_EQ(boxes.messages.size(), 1u);
            EXPECT_EQ(boxes.messages[0].text, c.message);
        } else {
            EXPECT_TRUE(boxes.messages.empty());
        }
    }
    // 63 characters is still a name (an unknown one).
    MessageRecorder boxes;
    CHsvColor hsv;
    std::unique_ptr<CFilter> effect(CreateFilterByName(std::string(63, 'a').c_str(), &hsv));
    EXPECT_TRUE(effect);
}

TEST(EffectFactory, SetsTheWantedSmoothingAndFallsBackOnSepia)
{
    MessageRecorder boxes;
    // Every class that wants a smoothing gets it, and nothing else of the
    // block changes.
    for (int type = 0; type < kNumEffects; ++type) {
        const FilterClassInfo* info = FindFilterClassInfo(type);
        // Types without class info are skipped.
        if (!info)
            continue;
        CHsvColor hsv(120.0, 0.5, 0.75, 4);
        hsv.m_bInvert = 1;
        std::unique_ptr<CFilter> effect(CFilter::CreateDefaultFilter(type, &hsv));
        ASSERT_TRUE(effect);
        // An iSmoothLevel of 0 leaves the smoothing of 4 that was passed in.
        EXPECT_EQ(hsv.m_iSmooth, info->iSmoothLevel != 0 ? info->iSmoothLevel : 4) << info->szName;
        EXPECT_EQ(hsv.m_dHue, 120.0);
        EXPECT_EQ(hsv.m_dSat, 0.5);
        EXPECT_EQ(hsv.m_dVal, 0.75);
        EXPECT_EQ(hsv.m_bInvert, 1);
    }

    // Each type outside the table falls back on Sepia with one box and leaves the default HSV
    // block unchanged.
    for (int type : {130, -1, 1000}) {
        MessageRecorder inner;
        CHsvColor plain;
        std::unique_ptr<CFilter> effect(CFilter::CreateDefaultFilter(type, &plain));
        ASSERT_TRUE(effect);
        EXPECT_EQ(effect->GetType(), 102);
        ASSERT_EQ(inner.messages.size(), 1u);
        EXPECT_EQ(inner.messages[0].text, "CFilter::CreateDefaultFilter(" + std::to_string(type) + ") not handled");
        EXPECT_EQ(plain, CHsvColor());
    }
}
