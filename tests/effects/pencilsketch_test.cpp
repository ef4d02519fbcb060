// Pencil Sketch: strokes from the despeckled edge map, the shaded paper
// elsewhere, at both scales.
#include <gtest/gtest.h>

#include <vector>

#include "effects/PencilSketch.h"
#include "engine/helpers/ForceField.h"
#include "engine/helpers/ThreeBandRamp.h"
#include "imaging/ColorHelpers.h"
#include "imaging/HsvColor.h"
#include "imaging/Progress.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinned = PinReferencePicture(CPencilSketch::kType, 0x11cb294f1655bc63, 0x1a7dd61574bac163);

// The destructor checks that no intensity map is still held by the pool, so each render and each
// Field call must release what it takes.
class PencilSketchTest : public ::testing::Test {
protected:
    PencilSketchTest() { bAbort = 0; }
    ~PencilSketchTest() override
    {
        bAbort = 0;
        EXPECT_EQ(GetForceFieldPool().CountInUse(), 0);
    }
    MessageRecorder boxes;
};

// Builds the intensity map with a default HSV block and, when edges are asked for, differentiates
// it and drops sparse values with the given limit and radius. The bytes are copied out before the
// map goes back to the pool.
std::vector<BYTE> Field(const CDADC& picture, bool edges, unsigned limit = 0, int radius = 0)
{
    const CHsvColor plain;
    BYTE* field = CreateForceField(&picture, &plain);
    const SIZE size = picture.GetSize();
    if (edges) {
        DiffForceField(&field, &size);
        SuppressSparseForceField(&field, &size, limit, radius);
    }
    // The multiplication is done in size_t, so a large picture's width times height cannot
    // overflow int.
    std::vector<BYTE> values(field, field + static_cast<size_t>(size.cx) * size.cy);
    GetForceFieldPool().ReleaseForceFieldRam(&field);
    return values;
}

}  // namespace

TEST_F(PencilSketchTest, EdgesOnTheRampAreStrokesTheRestIsShadedPaper)
{
    CDADC picture(SIZE(48, 36));
    PaintPhotoLike(picture);
    // A middle, a low and a high threshold; at 250 the ramp may place no stroke, so the stroke
    // count is checked only below it.
    for (int thresh : {127, 10, 250}) {
        CPencilSketch sketch;
        sketch.m_iThresh = thresh;
        sketch.m_iLimit = 500;
        sketch.m_iSize = 2;
        sketch.m_FillPcent = 80.0;
        // The limit 500 and radius 2 match m_iLimit and m_iSize above, so this map is the one the
        // effect is expected to draw from.
        const std::vector<BYTE> edges = Field(picture, true, 500, 2);
        const std::vector<BYTE> greys = Field(picture, false);
        const CThreeBandRamp ramp(thresh);
        int strokes = 0;
        for (int scale : {1, 2}) {
            SCOPED_TRACE(testing::Message() << thresh << " at " << scale);
            const AppliedEffect applied(sketch, picture, scale);
            ASSERT_TRUE(applied.ok);
            for (int y = 0; y < 36; ++y)
                for (int x = 0; x < 48; ++x) {
                    const size_t at = static_cast<size_t>(y) * 48 + x;
                    const BYTE d = edges[at];
                    const BYTE g = greys[at];
                    // Band 0 of the ramp is paper; any other band is a stroke coloured by the ramp
                    // from white, black and white.
                    const bool stroke = ramp.BandOf(d) != 0;
                    strokes += stroke;
                    const COLORREF expected =
                        stroke ? ramp.ColorOf(d, RGB(255, 255, 255), RGB(0, 0, 0), RGB(255, 255, 255))
                               : MixColors(0.2, RGB(g, g, g), RGB(255, 255, 255));
                    // Each 1x pixel must fill its whole scale x scale block, e.g. (3, 2) at 2x
                    // covers (6..7, 4..5).
                    for (int j = 0; j < scale; ++j)
                        for (int i = 0; i < scale; ++i)
                            ASSERT_EQ(applied.At(scale * x + i, scale * y + j), expected) << x << "," << y;
                }
        }
        if (thresh < 250) {
            EXPECT_GT(strokes, 0);
        }
    }
}

TEST_F(PencilSketchTest, AFlatPictureIsPlainPaper)
{
    const CDADC flat(20, 10, RGB(90, 120, 60));
    CPencilSketch sketch;
    // At 0 percent fill the paper is unshaded, so both corners of the 2x render are pure white.
    sketch.m_FillPcent = 0.0;
    const AppliedEffect white(sketch, flat, 2);
    ASSERT_TRUE(white.ok);
    EXPECT_EQ(white.At(0, 0), RGB(255, 255, 255));
    EXPECT_EQ(white.At(39, 19), RGB(255, 255, 255));
    // Its intensity map is 0 throughout: the fullest shading is a quarter
    // of black.
    sketch.m_FillPcent = 100.0;
    const AppliedEffect shaded(sketch, flat, 1);
    // Shading a quarter of black into white gives 255 x 0.75 = 191.25, which lands on 191.
    EXPECT_EQ(shaded.At(10, 5), RGB(191, 191, 191));
}
