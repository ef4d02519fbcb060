/*
 * Builds per-pixel grey masks and blends pixel rows through them. A CSoftMask comes from one of
 * several factories: uniform, a left/right or top/bottom split stored as a one-line profile, or a
 * centred rectangle, ellipse or polygon stored as a centre, half-sizes and a gauge that equals 1
 * on the shape's edge. Softness, in percent, widens the edge into a ramp of greys. GetRow fills
 * one row of greys, and BlendRowThroughMask or BlendColorThroughMask mixes a row of 3-byte pixels
 * through them.
 */
#include "engine/SoftMask.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "imaging/ColorHelpers.h"
#include "imaging/Utils.h"

namespace {

using MixFunction = COLORREF (*)(double, COLORREF, COLORREF);

// Mixes two greys through the colour mixer and takes the red channel of the result as the grey.
BYTE MixGrey(MixFunction mix, double t, BYTE a, BYTE b) { return GetRValue(mix(t, RGB(a, a, a), RGB(b, b, b))); }

// The greys of the m outlines of a soft shape edge, inner (t = 0) to outer.
std::vector<BYTE> OutlineGreys(MixFunction mix, int m, BYTE inner, BYTE outer)
{
    std::vector<BYTE> greys(static_cast<size_t>(m));
    for (int i = 0; i < m; ++i) {
        // A single outline has no ramp: it takes the middle grey.
        const double t = m > 1 ? static_cast<double>(i) / (m - 1) : 0.5;
        greys[static_cast<size_t>(i)] = MixGrey(mix, t, outer, inner);
    }
    return greys;
}

}  // namespace

CSoftMask CSoftMask::Uniform(SIZE canvas, BYTE grey)
{
    CSoftMask mask(Kind::Uniform, canvas);
    mask.m_Inner = mask.m_Outer = grey;
    return mask;
}

CSoftMask CSoftMask::Split(Kind kind, SIZE canvas, int percent, BYTE first, BYTE second, double softness)
{
    CSoftMask mask(kind, canvas);
    // The profile runs along x for Columns and along y for Rows; a negative size gives an empty
    // profile.
    const int length = std::max(0, kind == Kind::Columns ? canvas.cx : canvas.cy);
    // The 64-bit product avoids overflow. Example: percent 30 on length 200 gives edge 60, so
    // entries 0..59 take first and 60..199 take second. The clamp below keeps an out-of-range
    // percent inside the profile.
    const int edge = static_cast<int>(static_cast<long long>(percent) * length / 100);
    mask.m_Profile.assign(static_cast<size_t>(length), second);
    std::fill_n(mask.m_Profile.begin(), std::clamp(edge, 0, length), first);
    if (softness <= 0.0)
        return mask;
    // This is the band's line count. Example: length 200 with softness 5 gives 1000, divided by
    // 100 is 10, plus 1 makes 11 lines, spread over about 11 pixels centred on the edge.
    const int lines = TruncToInt(TruncToInt(length * softness) / 100 + 1.0);
    // One line would divide by zero in t below, so such a narrow band keeps the hard edge.
    // Example: length 200 with softness 0.4 gives 80 / 100 = 0, so 1 line.
    if (lines <= 1)
        return mask;
    for (int i = 0; i < lines; ++i) {
        const double t = static_cast<double>(i) / (lines - 1);
        const BYTE grey = MixGrey(MixColorsSine, t, second, first);
        const int at = TruncToInt(edge + lines * (t - 0.5));
        // Lines that fall before the start are skipped; lines past the end are cut by the k <
        // length test.
        if (at < 0)
            continue;
        // A line two pixels wide: its own row (column) and the next.
        for (int k = at; k <= at + 1 && k < length; ++k)
            mask.m_Profile[static_cast<size_t>(k)] = grey;
    }
    return mask;
}

CSoftMask CSoftMask::LeftRight(SIZE canvas, int percent, BYTE left, BYTE right, double softness)
{
    return Split(Kind::Columns, canvas, percent, left, right, softness);
}

CSoftMask CSoftMask::TopBottom(SIZE canvas, int percent, BYTE top, BYTE bottom, double softness)
{
    return Split(Kind::Rows, canvas, percent, top, bottom, softness);
}

