// Edges: every pixel takes the ramp colour of its edge strength or keeps the
// background, at both scales, and the settings keep their order.
#include <gtest/gtest.h>

#include <string>

#include "effects/Edges.h"
#include "engine/helpers/ForceField.h"
#include "engine/helpers/ThreeBandRamp.h"
#include "imaging/HsvColor.h"
#include "imaging/Progress.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinned = PinReferencePicture(CEdges::kType, 0xfd1f42ce81ef3b85, 0x43eee1c62b5ca293);

class EdgesTest : public ::testing::Test {
protected:
    EdgesTest() { bAbort = 0; }
    ~EdgesTest() override
    {
        bAbort = 0;
        EXPECT_EQ(GetForceFieldPool().CountInUse(), 0);
    }
    MessageRecorder boxes;
};

// The edge strengths the effect paints from, as a plain vector.
std::vector<BYTE> EdgeStrengths(const CDADC& picture)
{
    const CHsvColor plain;
    // The strengths come from a force field built with a default HSV colour and differentiated in
    // place. The buffer is then returned to the pool, so the fixture's count of buffers in use
    // stays zero.
    BYTE* field = CreateForceField(&picture, &plain);
    const SIZE size = picture.GetSize();
    DiffForceField(&field, &size);
    std::vector<BYTE> values(field, field + static_cast<size_t>(size.cx) * size.cy);
    GetForceFieldPool().ReleaseForceFieldRam(&field);
    return values;
}

}  // namespace

TEST_F(EdgesTest, StrengthsOnTheRampArePaintedTheRestKeepsTheBackground)
{
    CDADC picture(SIZE(48, 36));
    PaintPhotoLike(picture);
    const std::vector<BYTE> strengths = EdgeStrengths(picture);
    // Threshold 1 and threshold 255 check both ends of the ramp.
    for (int threshold : {50, 1, 200, 255}) {
        CEdges edges;
        edges.m_iThresh = threshold;
        edges.m_Bkg.m_eImageType = CBkg::kImage;  // the picture shows where nothing is drawn
        const ThreeBandTable table =
            MakeThreeBandTable(threshold, edges.m_Edgecols[0], edges.m_Edgecols[1], edges.m_Edgecols[2]);
        int drawn = 0;
        for (int scale : {1, 2}) {
            SCOPED_TRACE(testing::Message() << "threshold " << threshold << " scale " << scale);
            const AppliedEffect applied(edges, picture, scale);
            ASSERT_TRUE(applied.ok);
            for (int y = 0; y < 36; ++y)
                for (int x = 0; x < 48; ++x) {
                    const BYTE v = strengths[static_cast<size_t>(y) * 48 + x];
                    // The table stores channels in blue-green-red order, so they are reversed into
                    // RGB here.
                    const COLORREF expected =
                        table.onRamp[v] ? RGB(table.colors.bgr[v][2], table.colors.bgr[v][1], table.colors.bgr[v][0])
                                        : picture.GetPixelClamped(x, y);
                    // Counted over both scales; at least one pixel must land on the ramp.
                    drawn += table.onRamp[v] ? 1 : 0;
                    for (int j = 0; j < scale; ++j)
                        for (int i = 0; i < scale; ++i)
                            ASSERT_EQ(applied.At(scale * x + i, scale * y + j), expected) << x << "," << y;
                }
        }
        EXPECT_GT(drawn, 0);
    }
}

TEST_F(EdgesTest, AFlatPictureShowsOnlyTheBackgroundUnlessTheLevelIs255)
{
    const CDADC flat(20, 10, RGB(40, 90, 160));
    CEdges edges;
    edges.m_Bkg.m_Col1 = RGB(7, 8, 9);  // a flat design in its first colour
    const AppliedEffect below(edges, flat, 1);
    ASSERT_TRUE(below.ok);
    // On a flat picture every strength is 0, which at threshold 50 lies off the ramp and shows the
    // background.
    EXPECT_EQ(below.At(10, 5), RGB(7, 8, 9));
    // At 255 strength 0 is the whole first band.
    edges.m_iThresh = 255;
    const AppliedEffect top(edges, flat, 2);
    ASSERT_TRUE(top.ok);
    EXPECT_EQ(top.At(0, 0), edges.m_Edgecols[0]);
    EXPECT_EQ(top.At(39, 19), edges.m_Edgecols[0]);
}

TEST_F(EdgesTest, SettingsLinesFollowTheBackground)
{
    CEdges edges;
    const std::string text = SettingsText(edges);
    // rfind with position 0 checks that the text starts with the background lines.
    EXPECT_EQ(text.rfind("BKG_", 0), 0u) << text;
    // The effect's own fields come last, with the threshold before the three edge colours.
    const std::string tail = "m_iThresh=50\nm_Edgecols=255 000 000,000 255 000,000 000 255,\n";
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}
