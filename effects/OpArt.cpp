/*
 * Draws one shape per grid cell over a background, its turn, size or stretch set by the intensity
 * field at the cell's centre. Apply fixes the cell side from the canvas width and the count
 * across, asks one of the four Make functions for the shape, and draws it twice: on the filter
 * canvas's device context and through args->psOp for the vector output. TurnOf and TurnedSquare
 * serve both turned-square rules.
 */
#include "effects/OpArt.h"

#include <algorithm>
#include <cmath>

#include "engine/ApplyStart.h"
#include "engine/FilterFactory.h"
#include "engine/Pooled.h"
#include "engine/helpers/Backgrounds.h"
#include "engine/helpers/ColorVariation.h"
#include "engine/helpers/ForceField.h"
#include "imaging/DADC.h"
#include "imaging/HsvColor.h"
#include "imaging/PsOp.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<COpArt> gRegistrar;

const double kRootTwo = std::sqrt(2.0);

// The turn of intensity v: none for black, a quarter turn for white.
double TurnOf(int v) { return v * kQuarterTurn / 255.0; }

// The square of half side h turned by a about the centre.
void TurnedSquare(POINT* corners, int h, POINT centre, double a)
{
    CMatrix turn;
    turn.SetRotate(a, 2);
    const CVec square[4] = {CVec(-h, -h, 0), CVec(h, -h, 0), CVec(h, h, 0), CVec(-h, h, 0)};
    for (int k = 0; k < 4; ++k) {
        CVec turned;
        turn.TransformVector(turned, square[k]);
        corners[k] = POINT(TruncToInt(turned.x) + centre.x, TruncToInt(turned.y) + centre.y);
    }
}

}  // namespace

void MakeRotatedSquare(POINT* corners, int c, POINT centre, int v)
{
    // The square's diagonal, 2√2 h, is kept to 90% of the cell side, so it stays inside its cell
    // at any turn; c = 30 gives h = 9, and cells of 3 or less, which would give 0, get 2.
    int h = TruncToInt(c * 0.9 / (2 * kRootTwo));
    if (h == 0)
        h = 2;
    TurnedSquare(corners, h, centre, TurnOf(v));
}

RECT MakeSizedSquare(int c, POINT centre, int v)
{
    // The half side grows linearly with intensity: c = 30 gives 1 for black (raised from 0) and 12
    // for white, a square 24 wide.
    const int h = std::max(1, c * v / 600);
    return RECT(centre.x - h, centre.y - h, centre.x + h, centre.y + h);
}

void MakeRotatedSizedSquare(POINT* corners, int c, POINT centre, int v)
{
    // At full intensity the diagonal, 2√2 h, equals the cell side; c = 30 gives h = 10, and v =
    // 128 halves it to 5.
    int h = TruncToInt(c / 4.0 * kRootTwo);
    h = v * h / 255;
    if (h == 0)
        h = 1;
    TurnedSquare(corners, h, centre, TurnOf(v));
}

RECT MakeStretchRect(int c, POINT centre, int v)
{
    // Half the cell's diagonal, o, is split by the turn into a half width r and a half height t:
    // black gives a bar 1 wide and 2o - 1 high, white one 2o - 1 wide and 1 high, and middle
    // values something near a square.
    const int o = TruncToInt(c / 2.0 * kRootTwo);
    const double a = TurnOf(v);
    const int r = TruncToInt(std::sin(a) * o);
    const int t = TruncToInt(std::cos(a) * o);
    RECT rect(centre.x + r, centre.y + t, centre.x - r + 1, centre.y - t + 1);
    return rect;
}

COpArt::COpArt() { m_Bkg.Reset(); }