CSoftMask CSoftMask::Shape(Kind kind, SIZE canvas, SIZE shape, BYTE inner, BYTE outer, double softness)
{
    CSoftMask mask(kind, canvas);
    mask.m_Inner = inner;
    mask.m_Outer = outer;
    if (shape.cx <= 0 || shape.cy <= 0) {
        mask.m_bEmpty = true;
        return mask;
    }
    // The shape's box at ((W - sw) / 2, (H - sh) / 2), integer corner.
    mask.m_dHalfW = shape.cx / 2.0;
    mask.m_dHalfH = shape.cy / 2.0;
    // Integer division puts the box's corner on a whole pixel. Example: canvas 101 wide with shape
    // 50 gives corner 25 and centre 50.0.
    mask.m_dCx = (canvas.cx - shape.cx) / 2 + mask.m_dHalfW;
    mask.m_dCy = (canvas.cy - shape.cy) / 2 + mask.m_dHalfH;
    mask.m_dSoftness = softness;
    if (softness > 0.0) {
        // Example: softness 10 on a 200 by 100 shape gives 10 * 200 / 100 = 20, so 21 outline
        // greys.
        const int outlines = TruncToInt(softness * std::max(shape.cx, shape.cy) / 100) + 1;
        // Rectangles ramp with MixColors, while ellipses and polygons ramp with MixColorsSine.
        mask.m_Steps = OutlineGreys(kind == Kind::Rectangle ? MixColors : MixColorsSine, outlines, inner, outer);
    }
    return mask;
}

CSoftMask CSoftMask::Rectangle(SIZE canvas, SIZE shape, BYTE inner, BYTE outer, double softness)
{
    return Shape(Kind::Rectangle, canvas, shape, inner, outer, softness);
}

CSoftMask CSoftMask::Ellipse(SIZE canvas, SIZE shape, BYTE inner, BYTE outer, double softness)
{
    return Shape(Kind::Ellipse, canvas, shape, inner, outer, softness);
}

CSoftMask CSoftMask::Polygon(SIZE canvas, SIZE shape, BYTE inner, BYTE outer, double softness, int corners,
                             double startAngle)
{
    CSoftMask mask = Shape(Kind::Polygon, canvas, shape, inner, outer, softness);
    // Fewer than three corners becomes a triangle.
    corners = std::max(corners, 3);
    // Corner i lies at angle a_i on the circle of radius 1/2 of the unit box;
    // edge i faces the middle angle a_i + half a step, at the apothem's
    // distance. Measured in half-box units (the gauge's qx, qy), a point on
    // edge i has q . n_i = 1 with n_i = direction / (2 * apothem).
    const double step = kFullTurn / corners;
    // Example: 4 corners give a quarter-turn step and an apothem of 0.5 * cos(45 degrees), about
    // 0.354, so each normal has length about 1.414.
    const double apothem = 0.5 * std::cos(step / 2.0);
    for (int i = 0; i < corners; ++i) {
        const double facing = i * step + startAngle + step / 2.0;
        mask.m_NormalX.push_back(std::cos(facing) / (2.0 * apothem));
        mask.m_NormalY.push_back(std::sin(facing) / (2.0 * apothem));
    }
    return mask;
}

double CSoftMask::Gauge(double qx, double qy) const
{
    // The gauge is 1 on the shape's edge, below 1 inside and above 1 outside. It is the larger of
    // |qx| and |qy| for a box, the radius for an ellipse, and the largest projection onto the edge
    // normals for a polygon.
    switch (m_Kind) {
    case Kind::Rectangle:
        return std::max(std::fabs(qx), std::fabs(qy));
    case Kind::Ellipse:
        return std::sqrt(qx * qx + qy * qy);
    default: {
        double rho = -1.0;
        for (size_t k = 0; k < m_NormalX.size(); ++k)
            rho = std::max(rho, qx * m_NormalX[k] + qy * m_NormalY[k]);
        return rho;
    }
    }
}

