/*
 * Paints an abstract picture in two passes over a force field made from the input. First, random
 * quadrilateral patches, three per grid tile on average, are coloured between the two background
 * colours by the field under them. Then marks are drawn in the mark colour at random points whose
 * field value is above a level set by m_iAreaPcent; DrawMark picks a line, a bent line or a
 * scribble for each. Positions are drawn in input pixels and scaled to the canvas.
 */
#include "effects/Tobey.h"

#include "engine/ApplyStart.h"
#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "engine/Pooled.h"
#include "engine/helpers/ForceField.h"
#include "imaging/ColorHelpers.h"
#include "imaging/DADC.h"
#include "imaging/DrawHelpers.h"
#include "imaging/HsvColor.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CTobey> gRegistrar;

POINT RandomPointNear(int x, int y, int d)
{
    // Offsets are at most d on each axis, so points fall in a square of side 2d around (x, y).
    const int px = x + RandomInt(-d, d);
    const int py = y + RandomInt(-d, d);
    return POINT(px, py);
}

// A stroke through (x, y), sometimes with a dot on it; its end point.
POINT DrawMarkLine(CDC* dc, int x, int y, int c)
{
    const int d = c / 2;
    // Ellipse does not move GDI's current position, so the line still runs from this first random
    // point to the end point.
    dc->MoveTo(RandomPointNear(x, y, d));
    if (RandomBool()) {
        // Dot radii lie between c / 40 and c / 12.
        const int rx = RandomInt(c / 20, c / 6) / 2;
        const int ry = RandomInt(c / 20, c / 6) / 2;
        dc->Ellipse(x - rx, y - ry, x + rx, y + ry);
    }
    const POINT end = RandomPointNear(x, y, d);
    dc->LineTo(end);
    return end;
}

void DrawMarkBentLine(CDC* dc, int x, int y, int c)
{
    DrawMarkLine(dc, x, y, c);
    // Continues from the first segment's end, giving a two-segment line.
    dc->LineTo(RandomPointNear(x, y, c / 2));
}

void DrawMarkScribble(CDC* dc, int x, int y, int c)
{
    const int d = c / 2;
    const int e = c / 5;
    // The scribble wanders within c / 2 of (x, y), then ends in a small filled triangle within c /
    // 5 of its last point.
    POINT last = RandomPointNear(x, y, d);
    dc->MoveTo(last);
    const int lines = RandomInt(3, 6);
    for (int i = 0; i < lines; ++i) {
        last = RandomPointNear(x, y, d);
        dc->LineTo(last);
    }
    const POINT second = RandomPointNear(last.x, last.y, e);
    const POINT third = RandomPointNear(last.x, last.y, e);
    const POINT triangle[3] = {last, second, third};
    dc->Polygon(triangle, 3);
}

}  // namespace

void DrawBkgPatch(CDC* dc, int a, int b, int c)
{
    const int d = c / 2;
    int r[8];
    for (int& value : r)
        value = RandomIntBetween(d, c);
    // Whole ints: corners of a large canvas stay where they belong.
    const POINT corners[4] = {{a - r[0], b - r[1]}, {a + r[2], b - r[3]}, {a + r[4], b + r[5]}, {a - r[6], b + r[7]}};
    dc->Polygon(corners, 4);
}

void DrawMark(CDC* dc, int x, int y, int c)
{
    // A value of 2 draws a bent line and 3 a scribble; any other value draws a plain line.
    switch (RandomIntBetween(1, 3)) {
    case 2:
        DrawMarkBentLine(dc, x, y, c);
        break;
    case 3:
        DrawMarkScribble(dc, x, y, c);
        break;
    default:
        DrawMarkLine(dc, x, y, c);
        break;
    }
}

