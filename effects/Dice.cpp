/*
 * Builds the picture from dice on a square grid, one die per cell whose force-field value at the
 * cell centre reaches a threshold. Apply draws the background, builds the force field, derives the
 * threshold from the covered-area setting, and maps each cell's value to a face. DrawDie paints
 * the die body and its pips with brushes that Apply creates. The null pen that Apply selects is
 * what leaves the dice and pips without outlines.
 */
#include "effects/Dice.h"

#include <algorithm>

#include "engine/ApplyStart.h"
#include "engine/helpers/Backgrounds.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/ForceField.h"
#include "engine/helpers/Grids.h"
#include "engine/Pooled.h"
#include "imaging/DADC.h"
#include "imaging/Logger.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CDice> gRegistrar;

// The pips of each face as fractions of the die's width and height from
// its centre, y downwards.
constexpr double kPipRadius = 0.14666666666666667;
// Pip centres sit two pip radii plus a small gap from the die centre, so neighbouring pips never
// touch; rows list only as many pips as the face shows, and the remaining entries are zero.
constexpr double kPipOffset = 2 * kPipRadius + 0.02;
struct Pip {
    double x;
    double y;
};
constexpr double d = kPipOffset;
constexpr Pip kPips[6][6] = {
    {{0, 0}},
    {{-d, d}, {d, -d}},
    {{-d, d}, {d, -d}, {0, 0}},
    {{-d, d}, {d, d}, {d, -d}, {-d, -d}},
    {{-d, d}, {d, d}, {d, -d}, {-d, -d}, {0, 0}},
    {{-d, d}, {d, d}, {d, -d}, {-d, -d}, {0, d}, {0, -d}},
};

}  // namespace

void CDice::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    m_Bkg.Randomize(1.0, 50, 75);
    m_iNumXDice = RandomIntBetween(20, 50);
    m_iAreaPcent = RandomIntBetween(40, 100);
}

bool CDice::Apply(CFilterArgs* args)
{
    gLogger.Log(2, "ApplyDiceFilter starting\n");
    const ApplyStart start(args);
    if (!start)
        return false;
    const int s = start.scale;
    SetPercent(start.progress, 0, 5, 100, "Juggle...");
    DrawBackground(start.filter, start.input, m_Bkg);
    gLogger.Log(2, "ApplyDiceFilter background done\n");
    const PooledField field(CreateForceField(start.input, &args->m_HsvColor));
    if (!field)
        return false;
    gLogger.Log(2, "ApplyDiceFilter force field created\n");

    const SIZE size = start.size;
    const int area = Accepted(&CDice::m_iAreaPcent);
    // At 100 percent the threshold is 0, so every cell passes; otherwise the threshold is the
    // level that leaves roughly that share of the field at or above it.
    const int T = area >= 100 ? 0 : GetAutoMidToneLevel(static_cast<unsigned>(area), field.get(), &size);
    const int delta = 255 - T;
    // A threshold of 255 leaves no range to divide into faces, so only the background is kept, and
    // the call still counts as success.
    if (delta == 0) {
        gLogger.Log(2, "iDelta == 0 in Dice Effect, abandoning\n");
        return true;
    }

    CDC* dc = start.filter->m_pDC;
    CBrush diceBrush(m_colDice);
    CBrush dotBrush(m_colDots);
    CBrush* oldBrush = dc->SelectObject(&diceBrush);
    CGdiObject* oldPen = dc->SelectStockObject(NULL_PEN);
    const CSquareGrid grid(size, Accepted(&CDice::m_iNumXDice));
    const int nx = static_cast<int>(grid.GetNumXTiles());
    const int ny = static_cast<int>(grid.GetNumYTiles());
    gLogger.Log(2, "ApplyDiceFilter x loop for %d tiles (ytiles = %d)\n", nx, ny);
    for (int i = 0; i < nx; ++i) {
        for (int j = 0; j < ny; ++j) {
            const POINT c = grid.GetCellCenterPoint(i, j);
            const int v = GetForceFieldAt(field.get(), c.x, c.y, &size);
            if (v < T)
                continue;
            const RECT cell = grid.GetCellRect(i, j, 1);
            // The die is the cell shrunk by one input pixel on each side, leaving a gap between
            // dice, and then scaled to the output.
            const RECT die((cell.left + 1) * s, (cell.top + 1) * s, (cell.right - 1) * s, (cell.bottom - 1) * s);
            // Values from T to 255 are split into six bands; with T = 105, v = 105 gives face 1, v
            // = 180 gives face 4 and v = 255 gives 7, which DrawDie clamps to 6.
            const int face = static_cast<int>(static_cast<unsigned>(v - T) * 6u / static_cast<unsigned>(delta) + 1u);
            DrawDie(dc, die, face, &diceBrush, &dotBrush);
        }
        SetPercent(start.progress, 5, 100, i * 100 / nx, "Tumble...");
        if (bAbort)
            break;
    }
    // The old brush and pen go back before the local brushes are destroyed, so the DC never holds
    // a deleted brush.
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
    SetStatusText("");
    gLogger.Log(2, "ApplyDiceFilter ending\n");
    return !bAbort;
}

void CDice::DrawDie(CDC* dc, const RECT& die, int face, CBrush* diceBrush, CBrush* dotBrush) const
{
    face = std::clamp(face, 1, 6);
    // A die one pixel or less across is only a dot in the dice colour.
    if (die.right - die.left <= 1 || die.bottom - die.top <= 1) {
        dc->SetPixelV(die.right, die.bottom, m_colDice);
        return;
    }
    const POINT corners[4] = {POINT(die.left, die.top), POINT(die.right, die.top), POINT(die.right, die.bottom),
                              POINT(die.left, die.bottom)};
    dc->SelectObject(diceBrush);
    dc->Polygon(corners, 4);
    const int w = die.right - die.left + 1;
    const int h = die.bottom - die.top + 1;
    const double cx = (die.left + die.right) / 2.0;
    const double cy = (die.top + die.bottom) / 2.0;
    // The pip radius is kPipRadius times the mean side; a 30 by 30 die gives 4, and its pips sit
    // about 9 pixels from the centre.
    const int p = TruncToInt((w + h) * kPipRadius / 2.0);
    dc->SelectObject(dotBrush);
    for (int k = 0; k < face; ++k) {
        const int px = TruncToInt(kPips[face - 1][k].x * w + cx);
        const int py = TruncToInt(kPips[face - 1][k].y * h + cy);
        // A pip of radius 1 is still a disc, or small dice show no pips.
        if (p < 1)
            dc->SetPixelV(px, py, m_colDots);
        else
            dc->Ellipse(px - p, py - p, px + p + 1, py + p + 1);
    }
}
