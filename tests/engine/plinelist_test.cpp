/*
 * Tests CPlineList. An index out of range returns null and logs a message naming the index.
 * AddPline stores its own copy of each polyline and grows the capacity in blocks of 100. The copy
 * constructor and assignment only log, with the source's count, and copy nothing.
 */
#include "engine/helpers/PlineList.h"

#include <gtest/gtest.h>

#include "imaging/DxfEntity.h"
#include "imaging/Logger.h"
#include "support/TestSupport.h"

TEST(PlineList, OutOfRangeIndexesGiveNullWithAMessage)
{
    MessageRecorder boxes;
    CPlineList list;
    EXPECT_EQ(list.GetPlineAt(0), nullptr);
    // The logged text is checked exactly, including the index given.
    EXPECT_EQ(gLogger.GetPendingError(), "CPlineList::GetPlineAt(0) out of range");

    CDxfPline pline;
    pline.AddVertexXYZ(1, 2, 0);
    list.AddPline(&pline);
    ASSERT_NE(list.GetPlineAt(0), nullptr);
    EXPECT_EQ(list.GetPlineAt(1), nullptr);
    EXPECT_EQ(gLogger.GetPendingError(), "CPlineList::GetPlineAt(1) out of range");
}

TEST(PlineList, KeepsCopiesAndGrowsAHundredAtATime)
{
    CPlineList list;
    EXPECT_EQ(list.GetCapacity(), 0u);
    CDxfPline pline;
    for (int i = 0; i < 250; ++i) {
        pline.ClearVertices();
        pline.AddVertexXYZ(i, 0, 0);
        list.AddPline(&pline);
        if (i == 0) {
            // The first add allocates a whole block of 100.
            EXPECT_EQ(list.GetCapacity(), 100u);
        }
    }
    EXPECT_EQ(list.GetCount(), 250u);
    // 250 entries need three blocks of 100, so the capacity is 300.
    EXPECT_EQ(list.GetCapacity(), 300u);
    // The reused polyline was cleared each time: every entry has its own.
    for (unsigned i : {0u, 99u, 100u, 249u}) {
        ASSERT_EQ(list.GetPlineAt(i)->GetNumVertices(), 1u);
        EXPECT_EQ(list.GetPlineAt(i)->GetVertexAt(0).x, static_cast<double>(i));
    }
}

TEST(PlineList, CopyingOnlyLogs)
{
    MessageRecorder boxes;
    CPlineList list;
    CDxfPline pline;
    list.AddPline(&pline);
    list.AddPline(&pline);

    CPlineList copy(list);
    EXPECT_EQ(copy.GetCount(), 0u);
    // The copy stays empty, and the log message ends with the source's count, 2.
    EXPECT_EQ(gLogger.GetPendingError(), "CPlineList:: copy constructor called:2");

    CPlineList assigned;
    assigned.AddPline(&pline);
    assigned = list;
    // Assignment leaves the target's own single entry untouched.
    EXPECT_EQ(assigned.GetCount(), 1u);
    EXPECT_EQ(gLogger.GetPendingError(), "CPlineList::= operator called:2");
}