BYTE CSoftMask::GreyForGauge(double rho) const
{
    if (m_dSoftness <= 0.0)
        return rho <= 1.0 ? m_Inner : m_Outer;
    // Maps the gauge onto the ramp: the band spans softness/100 on either side of the edge, with t
    // = 0.5 on the edge itself. Example: softness 10 and rho 1.05 give 0.05 * 50 / 10 + 0.5 =
    // 0.75.
    const double t = (rho - 1.0) * 50.0 / m_dSoftness + 0.5;
    if (t <= 0.0)
        return m_Inner;
    if (t >= 1.0)
        return m_Outer;
    const int last = static_cast<int>(m_Steps.size()) - 1;
    // Rounds to the nearest step. Example: with 21 steps and t = 0.75, 0.75 * 20 + 0.5 = 15.5
    // truncates to step 15.
    return m_Steps[static_cast<size_t>(std::clamp(TruncToInt(t * last + 0.5), 0, last))];
}

void CSoftMask::GetRow(int y, BYTE* alpha) const
{
    const int width = m_Size.cx;
    if (width <= 0)
        return;
    switch (m_Kind) {
    case Kind::Uniform:
        std::memset(alpha, m_Inner, static_cast<size_t>(width));
        return;
    case Kind::Columns:
        // Columns copies the profile, which has one entry per canvas column. Rows indexes it by y,
        // which must lie within the canvas height.
        std::memcpy(alpha, m_Profile.data(), static_cast<size_t>(width));
        return;
    case Kind::Rows:
        std::memset(alpha, m_Profile[static_cast<size_t>(y)], static_cast<size_t>(width));
        return;
    default:
        break;
    }
    if (m_bEmpty) {
        std::memset(alpha, m_Outer, static_cast<size_t>(width));
        return;
    }
    // qy is the same for the whole row, so it is computed once.
    const double qy = (y + 0.5 - m_dCy) / m_dHalfH;
    if (m_Kind == Kind::Ellipse) {
        // Most pixels lie well inside or outside the band: compare squares
        // and take the root only within it.
        const double lo = m_dSoftness > 0.0 ? 1.0 - m_dSoftness / 100.0 : 1.0;
        const double hi = m_dSoftness > 0.0 ? 1.0 + m_dSoftness / 100.0 : 1.0;
        const double lo2 = lo > 0.0 ? lo * lo : -1.0;
        const double hi2 = hi * hi;
        for (int x = 0; x < width; ++x) {
            const double qx = (x + 0.5 - m_dCx) / m_dHalfW;
            const double r2 = qx * qx + qy * qy;
            if (r2 <= lo2)
                alpha[x] = m_Inner;
            else if (r2 > hi2)
                alpha[x] = m_Outer;
            else
                alpha[x] = GreyForGauge(std::sqrt(r2));
        }
        return;
    }
    for (int x = 0; x < width; ++x)
        alpha[x] = GreyForGauge(Gauge((x + 0.5 - m_dCx) / m_dHalfW, qy));
}

void BlendRowThroughMask(BYTE* dst, const BYTE* src, const BYTE* alpha, int width)
{
    for (int x = 0; x < width; ++x, dst += 3, src += 3) {
        // g is the weight of the source: 0 keeps dst and 255 copies src.
        const unsigned g = alpha[x];
        if (g == 0)
            continue;
        if (g == 255) {
            dst[0] = src[0];
            dst[1] = src[1];
            dst[2] = src[2];
            continue;
        }
        const unsigned h = 255 - g;
        // Each sum is at most g + h = 255, so the cast to BYTE never wraps.
        dst[0] = static_cast<BYTE>(src[0] * g / 255 + dst[0] * h / 255);
        dst[1] = static_cast<BYTE>(src[1] * g / 255 + dst[1] * h / 255);
        dst[2] = static_cast<BYTE>(src[2] * g / 255 + dst[2] * h / 255);
    }
}

void BlendColorThroughMask(BYTE* dst, COLORREF colour, const BYTE* alpha, int width)
{
    // Pixels are stored blue, green, red, so the colour is unpacked in that order. There are no
    // shortcuts here: g = 0 gives dst * 255 / 255, which leaves dst unchanged.
    const BYTE bgr[3] = {GetBValue(colour), GetGValue(colour), GetRValue(colour)};
    for (int x = 0; x < width; ++x, dst += 3) {
        const unsigned g = alpha[x];
        const unsigned h = 255 - g;
        for (int c = 0; c < 3; ++c)
            dst[c] = static_cast<BYTE>(bgr[c] * g / 255 + dst[c] * h / 255);
    }
}