void COpArt::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* imageSize)
{
    m_bAutoParams = true;
    m_bOutline = RandomInt(0, 100) > 80;
    const int width = imageSize ? imageSize->cx : 0;
    // Up to 100 draws look for a count that leaves cells at least 2 pixels wide; with no image
    // size the width is 0 and the last draw stands.
    for (int draws = 0; draws < 100; ++draws) {
        m_iNxsqrs = RandomInt(12, 50);
        if (width / m_iNxsqrs >= 2)
            break;
    }
    const int g = RandomInt(0, 100);
    // Stretch is taken for draws of 15 and up, by far the most often; the other three rules take 5
    // values each.
    m_eGeom = g < 5 ? OPART_ROTATION : g < 10 ? OPART_SIZE : g < 15 ? OPART_ROTATION_AND_SIZE : OPART_STRETCH;
    m_colFore = RandomColor();
    m_Bkg.Randomize(1.0, 0, 0);
    // A design background gets its first colour chosen together with the foreground.
    if (m_Bkg.m_eImageType == CBkg::kDesign)
        RandomColorPair(&m_colFore, &m_Bkg.m_Col1);
}

bool COpArt::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    const int s = start.scale;
    SetStatusText("Squint and squeeze...");
    const CHsvColor hsv = args->m_HsvColor;
    const PooledField field(CreateForceField(start.input, &hsv));
    if (!field)
        return false;
    const int W = start.filter->Width();
    const int H = start.filter->Height();
    const int N = Accepted(&COpArt::m_iNxsqrs);
    // W = 1000 and N = 33 give c = 30; a height of 600 then gives 20 rows.
    const int c = std::max(1, W / N);
    // A picture lower than one cell still gets a row.
    const int rows = std::max(1, H / c);
    DrawBackground(start.filter, start.input, m_Bkg);
    SetPercent(start.progress, 0, 10, 100, "Off we go...");
    SetStatusText("Optical creation...");

    CDC* dc = start.filter->m_pDC;
    CPen pen(PS_SOLID, s, m_colFore);
    CBrush brush(m_colFore);
    CPen* oldPen = dc->SelectObject(&pen);
    // With outlines, the hollow stock brush leaves Polygon and Rectangle unfilled.
    CGdiObject* oldBrush = m_bOutline ? dc->SelectStockObject(HOLLOW_BRUSH) : dc->SelectObject(&brush);
    CPsOp* ps = &args->psOp;
    ps->SetColor(m_colFore);
    ps->SetLineWidth(1);
    const SIZE size = start.size;
    for (int i = 0; i < N; ++i) {
        // Centres are computed from the index times W / N, so rounding does not build up across
        // the row.
        const int x = c / 2 + i * W / N;
        for (int j = 0; j < rows; ++j) {
            const int y = c / 2 + j * H / rows;
            // The field is in input pixels: canvas coordinates are divided by the scale and held
            // inside the input.
            const int v = GetForceFieldAt(field.get(), std::clamp(x / s, 0, size.cx - 1),
                                          std::clamp(y / s, 0, size.cy - 1), &size);
            const POINT centre(x, y);
            if (m_eGeom == OPART_ROTATION || m_eGeom == OPART_ROTATION_AND_SIZE) {
                POINT corners[4];
                if (m_eGeom == OPART_ROTATION)
                    MakeRotatedSquare(corners, c, centre, v);
                else
                    MakeRotatedSizedSquare(corners, c, centre, v);
                dc->Polygon(corners, 4);
                if (m_bOutline)
                    ps->StrokePolygon(corners, 4);
                else
                    ps->FillPolygon(corners, 4);
            } else {
                const RECT rect = m_eGeom == OPART_STRETCH ? MakeStretchRect(c, centre, v)
                                                           : MakeSizedSquare(c, centre, v);
                dc->Rectangle(&rect);
                if (m_bOutline)
                    ps->StrokeRect(&rect, m_colFore);
                else
                    ps->FillRect(&rect, m_colFore);
            }
        }
        SetPercent(start.progress, 10, 100, i * 100 / N);
        if (bAbort)
            break;
    }
    // The old pen and brush go back even after an abort, since the loop only breaks.
    dc->SelectObject(oldPen);
    dc->SelectObject(oldBrush);
    SetPercent(start.progress, 10, 100, 101);
    return !bAbort;
}
