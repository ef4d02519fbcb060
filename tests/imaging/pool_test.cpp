#include <gtest/gtest.h>

#include <vector>

#include "imaging/DADC.h"
#include "imaging/DadcPool.h"
#include "support/TestSupport.h"

namespace {

std::int64_t gNow = 0;
std::int64_t FakeClock() { return gNow; }

class PoolTest : public ::testing::Test {
protected:
    PoolTest() { pool.SetClock(&FakeClock); gNow = 100; }
    MessageRecorder boxes;
    CDadcPool pool;
};

}  // namespace

TEST_F(PoolTest, FreeCanvasOfTheSameSizeIsReusedBlack)
{
    CDADC* first = pool.GetDADCForSize(100, 100);
    ASSERT_TRUE(first);
    first->m_pDC->FillSolidRect(0, 0, 100, 100, RGB(9, 9, 9));
    EXPECT_EQ(pool.ReleaseDADC(first), 0);
    CDADC* again = pool.GetDADC(SIZE(100, 100));
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->GetPixelClamped(50, 50), RGB(0, 0, 0));

    // Another size takes an empty slot and keeps the free canvas.
    pool.ReleaseDADC(again);
    CDADC* other = pool.GetDADCForSize(100, 101);
    ASSERT_TRUE(other);
    EXPECT_NE(other, first);
    EXPECT_EQ(pool.GetDADCForSize(100, 100), first);

    CDADC* copy = pool.GetDADCCopy(*other);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetSize(), other->GetSize());
}

TEST_F(PoolTest, AReusedCanvasIsClearedThroughAnyLeftoverClipAndStartsWithTheDefaultState)
{
    CDADC* first = pool.GetDADCForSize(20, 20);
    ASSERT_TRUE(first);
    CPen red(PS_SOLID, 5, RGB(255, 0, 0));
    first->m_pDC->SelectObject(&red);
    first->m_pDC->SelectStockObject(NULL_BRUSH);
    first->m_pDC->SetROP2(R2_MERGEPEN);
    first->m_pDC->IntersectClipRect(0, 0, 5, 5);
    first->m_pDC->FillSolidRect(0, 0, 20, 20, RGB(9, 9, 9));  // only the clipped corner
    first->m_pDC->SelectStockObject(BLACK_PEN);  // the red pen may go away
    pool.ReleaseDADC(first);

    CDADC* again = pool.GetDADCForSize(20, 20);
    ASSERT_EQ(again, first);
    EXPECT_EQ(again->GetPixelClamped(2, 2), RGB(0, 0, 0));
    CDC& dc = *again->m_pDC;
    EXPECT_EQ(dc.GetROP2(), R2_COPYPEN);
    EXPECT_EQ(dc.GetClipArea().GetType(), SIMPLEREGION);
    EXPECT_EQ(dc.GetClipArea().GetBounds(), RECT(0, 0, 20, 20));
    dc.Rectangle(10, 10, 15, 15);  // black one-pixel outline, white inside
    EXPECT_EQ(dc.GetPixel(10, 12), RGB(0, 0, 0));
    EXPECT_EQ(dc.GetPixel(12, 12), RGB(255, 255, 255));
    EXPECT_EQ(dc.GetPixel(15, 12), RGB(0, 0, 0));  // right edge left out
}

TEST_F(PoolTest, AFullPoolRefusesAndReplacesTheOldestFreeSlot)
{
    std::vector<CDADC*> held;
    for (int i = 0; i < CDadcPool::kSlots; ++i) {
        gNow = 100 + i;
        held.push_back(pool.GetDADCForSize(10 + i, 10));
        ASSERT_TRUE(held.back());
    }
    EXPECT_EQ(pool.GetDADCForSize(5, 5), nullptr);
    EXPECT_EQ(gLogger.GetPendingError(), "Out of memory in the DADC pool");

    // Slots 3 and 7 are free; 7 was handed out later but 3 earlier still.
    pool.ReleaseDADC(held[7]);
    pool.ReleaseDADC(held[3]);
    gNow = 500;
    CDADC* replacement = pool.GetDADCForSize(5, 5);
    ASSERT_TRUE(replacement);
    EXPECT_EQ(pool.ReleaseDADC(replacement), 3);
    // Equal times go to the lowest index.
    gNow = 500;
    pool.ReleaseDADC(held[7]);  // already free: only logged
    EXPECT_NE(gLogger.GetPendingError().find("Could not find DADC"), std::string::npos);
}

TEST_F(PoolTest, NamedCanvasesAreKeptUntilTheirSlotIsTakenBySize)
{
    TempDir dir;
    CDADC texture(SIZE(8, 6));
    texture.m_pDC->FillSolidRect(0, 0, 8, 6, RGB(1, 2, 3));
    const std::string path = dir.file("Texture-1.bmp");
    ASSERT_TRUE(texture.WriteBmpFile(path.c_str()));

    CDADC* named = pool.GetNamedDADC(path.c_str());
    ASSERT_TRUE(named);
    EXPECT_EQ(named->GetPixelClamped(3, 3), RGB(1, 2, 3));
    named->m_pDC->SetPixel(0, 0, RGB(7, 7, 7));
    pool.ReleaseDADC(named);
    std::string shouted = path;
    for (char& c : shouted)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // Same name in capitals (file names match without regard to case): the
    // same canvas, not cleared.
    CDADC* again = pool.GetNamedDADC(shouted.c_str());
    EXPECT_EQ(again, named);
    EXPECT_EQ(again->GetPixelClamped(0, 0), RGB(7, 7, 7));
    pool.ReleaseDADC(again);

    // Handed out by size, the canvas loses its name; the file is read anew.
    CDADC* bySize = pool.GetDADCForSize(8, 6);
    EXPECT_EQ(bySize, named);
    CDADC* reloaded = pool.GetNamedDADC(path.c_str());
    ASSERT_TRUE(reloaded);
    EXPECT_NE(reloaded, named);
    EXPECT_EQ(reloaded->GetPixelClamped(0, 0), RGB(1, 2, 3));

    // A file that cannot be read gives nothing and takes no slot.
    EXPECT_EQ(pool.GetNamedDADC(dir.file("missing.bmp").c_str()), nullptr);
}

TEST_F(PoolTest, CanvasesThatCannotBeMadeAreNotStored)
{
    EXPECT_EQ(pool.GetDADCForSize(0, 10), nullptr);
    CDADC* real = pool.GetDADCForSize(4, 4);
    EXPECT_EQ(pool.ReleaseDADC(real), 0);  // slot 0 was not taken by the failure
}
