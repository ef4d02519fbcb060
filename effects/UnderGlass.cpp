/*
 * Paints the Under Glass effect by drawing the background first, then filling each filter pixel
 * inside a circle about the chosen centre from an input point pulled toward that centre. Each
 * sample is tinted through a per-channel lookup table. A ring and an elliptical highlight are then
 * drawn on top with GDI. Lens geometry is worked out in input pixels and written through a block
 * canvas of the anti-alias scale, while the ring and the highlight multiply their positions by
 * that scale.
 */
#include "effects/UnderGlass.h"

#include <algorithm>
#include <cmath>

#include "engine/ApplyStart.h"
#include "engine/helpers/Backgrounds.h"
#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/PixelBlocks.h"
#include "engine/helpers/PixelColumns.h"
#include "imaging/ColorHelpers.h"
#include "imaging/DADC.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CUnderGlass> gRegistrar;

// MixColors(t, glass, c) of every channel value c, blue, green, red: the
// same products and sum as the mix itself.
struct TintTable {
    // Indexed [channel][value], with channel 0 blue, 1 green and 2 red to match the byte order of
    // input rows, so the pixel loop tints with three lookups instead of floating-point arithmetic.
    BYTE channel[3][256];
    TintTable(double t, COLORREF glass)
    {
        // The fraction is held to 0..1 so every entry stays within a byte. Example: t = 0.2, glass
        // blue 255 and value 100 give 0.2*255 + 0.8*100 = 131.
        const double w = KeepWithinRange(t, 0.0, 1.0);
        const BYTE glassBgr[3] = {GetBValue(glass), GetGValue(glass), GetRValue(glass)};
        for (int i = 0; i < 3; ++i)
            for (int c = 0; c < 256; ++c)
                channel[i][c] = static_cast<BYTE>(TruncToInt(w * glassBgr[i] + (1.0 - w) * c));
    }
};

// Outlines a circle of radius q with a pen of the given width and a hollow brush, then restores
// the previous pen and brush so later drawing on the context is unaffected.
void DrawRing(CDC* dc, int cx, int cy, int q, int width, COLORREF colour)
{
    CPen pen(PS_SOLID, width, colour);
    CPen* oldPen = dc->SelectObject(&pen);
    CGdiObject* oldBrush = dc->SelectStockObject(HOLLOW_BRUSH);
    dc->Ellipse(cx - q, cy - q, cx + q, cy + q);
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
}

// Fills an ellipse 2/3 as wide as it is tall (half-height hr) with no outline, then restores the
// context's pen and brush.
void DrawHighlight(CDC* dc, int hx, int hy, int hr, COLORREF colour)
{
    CBrush brush(colour);
    CBrush* oldBrush = dc->SelectObject(&brush);
    CGdiObject* oldPen = dc->SelectStockObject(NULL_PEN);
    dc->Ellipse(hx - (2 * hr) / 3, hy - hr, hx + (2 * hr) / 3, hy + hr);
    dc->SelectObject(oldPen);
    dc->SelectObject(oldBrush);
}

}  // namespace

// Randomizes the lens fraction, distortion, diameter, highlight size, position, the three colours
// and the background; the frame width is left as it is.
void CUnderGlass::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    m_GlassFracPcent = RandomReal(10.0, 33.0);
    m_DistortionPcent = RandomReal(33.0, 100.0);
    m_DiamPcent = RandomReal(40.0, 80.0);
    m_HiliteSizePcent = RandomReal(0.0, 4.0);
    m_Posy = RandomReal(-0.5, 0.5);
    m_Posx = RandomReal(-0.5, 0.5);
    m_colGlass = ScaleColor(RandomColor(), 5.0);
    m_colFrame = ScaleColor(RandomColor(), 0.05);
    m_colHilite = ScaleColor(RandomColor(), 15.0);
    m_Bkg.Randomize(0.5, 80, 10);
}

