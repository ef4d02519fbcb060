/*
 * Samples the picture along spiral arms and stamps a shape at each sample point. Apply spaces N
 * arms evenly round the centre and walks each one outward in M steps, with angle and radius both
 * growing at each step. At each step it reads the input colour and passes it to DrawSpiralShape at
 * scaled coordinates. AutoChooseFilterParams draws the counts and speed from one of four preset
 * modes.
 */
#include "effects/Spiralize.h"

#include <cmath>

#include "engine/ApplyStart.h"
#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/Backgrounds.h"
#include "engine/helpers/ValueTables.h"
#include "imaging/DADC.h"
#include "imaging/DrawHelpers.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CSpiralize> gRegistrar;

// Six texts in eSpiralShape order, so a table index is the shape value.
const char* const kShapeTexts[] = {"None", "Square", "Disk", "Diamond", "Triangle", "Mixed"};
const ValueTable kShapeTable = {kShapeTexts, 6, "GetShapeDesc could not match shape %d\n",
                                "GetShapeFromDesc(%s) could not match\n", nullptr, 0, false};

// One mode of the random settings: ranges of arms, shapes per arm and
// radial speed, and whether the picture is the background.
struct SpiralMode {
    int armsLo, armsHi;
    int shapesLo, shapesHi;
    double speedLo, speedHi;
    bool picture;
};
constexpr SpiralMode kModes[] = {
    {18, 22, 80, 100, 10.0, 12.0, false},
    {8, 12, 90, 110, 14.0, 18.0, false},
    {18, 20, 115, 150, 2.0, 4.0, false},
    {7, 9, 80, 96, 14.0, 16.0, true},
};

}  // namespace

const char* GetShapeDesc(int value) { return TableDesc(kShapeTable, value); }
int GetShapeFromDesc(const char* text) { return TableFromDesc(kShapeTable, text); }

void DrawSpiralShape(CDC* dc, int x, int y, COLORREF fill, COLORREF outline, bool withOutline, int r, int kind)
{
    if (r <= 0)
        return;
    // Mixed picks a kind for each shape, from square to triangle, so neighbouring stamps may
    // differ.
    if (kind == SPIRAL_MIXED)
        kind = RandomIntBetween(SPIRAL_SQUARE, SPIRAL_TRIANGLE);
    CPenAndBrush tools(dc);
    // Without outlines the pen takes the fill colour, so the shape shows one colour.
    tools.Set(PS_SOLID, 1, withOutline ? outline : fill, fill);
    if (kind == SPIRAL_DISK) {
        dc->Ellipse(x - r, y - r, x + r, y + r);
        return;
    }
    // Disks are drawn above. Diamonds and triangles put their first corner at angle 0, to the
    // right of the centre. Every other kind, none included, gets four corners turned by half of
    // kQuarterTurn, which is the square.
    const int n = kind == SPIRAL_TRIANGLE ? 3 : 4;
    const double offset = kind == SPIRAL_DIAMOND || kind == SPIRAL_TRIANGLE ? 0.0 : kQuarterTurn / 2;
    POINT corners[4];
    for (int k = 0; k < n; ++k) {
        const double a = k * kFullTurn / n + offset;
        corners[k] = POINT(x + TruncToInt(r * std::cos(a)), y + TruncToInt(r * std::sin(a)));
    }
    dc->Polygon(corners, n);
}

void CSpiralize::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    m_Bkg.Randomize(0.5, 0, 90);
    // Subtracting 1 turns the draw into an index 0..3 into the four modes; only the last mode uses
    // the picture as background.
    const SpiralMode& mode = kModes[RandomIntBetween(1, 4) - 1];
    m_bOutlines = false;
    m_iNumArms = RandomIntBetween(mode.armsLo, mode.armsHi);
    m_iNumShapesPerArm = RandomIntBetween(mode.shapesLo, mode.shapesHi);
    m_RadialSpeed = RandomReal(mode.speedLo, mode.speedHi);
    m_Bkg.m_eImageType = mode.picture ? CBkg::kImage : CBkg::kDesign;
    m_eShape = RandomIntBetween(SPIRAL_SQUARE, SPIRAL_MIXED);
    m_ColOutline = RandomColor();
    m_ShapeDiam = RandomReal(kMinShapeDiam, kMaxShapeDiam);
}

bool CSpiralize::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    const int s = start.scale;
    SetPercent(start.progress, 0, 10, 100, "Whirrrling...");
    DrawBackground(start.filter, start.input, m_Bkg);

    const int w = start.size.cx;
    const int h = start.size.cy;
    const double D = DiagonalLength(start.size);
    // The shape radius is measured on the filter canvas, which is already scaled. Sample positions
    // are in input pixels and are multiplied by s when drawn.
    const int r = PercentOfDiagonalInt(m_ShapeDiam, start.filter->GetSize()) / 2;
    // Counts set in code are held in their ranges: both divide.
    const int N = Accepted(&CSpiralize::m_iNumArms);
    const int M = Accepted(&CSpiralize::m_iNumShapesPerArm);
    const double step = kFullTurn / N;
    CDC* dc = start.filter->m_pDC;
    for (int i = 0; i < N; ++i) {
        // Arms are a full turn over N apart, and all of them start a quarter turn on.
        const double g = i * step + kQuarterTurn;
        for (int j = 0; j < M; ++j) {
            // t runs from 0 to just under 1. The radius grows to nearly half the diagonal and the
            // angle turns m_RadialSpeed times the arm spacing: with 12 arms and speed 10, an arm's
            // last shape is almost ten spacings round from its first.
            const double t = static_cast<double>(j) / M;
            const double a = t * step * m_RadialSpeed + g;
            const double R = t * D / 2;
            const int px = TruncToInt(std::cos(a) * R + w / 2);
            const int py = TruncToInt(std::sin(a) * R + h / 2);
            // The radius reaches the picture's edges well before half the diagonal, and points
            // past them are skipped.
            if (px >= 0 && px < w && py >= 0 && py < h) {
                const COLORREF colour = start.input->m_pDC->GetPixel(px, py);
                DrawSpiralShape(dc, px * s, py * s, colour, m_ColOutline, m_bOutlines, r, m_eShape);
            }
            // Progress at 12 arms and 75 shapes, arm 3, shape 30: 25 + trunc(30 x 8.33 / 75) = 28.
            SetPercent(start.progress, 0, 100, i * 100 / N + TruncToInt(j * (100.0 / N) / M), "zzzzmmmzzzmm...");
        }
        if (bAbort)
            break;
    }
    SetPercent(start.progress, 0, 100, 101, "");
    return !bAbort;
}
