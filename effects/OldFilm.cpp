/*
 * Turns the picture into a frame of worn, tinted film in a fixed order of passes on the filter
 * canvas. Apply builds an intensity field from the input and develops it as a one-colour print in
 * the tint. It then draws the optional sprocket bands, the dirt marks and the long vertical
 * scratches straight onto the canvas's device context, and last shifts every channel's brightness.
 * The sprocket pass returns the column range that the dirt and the scratches keep to, so it must
 * run before them. The global bAbort flag is tested between steps.
 */
#include "effects/OldFilm.h"

#include <algorithm>

#include "engine/ApplyStart.h"
#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "engine/Pooled.h"
#include "engine/helpers/ColorVariation.h"
#include "engine/helpers/ForceField.h"
#include "engine/helpers/PixelBlocks.h"
#include "imaging/DADC.h"
#include "imaging/DrawHelpers.h"
#include "imaging/HsvColor.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<COldFilm> gRegistrar;

constexpr COLORREF kBlack = RGB(0, 0, 0);

// Level 0 gives black and 255 the full tint, so lower levels give darker marks of the same hue.
COLORREF TintAtLevel(COLORREF tint, int level)
{
    return ScaleRgbByLevel(GetRValue(tint), GetGValue(tint), GetBValue(tint), level);
}

// The print: every input pixel's intensity v as the tint scaled by v / 255,
// in s x s blocks.
void DevelopPrint(const BYTE* field, COLORREF tint, CDADC& filter, int w, int h, int scale, ProgressValue* progress)
{
    // The 256 tinted colours are computed once, so each pixel of the field costs only a table
    // lookup.
    LevelColorTable levels;
    for (int v = 0; v < 256; ++v)
        levels.Set(v, TintAtLevel(tint, v));
    const CBlockCanvas canvas(filter, scale);
    for (int y = 0; y < h; ++y) {
        PaintLevelRow(levels, field + static_cast<size_t>(y) * w, w, canvas, y);
        SetPercent(progress, 10, 70, y * 100 / h);
        if (bAbort)
            break;
    }
}

// The x range the dirt and the vertical scratches keep to.
struct DirtColumns {
    int left;
    int right;
};

// Draws side bands a tenth of the width each and returns the columns between them; width 1000
// gives bands 0..99 and 900..999, and dirt columns 100..900.
DirtColumns DrawSprockets(CDC* dc, COLORREF tint, int width, int height)
{
    const int band = width / 10;
    // A coin toss picks tinted bands with black holes or black bands with tinted holes.
    const bool tintedBands = RandomBool();
    const COLORREF bandColour = tintedBands ? tint : kBlack;
    const COLORREF holeColour = tintedBands ? kBlack : tint;
    dc->FillSolidRect(0, 0, band, height, bandColour);
    dc->FillSolidRect(width - band, 0, band, height, bandColour);
    CPenAndBrush tools(dc);
    // The holes take this pen and brush, since DrawSprocketHoles selects none of its own.
    tools.Set(PS_SOLID, 1, holeColour, holeColour);
    DrawSprocketHoles(dc, band, width, height);
    return {band, width - band};
}

