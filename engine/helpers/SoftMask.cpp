#include "engine/helpers/SoftMask.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "imaging/ColorHelpers.h"
#include "imaging/ColorMath.h"
#include "imaging/Utils.h"

namespace {

using MixFunction = COLORREF (*)(double, COLORREF, COLORREF);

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
    const int length = std::max(0, kind == Kind::Columns ? canvas.cx : canvas.cy);
    const int edge = static_cast<int>(static_cast<long long>(percent) * length / 100);
    mask.m_Profile.assign(static_cast<size_t>(length), second);
    std::fill_n(mask.m_Profile.begin(), std::clamp(edge, 0, length), first);
    if (softness <= 0.0)
        return mask;
    const int lines = TruncToInt(TruncToInt(length * softness) / 100 + 1.0);
    if (lines <= 1)
        return mask;
    for (int i = 0; i < lines; ++i) {
        const double t = static_cast<double>(i) / (lines - 1);
        const BYTE grey = MixGrey(MixColorsSine, t, second, first);
        const int at = TruncToInt(edge + lines * (t - 0.5));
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
    mask.m_dInvHalfW = 2.0 / shape.cx;
    mask.m_dInvHalfH = 2.0 / shape.cy;
    mask.m_dCx = (canvas.cx - shape.cx) / 2 + shape.cx / 2.0;
    mask.m_dCy = (canvas.cy - shape.cy) / 2 + shape.cy / 2.0;
    mask.m_dInside = mask.m_dOutside = mask.Measure(1.0);
    if (softness <= 0.0)
        return mask;
    const int outlines = TruncToInt(softness * std::max(shape.cx, shape.cy) / 100) + 1;
    mask.m_Steps = OutlineGreys(kind == Kind::Rectangle ? MixColors : MixColorsSine, outlines, inner, outer);
    // Outline t lies at rho = 1 + softness * (t - 0.5) / 50.
    auto rhoAt = [softness](double t) { return 1.0 + softness * (t - 0.5) / 50.0; };
    mask.m_dInside = mask.Measure(rhoAt(0.0));
    mask.m_dOutside = mask.Measure(rhoAt(1.0));
    for (int k = 0; k + 1 < outlines; ++k)
        mask.m_Borders.push_back(mask.Measure(rhoAt((k + 0.5) / (outlines - 1))));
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
    corners = std::max(corners, 3);
    // Corner i lies at angle a_i on the circle of radius 1/2 of the unit box;
    // edge i faces the middle angle a_i + half a step, at the apothem's
    // distance. Measured in half-box units (the gauge's qx, qy), a point on
    // edge i has q . n_i = 1 with n_i = direction / (2 * apothem).
    const double step = kFullTurn / corners;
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

double CSoftMask::Measure(double rho) const
{
    if (m_Kind != Kind::Ellipse)
        return rho;
    // Squares keep their order only for rho >= 0; a border at rho < 0 lies
    // inside every pixel.
    return rho >= 0.0 ? rho * rho : -1.0;
}

inline BYTE CSoftMask::GreyForMeasure(double measure, int& step) const
{
    if (measure <= m_dInside)
        return m_Inner;
    if (measure > m_dOutside)
        return m_Outer;
    const int last = static_cast<int>(m_Borders.size());
    step = std::clamp(step, 0, last);
    while (step > 0 && measure <= m_Borders[static_cast<size_t>(step - 1)])
        --step;
    while (step < last && measure > m_Borders[static_cast<size_t>(step)])
        ++step;
    return m_Steps[static_cast<size_t>(step)];
}

void CSoftMask::GetSymmetricRow(double qy, BYTE* alpha) const
{
    const int width = m_Size.cx;
    const double qy2 = qy * qy;
    const double ay = std::fabs(qy);
    auto measureAt = [&](int x) {
        const double qx = (x + 0.5 - m_dCx) * m_dInvHalfW;
        return m_Kind == Kind::Ellipse ? qx * qx + qy2 : std::max(std::fabs(qx), ay);
    };
    // Pixel x and pixel 2 cx - 1 - x lie at opposite, equal offsets from the
    // centre (cx is a whole or half number), so their greys are equal. On
    // the left half, up to the centre, the measure falls as x grows.
    const int mirrorSum = TruncToInt(2.0 * m_dCx) - 1;
    const int half = std::clamp(mirrorSum / 2 + 1, 0, width);
    // The first pixel of the left half whose measure is at most the limit.
    auto firstWithin = [&](int from, double limit) {
        int lo = from, hi = half;
        while (lo < hi) {
            const int mid = lo + (hi - lo) / 2;
            if (measureAt(mid) <= limit)
                hi = mid;
            else
                lo = mid + 1;
        }
        return lo;
    };
    const int bandStart = firstWithin(0, m_dOutside);
    const int innerStart = firstWithin(bandStart, m_dInside);
    std::memset(alpha, m_Outer, static_cast<size_t>(bandStart));
    int step = static_cast<int>(m_Borders.size());
    for (int x = bandStart; x < innerStart; ++x)
        alpha[x] = GreyForMeasure(measureAt(x), step);
    std::memset(alpha + innerStart, m_Inner, static_cast<size_t>(half - innerStart));
    for (int x = half; x < width; ++x) {
        const int mirror = mirrorSum - x;
        alpha[x] = mirror >= 0 && mirror < half ? alpha[mirror] : GreyForMeasure(measureAt(x), step);
    }
}

int CSoftMask::GetLeadRow(int y) const
{
    switch (m_Kind) {
    case Kind::Uniform:
    case Kind::Columns:
        return 0;
    case Kind::Rectangle:
    case Kind::Ellipse: {
        if (m_bEmpty)
            return 0;
        // As for columns: rows y and 2 cy - 1 - y have equal offsets.
        const int mirror = TruncToInt(2.0 * m_dCy) - 1 - y;
        return mirror >= 0 && mirror < y ? mirror : y;
    }
    default:
        return y;
    }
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
    const double qy = (y + 0.5 - m_dCy) * m_dInvHalfH;
    if (m_Kind != Kind::Polygon) {
        GetSymmetricRow(qy, alpha);
        return;
    }
    int step = 0;
    for (int x = 0; x < width; ++x)
        alpha[x] = GreyForMeasure(Gauge((x + 0.5 - m_dCx) * m_dInvHalfW, qy), step);
}