void CTobey::AutoChooseFilterParams(CHsvColor* hsv, const SIZE* /*imageSize*/)
{
    const int smooth = RandomIntBetween(0, 8);
    const bool invert = RandomBool();
    // The smoothing and inversion reach the colour settings only when hsv is given; the random
    // values are drawn either way.
    if (hsv) {
        hsv->SetSmooth(smooth);
        hsv->m_bInvert = invert ? 1 : 0;
    }
    m_iAreaPcent = RandomIntBetween(5, 50);
    // About one time in ten all three colours are random. Otherwise the marks are black on two
    // greys, and the second grey is always the lighter one (at least 150 against at most 140).
    if (RandomIntBetween(0, 100) <= 10) {
        m_colMarks = RandomColor();
        m_colBkg1 = RandomColor();
        m_colBkg2 = RandomColor();
    } else {
        m_colMarks = RGB(0, 0, 0);
        const int g = RandomIntBetween(110, 140);
        const int k = RandomIntBetween(150, 200);
        m_colBkg1 = RGB(g, g, g);
        m_colBkg2 = RGB(k, k, k);
    }
    // Zero marks is possible, and it skips the second pass.
    m_iNumMarks = RandomInt(0, 1200);
}

bool CTobey::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    const int s = start.scale;
    const SIZE size = start.size;
    SetPercent(start.progress, 0, 5, 100, "Abstract signs...");
    const PooledField field(CreateForceField(start.input, &args->m_HsvColor));
    if (!field)
        return false;

    SetPercent(start.progress, 0, 10, 100, "Small scratches...");
    const int fw = start.filter->Width();
    const int fh = start.filter->Height();
    CDC* dc = start.filter->m_pDC;
    dc->FillSolidRect(0, 0, fw, fh, m_colBkg1);
    CPenAndBrush tools(dc);

    // tile is the canvas width over kGridCells and sets the patch size. rows counts how many such
    // tiles fit down the canvas, so N gives three patches per tile on average.
    const int tile = fw / kGridCells;
    const int rows = fh * kGridCells / fw;
    const int N = rows * kGridCells * 3;
    SetPercent(start.progress, 5, 80, 0, "Zen calligraphy...");
    for (int c = 0; c < N; ++c) {
        const int x = RandomIntBetween(0, size.cx - 1);
        const int y = RandomIntBetween(0, size.cy - 1);
        const COLORREF colour =
            MixColors(GetForceFieldAt(field.get(), x, y, &size) / 255.0, m_colBkg1, m_colBkg2);
        // Pen and brush share one colour, so the patch shows no separate outline.
        tools.Set(PS_SOLID, s, colour, colour);
        DrawBkgPatch(dc, x * s, y * s, tile);
        if (bAbort)
            break;
        SetPercent(start.progress, 5, 80, c * 100 / N);
    }

    SetPercent(start.progress, 80, 100, 0, "Frenetic rhythm...");
    // Kept in range: ten tries per mark must not overflow.
    const int numMarks = Accepted(&CTobey::m_iNumMarks);
    if (numMarks > 0) {
        // The level comes from m_iAreaPcent and the field; marks fall only where the field is
        // above it.
        const int level = GetAutoMidToneLevel(static_cast<unsigned>(m_iAreaPcent), field.get(), &size);
        tools.Set(PS_SOLID, s, m_colMarks, m_colMarks);
        // Marks are sized at 5 percent of the canvas diagonal and reach up to half of that from
        // their point.
        const int M = PercentOfDiagonalInt(5.0, start.filter->GetSize());
        int marks = 0;
        // The try limit ends the pass when few points lie above the level, so a nearly uniform
        // field cannot keep the loop searching.
        for (int tries = 0; marks < numMarks && tries < numMarks * 10; ++tries) {
            const int x = RandomIntBetween(0, size.cx - 1);
            const int y = RandomIntBetween(0, size.cy - 1);
            if (GetForceFieldAt(field.get(), x, y, &size) > level) {
                DrawMark(dc, x * s, y * s, M);
                ++marks;
            }
            if (bAbort)
                break;
            SetPercent(start.progress, 50, 100, marks * 100 / numMarks);
        }
    }
    SetStatusText("");
    return !bAbort;
}