// 4 x dirt marks: hairs (arcs), short scratches (lines) and specks (filled
// circles), all in the tint at a low level.
void DrawDirt(CDC* dc, COLORREF tint, int dirt, DirtColumns columns, int width, int height, int s,
              ProgressValue* progress)
{
    CPenAndBrush tools(dc);
    tools.Set(PS_SOLID, s, kBlack, kBlack);
    // Specks reuse the pen width of the last hair or scratch, which is s until the first one.
    int pen = s;
    // Stroke widths and speck radii follow the canvas width: at 1100 pixels a = 2, b = 3, c = 0
    // and d = 2, and below 550 pixels a is 0.
    const int a = width / 550;
    const int b = width / 300;
    const int c = width / 1550;
    const int d = width / 500;
    const int marks = 4 * dirt;
    for (int k = 0; k < marks; ++k) {
        // Marks fall only between the sprocket bands, or anywhere across when there are none.
        const int x = RandomInt(columns.left, columns.right);
        const int y = RandomInt(0, height - 1);
        // A draw above 95 gives a hair, an arc in a box 4 s to 30 s a side; of the rest, a draw
        // above 60 gives a short line up to 8 s each way, and the others a speck.
        if (RandomInt(0, 100) > 95) {
            const int aw = RandomInt(4 * s, 30 * s);
            const int ah = RandomInt(4 * s, 30 * s);
            const RECT box(x - aw / 2, y - ah / 2, x + aw / 2, y + ah / 2);
            const int startX = x + RandomInt(-aw, aw);
            const int startY = y + RandomInt(-aw, aw);
            const int endX = x + RandomInt(-aw, aw);
            const int endY = y + RandomInt(-aw, aw);
            // Hairs are the darkest marks, levels 16..64; scratches and specks reach 128.
            const int level = RandomInt(16, 64);
            pen = RandomInt(a, b);
            const COLORREF colour = TintAtLevel(tint, level);
            tools.Set(PS_SOLID, pen, colour, colour);
            dc->Arc(&box, POINT(startX, startY), POINT(endX, endY));
        } else if (RandomInt(0, 100) > 60) {
            pen = RandomInt(a, b);
            const int level = RandomInt(16, 128);
            const int endX = x + RandomInt(-8 * s, 8 * s);
            const int endY = y + RandomInt(-8 * s, 8 * s);
            const COLORREF colour = TintAtLevel(tint, level);
            tools.Set(PS_SOLID, pen, colour, colour);
            dc->MoveTo(x, y);
            dc->LineTo(endX, endY);
        } else {
            const int r = RandomInt(c, d);
            const int level = RandomInt(16, 128);
            const COLORREF colour = TintAtLevel(tint, level);
            tools.Set(PS_SOLID, pen, colour, colour);
            dc->Ellipse(x - r, y - r, x + r, y + r);
        }
        SetPercent(progress, 75, 80, k * 100 / marks);
        if (bAbort)
            break;
    }
}

// Adds u to every channel, held within 0..255, column by column (in bands of
// columns, so memory is walked along its rows); progress and the stop test
// after each column.
void ShiftBrightness(CDADC& canvas, int u, ProgressValue* progress)
{
    // Lookup table: u = 50 maps 100 to 150 and 230 to 255; u = -50 maps 30 to 0.
    BYTE table[256];
    for (int v = 0; v < 256; ++v)
        table[v] = static_cast<BYTE>(KeepWithinRange(v + u, 0, 255));
    const int width = canvas.Width();
    auto shiftBand = [&](int x0, int x1) {
        // Each pixel is three bytes, one per channel, and all of them go through the same table.
        const size_t bytes = static_cast<size_t>(x1 - x0) * 3;
        for (int y = 0; y < canvas.Height(); ++y) {
            BYTE* p = canvas.Row(y) + static_cast<size_t>(x0) * 3;
            for (size_t i = 0; i < bytes; ++i)
                p[i] = table[p[i]];
        }
    };
    ForEachColumnBand(width, shiftBand, [&](int x) {
        SetPercent(progress, 80, 100, x * 100 / width);
        return !bAbort;
    });
}

}  // namespace

// Random settings give a mild brightening (m_DarkBright 0.45..0.55, so 45 to 55 added per channel)
// and a light tint whose channels each lie in 220..255.
void COldFilm::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    m_iDirt = RandomInt(75, 150);
    m_bSprockets = RandomBool();
    m_bProcErrs = RandomBool();
    m_DarkBright = RandomReal(0.45, 0.55);
    // Vertical scratches are left out only when there are no sprockets and the draw is not under
    // 95; otherwise there are 20..40 of them.
    if (m_bSprockets) {
        m_iVertScratches = RandomInt(20, 40);
    } else if (RandomInt(0, 100) < 95) {
        m_iVertScratches = RandomInt(20, 40);
    } else {
        m_iVertScratches = 0;
    }
    const int red = RandomIntBetween(0, 35);
    const int green = RandomIntBetween(0, 35);
    const int blue = RandomIntBetween(0, 35);
    m_colTint = RGB(220 + red, 220 + green, 220 + blue);
}

