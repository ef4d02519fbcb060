/*
 * Tests the wave-line effect. DrawWaveLine puts each point of a line at s times its column, and
 * its height is y0 plus a sine. The sine makes one full turn across the input, and its phase is
 * shifted by the field value under the line times the image force. With no image force the input
 * picture has no effect on the output. Lines beyond the edges take the top and bottom colours,
 * thin pens still draw, and one line is drawn as the fewest lines. The fixture gives top, bottom
 * and ground distinct colours so canvases can be counted by colour.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "effects/Zerev.h"
#include "engine/helpers/ForceField.h"
#include "imaging/DADC.h"
#include "imaging/Utils.h"
#include "support/CanvasColourCount.h"
#include "support/EffectTestSupport.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinned = PinReferencePicture(CZerev::kType, 0x96bb506295ee24e2, 0x53037c852d722e43);

constexpr COLORREF kTop = RGB(255, 0, 0);
constexpr COLORREF kBottom = RGB(0, 0, 255);
constexpr COLORREF kGround = RGB(0, 0, 0);

class ZerevTest : public ::testing::Test {
protected:
    ZerevTest()
    {
        bAbort = 0;
        zerev.m_colTop = kTop;
        zerev.m_colBottom = kBottom;
        zerev.m_Bkg.m_Col1 = kGround;
    }
    MessageRecorder boxes;
    CZerev zerev;
};


}  // namespace

TEST_F(ZerevTest, EachPointIsASineWhosePhaseThePictureShifts)
{
    // 8 x 4 input, one period across, amplitude 10 pixels; the field's row
    // 0 is white, the others black.
    const SIZE input(8, 4);
    zerev.m_NumWaves = 1.0;
    // The 8 x 4 input's diagonal is sqrt(80), so 1000 / sqrt(80) percent of it is 10 pixels.
    zerev.m_AmpliPcent = 1000.0 / std::sqrt(80.0);
    std::vector<BYTE> field(32, 0);
    // The field is row-major with 8 bytes a row, so only row 0 is white.
    std::fill(field.begin(), field.begin() + 8, 255);
    for (double force : {0.0, 1.0}) {
        for (int s : {1, 2}) {
            // -20 lies above the picture, 2 * s is on row 2 and 50 lies below, covering both
            // clamped ends and an inside row.
            for (int y0 : {-20, 2 * s, 50}) {
                SCOPED_TRACE(testing::Message() << force << " " << s << " " << y0);
                zerev.m_ImageForce = force;
                CDADC canvas(8 * s, 4 * s, RGB(0, 0, 0));
                std::vector<POINT> points(8);
                zerev.DrawWaveLine(canvas.m_pDC, y0, field.data(), input, s, points.data());
                // Rows outside the field read the nearest edge row: y0 = -20 at s = 2 gives -10,
                // clamped to row 0 (white), and y0 = 50 at s = 1 gives row 3.
                const int row = std::clamp(y0 / s, 0, 3);
                for (int x = 0; x < 8; ++x) {
                    const double v = row == 0 ? 1.0 : 0.0;
                    // A white row shifts the phase by (1 - 0.5) of a half turn, a quarter turn
                    // forward at force 1, and a black row by a quarter turn back; at force 0 there
                    // is no shift.
                    const double p = x * kFullTurn / 8 + (v - 0.5) * kHalfTurn * force;
                    EXPECT_EQ(points[x].x, s * x);
                    // The sine is scaled by the 10-pixel amplitude times s and truncated toward
                    // zero.
                    EXPECT_EQ(points[x].y, y0 + TruncToInt(std::sin(p) * 10.0 * s)) << x;
                }
            }
        }
    }
}

TEST_F(ZerevTest, WithoutImageForceThePictureDoesNotMatter)
{
    zerev.m_ImageForce = 0.0;
    CDADC dark(120, 90, RGB(0, 0, 0));
    CDADC half(120, 90, RGB(0, 0, 0));
    half.m_pDC->FillSolidRect(0, 0, 60, 90, RGB(255, 255, 255));
    const AppliedEffect a(zerev, dark);
    const AppliedEffect b(zerev, half);
    ASSERT_TRUE(a.ok);
    ASSERT_TRUE(b.ok);
    // Equal checksums show that, at force 0, the half-white picture draws the same lines as the
    // dark one.
    EXPECT_EQ(PictureChecksum(a.filter), PictureChecksum(b.filter));
    zerev.m_ImageForce = 1.0;
    const AppliedEffect c(zerev, half);
    // At force 1 the white half shifts the phases, so the checksum changes.
    EXPECT_NE(PictureChecksum(a.filter), PictureChecksum(c.filter));
}

TEST_F(ZerevTest, LinesBeyondTheEdgesTakeTheEndColoursAndThinPensStillDraw)
{
    // 10 lines over 100 rows, pen 5 wide; amplitude 20 % of the diagonal
    // lets the lines above the top reach into the picture.
    zerev.m_iNumLines = 10;
    zerev.m_AmpliPcent = 5.0;
    zerev.m_ImageForce = 0.0;
    const CDADC dark(200, 100, RGB(0, 0, 0));
    const AppliedEffect applied(zerev, dark);
    ASSERT_TRUE(applied.ok);
    // Both end colours showing means lines beyond each edge were drawn.
    EXPECT_GT(CountCanvasColour(applied.filter, kTop), 0);
    EXPECT_GT(CountCanvasColour(applied.filter, kBottom), 0);

    // 100 lines on 40 rows: pen width 40 / 200 = 0, one-pixel lines.
    zerev.m_iNumLines = 100;
    const CDADC low(200, 40, RGB(0, 0, 0));
    const AppliedEffect thin(zerev, low);
    ASSERT_TRUE(thin.ok);
    EXPECT_GT(CountCanvasColour(thin.filter, kTop), 0);
    // The ground colour still showing means the one-pixel lines did not fill the canvas.
    EXPECT_GT(CountCanvasColour(thin.filter, kGround), 0);

    // One line (set in code) would divide by zero: drawn as the fewest lines.
    zerev.m_iNumLines = 1;
    const AppliedEffect one(zerev, dark);
    zerev.m_iNumLines = CZerev::kMinLines;
    const AppliedEffect fewest(zerev, dark);
    ASSERT_TRUE(one.ok);
    // Matching checksums show that a count of 1 is drawn exactly as kMinLines.
    EXPECT_EQ(PictureChecksum(one.filter), PictureChecksum(fewest.filter));
}
