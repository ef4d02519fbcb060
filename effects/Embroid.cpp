/*
 * Draws the Embroidery filter on the filter canvas and, in parallel, through the args' PsOp
 * writer. After the background, a square grid's cell centres are jittered by an amount that grows
 * with age and tile size. Each cell between four points becomes either a filled quad crossed by
 * two threads or just its top and left threads. The choice follows the field against an automatic
 * mid-tone level, or alternation along the border when bordered. Points are kept in canvas
 * coordinates, scaled by scale, while the field is sampled at input coordinates.
 */
#include "effects/Embroid.h"

#include <vector>

#include "engine/ApplyStart.h"
#include "engine/FilterFactory.h"
#include "engine/Pooled.h"
#include "engine/helpers/Backgrounds.h"
#include "engine/helpers/ColorVariation.h"
#include "engine/helpers/ForceField.h"
#include "engine/helpers/Grids.h"
#include "engine/helpers/Points.h"
#include "imaging/ColorHelpers.h"
#include "imaging/DADC.h"
#include "imaging/DrawHelpers.h"
#include "imaging/Logger.h"
#include "imaging/PsOp.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CEmbroid> gRegistrar;

// The integer halving truncates toward zero.
POINT Middle(POINT a, POINT b) { return POINT((a.x + b.x) / 2, (a.y + b.y) / 2); }

// A thread with the DC's pen, and as a line of the writer.
void Thread(CDC* dc, CPsOp* ps, POINT a, POINT b)
{
    dc->MoveTo(a);
    dc->LineTo(b);
    ps->WriteLine(a.x, a.y, b.x, b.y);
}

}  // namespace

void CEmbroid::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* imageSize)
{
    m_Bkg.m_eImageType = CBkg::kDesign;
    RandomColorPair(&m_colFore, &m_Bkg.m_Col1);
    m_colFore = ScaleColor(m_colFore, 10.0);
    m_Bkg.m_Col1 = ScaleColor(m_Bkg.m_Col1, 0.25);
    m_bBordered = RandomBool();
    m_iAreaPcent = RandomInt(kMinArea, kMaxArea);
    m_iAge = RandomInt(50, kMaxAge);
    // Tiles must be at least 6 pixels wide. After 250 failed draws the count falls back to
    // kMinTiles, which is always the outcome when imageSize is null and width is 0.
    const int width = imageSize ? imageSize->cx : 0;
    int draws = 0;
    for (;;) {
        m_iNumXTiles = RandomInt(kMinTiles, kMaxTiles);
        if (width / m_iNumXTiles >= 6)
            break;
        if (++draws >= 250) {
            m_iNumXTiles = kMinTiles;
            break;
        }
    }
}

