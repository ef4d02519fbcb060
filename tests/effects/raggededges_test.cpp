// Ragged Edges: the border band in the design, its torn or hairy inner
// edge, and a jaggedness of nothing.
#include <gtest/gtest.h>

#include "effects/RaggedEdges.h"
#include "imaging/DadcPool.h"
#include "imaging/Progress.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinned = PinReferencePicture(CRaggedEdges::kType, 0x68d176e7e3145175, 0xd4e4da21c28c3d53);

class RaggedEdgesTest : public ::testing::Test {
protected:
    RaggedEdgesTest() { bAbort = 0; }
    ~RaggedEdgesTest() override
    {
        bAbort = 0;
        EXPECT_EQ(GetDadcPool().CountInUse(), 0);
    }
    MessageRecorder boxes;
};

constexpr COLORREF kPicture = RGB(200, 150, 100);
constexpr COLORREF kDesign = RGB(5, 6, 7);

CRaggedEdges Framed(bool jagged, bool hairy)
{
    CRaggedEdges ragged;
    ragged.m_Bkg.m_Col1 = kDesign;
    ragged.m_EdgeWidthPcent = 10.0;  // 10 % of the 100 x 75 diagonal: 12.5 pixels at 1x
    ragged.m_bJaggedEdges = jagged;
    ragged.m_bHairyEdges = hairy;
    ragged.m_iHairyness = 50;  // hairs reach up to 4 w each way: few leave the band visible
    return ragged;
}

}  // namespace

TEST_F(RaggedEdgesTest, TheBorderShowsTheDesignAndTheMiddleThePicture)
{
    const CDADC picture(100, 75, kPicture);
    const struct {
        bool jagged, hairy;
    } cases[] = {{true, true}, {true, false}, {false, true}};
    for (const auto& c : cases) {
        for (int scale : {1, 2}) {
            SCOPED_TRACE(testing::Message() << c.jagged << c.hairy << " at " << scale);
            CRaggedEdges ragged = Framed(c.jagged, c.hairy);
            const AppliedEffect applied(ragged, picture, scale);
            ASSERT_TRUE(applied.ok);
            // The canvas's edge is border but where a hair of the picture
            // crosses it; the middle is always picture.
            int edge = 0;
            for (int i = 0; i < 100 * scale; ++i)
                edge += (applied.At(i, 0) == kDesign) + (applied.At(i, 75 * scale - 1) == kDesign);
            // (A jagged point less than a pixel inside may leave one out.)
            EXPECT_GT(edge, (c.hairy ? 100 : 190) * scale);
            EXPECT_EQ(applied.At(50 * scale, 37 * scale), kPicture);
            int design = 0;
            for (int y = 0; y < 75 * scale; ++y)
                for (int x = 0; x < 100 * scale; ++x)
                    design += applied.At(x, y) == kDesign;
            // About half the band at most jagged, the whole band less the
            // hairs when only hairy: between a tenth and a half of the canvas.
            EXPECT_GT(design, 100 * 75 * scale * scale / 10);
            EXPECT_LT(design, 100 * 75 * scale * scale / 2);
        }
    }
}

TEST_F(RaggedEdgesTest, HairsOnlyLeaveAStraightBandWithStrokesAcrossIt)
{
    CRaggedEdges ragged = Framed(false, true);
    const AppliedEffect applied(ragged, CDADC(100, 75, kPicture), 1);
    ASSERT_TRUE(applied.ok);
    // Inside the band most pixels are design, some are hair.
    int hair = 0;
    for (int x = 0; x < 100; ++x)
        for (int y = 0; y < 12; ++y)
            hair += applied.At(x, y) == kPicture;
    EXPECT_GT(hair, 0);
    EXPECT_LT(hair, 1000);
}

TEST_F(RaggedEdgesTest, NoJaggednessCountsAsTheLeast)
{
    CRaggedEdges ragged = Framed(true, false);
    ragged.m_iJaggedness = 0;
    EXPECT_TRUE(AppliedEffect(ragged, CDADC(40, 30, kPicture), 1).ok);
}