bool COldFilm::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    const int s = start.scale;
    ProgressValue* progress = start.progress;
    const CDADC& input = *start.input;
    CDADC& filter = *start.filter;
    const int w = input.Width();
    const int h = input.Height();
    const int W = filter.Width();
    const int H = filter.Height();
    SetPercent(progress, 0, 5, 100, "Filming...");

    // Processing errors develop through a random colour match; the
    // filter spec's own block stays as it is.
    CHsvColor hsv = args->m_HsvColor;
    if (m_bProcErrs) {
        hsv.Randomize(50, false);
        hsv.SetSmooth(RandomInt(0, 2));
    }
    // One byte of intensity per input pixel, read row by row by DevelopPrint; if it cannot be
    // made, Apply ends with false before anything is drawn.
    PooledField field(CreateForceField(&input, &hsv));
    if (!field)
        return false;
    SetPercent(progress, 0, 5, 100);
    SetStatusText("Developing...");
    // The print works in input pixels, each painted as an s x s block; the later passes work in
    // canvas pixels, W x H.
    DevelopPrint(field.get(), m_colTint, filter, w, h, s, progress);

    CDC* dc = filter.m_pDC;
    // Without sprockets the marks spread over the whole width, 0..W.
    const DirtColumns columns = m_bSprockets ? DrawSprockets(dc, m_colTint, W, H) : DirtColumns{0, W};
    // Counts held to the dialog's ranges: they bound the loops.
    DrawDirt(dc, m_colTint, Accepted(&COldFilm::m_iDirt), columns, W, H, s, progress);
    const int scratches = Accepted(&COldFilm::m_iVertScratches);
    if (scratches > 0)
        DrawVertScratches(dc, filter.GetSize(), scratches, columns.left, columns.right, s);
    // The field is not read after this point.
    field.Reset();

    // m_DarkBright 0.5 gives u = 50, and -0.3 gives -30; a shift of zero skips the pass.
    const int u = TruncToInt(100.0 * Accepted(&COldFilm::m_DarkBright));
    if (u != 0)
        ShiftBrightness(filter, u, progress);
    SetStatusText("");
    // An abort inside one pass still lets the later passes run; the result is false when the flag
    // is set at the end.
    return !bAbort;
}

// Hole height, corner size and gap follow the band: for band 100, hh = 33, e = 20 and g = 16, so
// holes span columns 20..80 and repeat every 49 rows from row 8.
void DrawSprocketHoles(CDC* dc, int band, int width, int height)
{
    const int hh = band / 3 > 2 ? band / 3 : 2;
    const int e = band / 5;
    const int g = hh / 2 > 2 ? hh / 2 : 2;
    // One hole more than the pitches that fit, so the column of holes reaches the bottom edge.
    const int n = height / (hh + g) + 1;
    for (int i = 0; i < n; ++i) {
        const int y = g / 2 + i * (hh + g);
        // The second hole mirrors the first into the right band.
        dc->RoundRect(e, y, band - e, y + hh, e, e);
        dc->RoundRect(width - (band - e), y, width - e, y + hh, e, e);
    }
}

void DrawVertScratches(CDC* dc, const SIZE& size, int n, int left, int right, int s)
{
    // Dust strays a fortieth of the column range either side: 25 pixels for columns 0..999.
    const int spread = (right - left + 1) / 40;
    CPenAndBrush tools(dc);
    tools.Set(PS_SOLID, s, kBlack, kBlack);
    for (int i = 0; i < n; ++i) {
        const int x = RandomInt(left, right);
        // Ends may lie up to 10 rows beyond the picture, so scratches can run off the top or the
        // bottom.
        const int y0 = RandomInt(-10, size.cy + 10);
        const int y1 = RandomInt(-10, size.cy + 10);
        dc->MoveTo(x, y0);
        dc->LineTo(x, y1);
        const int dots = RandomInt(0, 10);
        for (int k = 0; k < dots; ++k) {
            const int dx = RandomInt(x - spread, x + spread);
            const int dy = RandomInt(y0 - spread, y1 + spread);
            // At s = 1 a dust dot is a single pixel; above that it is a filled circle s wide.
            if (s > 1)
                dc->Ellipse(dx, dy, dx + s, dy + s);
            else
                dc->SetPixelV(dx, dy, kBlack);
        }
    }
}