bool CEmbroid::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    const int s = start.scale;
    const SIZE size = start.size;
    gLogger.Log(2, "Embroidery started on %d by %d image, AA =%d\n", static_cast<int>(size.cx),
                static_cast<int>(size.cy), s);
    SetPercent(start.progress, 0, 5, 100, "Licking the thread...");
    const PooledField field(CreateForceField(start.input, &args->m_HsvColor));
    if (!field)
        return false;
    // Cells whose centre field value exceeds this level are stitched.
    const int t = GetAutoMidToneLevel(static_cast<unsigned>(Accepted(&CEmbroid::m_iAreaPcent)), field.get(), &size);
    SetPercent(start.progress, 0, 10, 100, "Background...");
    DrawBackground(start.filter, start.input, m_Bkg);
    gLogger.Log(2, "Embroidery background done\n");

    CDC* dc = start.filter->m_pDC;
    CPsOp* ps = &args->psOp;
    CPenAndBrush tools(dc);
    // The pen widens with the canvas scale: 4 at scale 2, 6 at scale 4, and 1 otherwise.
    const int penWidth = s == 2 ? 4 : s == 4 ? 6 : 1;
    const COLORREF fill = ScaleColor(m_colFore, 0.86);
    tools.Set(PS_SOLID, penWidth, m_colFore, fill);

    const CSquareGrid grid(size, Accepted(&CEmbroid::m_iNumXTiles));
    const int X = static_cast<int>(grid.GetNumXTiles());
    const int Y = static_cast<int>(grid.GetNumYTiles());
    gLogger.Log(2, "Embroidery tiles grOrig.GetNumXTiles()=%d grOrig.GetNumYTiles()=%d\n", X, Y);
    int tile[2];
    grid.GetTileSizeInts(tile);
    const int age = Accepted(&CEmbroid::m_iAge);
    // The jitter is a percent of the diagonal equal to tile width × age / image width / 5. For
    // example, tile 20, age 100 and width 400 give 1 percent.
    const int jitter = PercentOfDiagonalInt((static_cast<double>(tile[0]) * age / size.cx) / 5.0, size);

    SetStatusText("Threading the needle...");
    std::vector<POINT> points(static_cast<size_t>(X) * Y);
    auto P = [&](int r, int c) -> POINT& { return points[static_cast<size_t>(r) * X + c]; };
    for (int r = 0; r < Y; ++r)
        for (int c = 0; c < X; ++c) {
            POINT p = grid.GetCellCenterPoint(c, r);
            JitterPointWithin(&p, jitter, &size);
            // The jitter is applied in input coordinates, and the point is scaled afterwards.
            P(r, c) = POINT(p.x * s, p.y * s);
        }

    SetPercent(start.progress, 0, 30, 100, "Needling the cloth...");
    // Only cells with a right and a lower neighbour are drawn, giving (X-1)×(Y-1) cells.
    for (int r = 0; r + 1 < Y && !bAbort; ++r) {
        for (int c = 0; c + 1 < X; ++c) {
            bool stitch;
            // When bordered, the first and last cell rows stitch even columns and the first and
            // last cell columns stitch even rows. At the corners, the row rule wins.
            if (m_bBordered && (r == 0 || r == Y - 2)) {
                stitch = IsEven(c);
            } else if (m_bBordered && (c == 0 || c == X - 2)) {
                stitch = IsEven(r);
            } else {
                const POINT centre = grid.GetCellCenterPoint(c, r);
                // The field is sampled at the cell's unjittered centre in input coordinates.
                stitch = GetForceFieldAt(field.get(), centre.x, centre.y, &size) > t;
            }
            const POINT a = P(r, c);
            const POINT b = P(r, c + 1);
            const POINT d = P(r + 1, c + 1);
            const POINT e = P(r + 1, c);
            if (stitch) {
                const POINT quad[4] = {a, b, d, e};
                // The canvas uses the tools' pen and fill brush, while the writer is given the
                // fill colour and then switched back to the thread colour.
                dc->Polygon(quad, 4);
                ps->SetColor(fill);
                ps->FillPolygon(quad, 4);
                ps->SetColor(m_colFore);
                Thread(dc, ps, Middle(a, b), Middle(d, e));
                Thread(dc, ps, Middle(a, e), Middle(d, b));
            } else {
                bool top = true;
                bool left = true;
                // Above age 50, a cell's chance of ageing rises with age. An aged cell may drop
                // its top thread, its left thread, or both.
                if (age > 50 && RandomInt(0, 50) < age - 50) {
                    top = RandomInt(0, 100) > 15;
                    left = RandomInt(0, 100) > 15;
                }
                ps->SetColor(m_colFore);
                if (top)
                    Thread(dc, ps, a, b);
                if (left)
                    Thread(dc, ps, a, e);
            }
        }
        if (bAbort)
            break;
        // Progress is reported after each finished cell row, across 30..100.
        SetPercent(start.progress, 30, 100, r * 100 / Y);
    }

    gLogger.Log(2, "Embroidery doing last parts\n");
    ps->SetColor(m_colFore);
    // Cells draw only their top and left edges, so the bottom row and the right column of points
    // need their own threads.
    for (int c = 0; c + 1 < X && !bAbort; ++c)
        Thread(dc, ps, P(Y - 1, c), P(Y - 1, c + 1));
    for (int r = 0; r + 1 < Y && !bAbort; ++r)
        Thread(dc, ps, P(r, X - 1), P(r + 1, X - 1));
    SetStatusText("");
    gLogger.Log(2, "Embroidery effect finished\n");
    return !bAbort;
}
