#include <gtest/gtest.h>

#include "effects/MadPaint.h"
#include "imaging/DADC.h"
#include "imaging/Random.h"
#include "support/ReferencePictures.h"

namespace {

const bool gPinned = PinReferencePicture(CMadPaint::kType, 0x37a0584e0f808908, 0xc7cf09149c9366f4);

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kInk = RGB(200, 0, 0);

struct StrokeCase {
    int fleckType;
    int canvas;       // square canvas side, also W
    double length;    // percent of W
    POINT painted[2]; // on the stroke
    POINT clear[2];   // off it
};

}  // namespace

// Without madness a stroke is straight, exactly as wide and long as asked
// (at least 3 wide and 6 long), and lies across the line to the centre, or
// along it for the radiating fleck type. The centre is straight above P.
TEST(MadPaintTest, SteadyStrokesLieAcrossOrAlongTheLineToTheCentre)
{
    const StrokeCase cases[] = {
        {3, 200, 10.0, {{42, 50}, {58, 50}}, {{50, 40}, {50, 60}}},  // across: horizontal, 20 long
        {2, 200, 10.0, {{50, 42}, {50, 58}}, {{40, 50}, {60, 50}}},  // along: vertical
        {3, 20, 0.1, {{48, 50}, {52, 50}}, {{44, 50}, {50, 46}}},    // tiny canvas: 6 long, 3 wide
    };
    for (const StrokeCase& c : cases) {
        SCOPED_TRACE(c.fleckType * 1000 + c.canvas);
        CMadPaint mad;
        mad.m_Madness = 0.0;
        mad.m_Fleck.m_iType = c.fleckType;
        mad.m_Fleck.m_Angle = 0.0;
        mad.m_AvgWidth = 1.5;
        mad.m_StrokeLength = c.length;
        CDADC canvas(100, 100, kWhite);
        SeedRandom(7);
        mad.DrawStroke(canvas.m_pDC, POINT(50, 50), POINT(50, 0), c.canvas, kInk);
        for (const POINT& p : c.painted)
            EXPECT_EQ(canvas.m_pDC->GetPixel(p.x, p.y) & 0xFFFFFF, kInk) << p.x << "," << p.y;
        for (const POINT& p : c.clear)
            EXPECT_EQ(canvas.m_pDC->GetPixel(p.x, p.y) & 0xFFFFFF, kWhite) << p.x << "," << p.y;
    }
}