bool CUnderGlass::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    const int s = start.scale;
    const CDADC& input = *start.input;
    CDADC& filter = *start.filter;
    const int w = start.size.cx;
    const int h = start.size.cy;
    SetPercent(start.progress, 0, 5, 100, "...under glass...");
    DrawBackground(&filter, &input, m_Bkg);

    // Position 0 puts the centre in the middle. m_Posy = 1 moves it to the right edge and m_Posx =
    // 1 to the top edge, hence the minus sign for y.
    const double centreX = w / 2.0 + w / 2.0 * Accepted(&CUnderGlass::m_Posy);
    const double centreY = h / 2.0 - h / 2.0 * Accepted(&CUnderGlass::m_Posx);
    const double D = std::sqrt(static_cast<double>(static_cast<long long>(w) * w + static_cast<long long>(h) * h));
    // The radius is DiamPcent percent of the input diagonal, halved: a diagonal of 1000 and 80 %
    // give R = 400.
    const double R = D * Accepted(&CUnderGlass::m_DiamPcent) / 200.0;
    const double k = m_DistortionPcent / 100.0;
    const TintTable tint(Accepted(&CUnderGlass::m_GlassFracPcent) / 100.0, m_colGlass);
    static constexpr BYTE kWhite[3] = {255, 255, 255};

    // A lens of no size has nothing inside (and no centre to divide by).
    if (R > 0.0) {
        const CBlockCanvas canvas(filter, s);
        PaintRowsInBands(h, start.progress, 0, 100, [&](int y) {
            // Locals, so that the pixel loop keeps them in registers while
            // it writes canvas bytes.
            const double cx = centreX, cy = centreY, radius = R, bend = k;
            const int width = w, height = h;
            const BYTE* blues = tint.channel[0];
            const BYTE* greens = tint.channel[1];
            const BYTE* reds = tint.channel[2];
            const CBlockCanvas blocks = canvas;
            const double dy = y - cy;
            int first = width;
            int last = -1;
            BYTE* block = blocks.Block(0, y);
            for (int x = 0; x < width; ++x, block += blocks.RightStep()) {
                const double dx = x - cx;
                const double d = std::sqrt(dx * dx + dy * dy);
                if (d > radius)
                    continue;
                // Along the ray to r = (1 - k) d + k d^2 / R.
                const double f = (1.0 - bend) + bend * d / radius;
                const int sx = TruncToInt(cx + dx * f);
                const int sy = TruncToInt(cy + dy * f);
                // A sample that falls outside the input reads white, which the table then tints
                // with the glass colour.
                const BYTE* in = sx >= 0 && sx < width && sy >= 0 && sy < height
                                     ? input.Row(sy) + 3 * static_cast<size_t>(sx)
                                     : kWhite;
                blocks.PutTopRow(block, blues[in[0]], greens[in[1]], reds[in[2]]);
                first = std::min(first, x);
                last = x;
            }
            // first and last bound the pixels written on this row; a row that misses the lens
            // passes first = width and last + 1 = 0.
            canvas.RepeatTopRows(y, first, last + 1);
        });
    }

    const int cx = TruncToInt(centreX) * s;
    const int cy = TruncToInt(centreY) * s;
    const SIZE filterSize = filter.GetSize();
    if (Accepted(&CUnderGlass::m_FrameSizePcent) > 0.0) {
        // Ring radius and width come from the filter's own diagonal, so they already include the
        // scale. The width is the difference of the truncated outer and inner radii: q = 400 and
        // h2 = 5.5 give 405 - 394 = 11.
        const int q = TruncToInt(PercentOfDiagonal(Accepted(&CUnderGlass::m_DiamPcent), filterSize) / 2.0);
        const double h2 = PercentOfDiagonal(Accepted(&CUnderGlass::m_FrameSizePcent), filterSize) / 2.0;
        DrawRing(filter.m_pDC, cx, cy, q, TruncToInt(q + h2) - TruncToInt(q - h2), m_colFrame);
    }
    if (Accepted(&CUnderGlass::m_HiliteSizePcent) > 0.0) {
        const double a = DegToRad(135.0);
        // The highlight sits at 0.7 of the lens radius toward 135 degrees; with y pointing down,
        // the minus sign puts it above and to the left of the centre.
        const int hx = TruncToInt(cx + std::cos(a) * R * 0.7 * s);
        const int hy = TruncToInt(cy - std::sin(a) * R * 0.7 * s);
        DrawHighlight(filter.m_pDC, hx, hy, TruncToInt(PercentOfDiagonal(Accepted(&CUnderGlass::m_HiliteSizePcent), filterSize) / 2.0),
                      m_colHilite);
    }
    SetPercent(start.progress, 0, 10, 101, "");
    return !bAbort;
}
