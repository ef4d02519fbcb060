// Resampling and rotation of 24-bit pictures, in integer arithmetic where
// it matters, so a picture comes out the same on either thread.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <vector>

#include "imaging/Bands.h"
#include "imaging/DadcParts.h"
#include "imaging/ImageCodecs.h"
#include "imaging/Progress.h"
#include "imaging/Utils.h"
#include "platform/gdi/Pixels.h"

namespace {

constexpr int kWeightBits = 14;
constexpr int kWeightOne = 1 << kWeightBits;

// The source pixels that make one target pixel, with their weights.
struct Taps {
    std::vector<int> first;   // first source index of target i
    std::vector<int> count;   // number of taps of target i
    std::vector<int> weights; // count[i] weights per target, summing to kWeightOne
    std::vector<size_t> start;
};

// Tent filter from m source pixels to n target pixels: the tent is as wide
// as a source pixel when enlarging and as a target pixel when reducing.
Taps MakeTaps(int m, int n)
{
    Taps taps;
    taps.first.resize(static_cast<size_t>(n));
    taps.count.resize(static_cast<size_t>(n));
    taps.start.resize(static_cast<size_t>(n));
    const double scale = static_cast<double>(m) / n;
    const double radius = std::max(1.0, scale);
    std::vector<double> w;
    for (int i = 0; i < n; ++i) {
        const double centre = (i + 0.5) * scale - 0.5;
        const int lo = std::max(0, static_cast<int>(std::floor(centre - radius)) + 1);
        const int hi = std::min(m - 1, static_cast<int>(std::ceil(centre + radius)) - 1);
        w.clear();
        double sum = 0;
        for (int j = lo; j <= hi; ++j) {
            const double v = std::max(0.0, 1.0 - std::fabs(j - centre) / radius);
            w.push_back(v);
            sum += v;
        }
        int first = lo;
        if (w.empty() || sum <= 0) {  // only at the very edges
            first = std::clamp(static_cast<int>(std::lround(centre)), 0, m - 1);
            w.assign(1, 1.0);
            sum = 1;
        }
        taps.first[static_cast<size_t>(i)] = first;
        taps.count[static_cast<size_t>(i)] = static_cast<int>(w.size());
        taps.start[static_cast<size_t>(i)] = taps.weights.size();
        int total = 0, largest = 0;
        for (size_t k = 0; k < w.size(); ++k) {
            const int q = static_cast<int>(std::lround(w[k] / sum * kWeightOne));
            taps.weights.push_back(q);
            total += q;
            if (q > taps.weights[taps.start[static_cast<size_t>(i)] + static_cast<size_t>(largest)])
                largest = static_cast<int>(k);
        }
        // Weights sum exactly to one, so flat areas stay exactly flat.
        taps.weights[taps.start[static_cast<size_t>(i)] + static_cast<size_t>(largest)] += kWeightOne - total;
    }
    return taps;
}

// The taps from m source pixels each repeated `repeat` times (m * repeat
// pixels) to n targets, with the taps that fall on copies of one pixel
// joined: their weights are whole numbers, so the sums over a joined tap
// are the sums over its copies, to the bit.
Taps MakeRepeatedTaps(int m, int repeat, int n)
{
    const Taps copies = MakeTaps(m * repeat, n);
    if (repeat == 1)
        return copies;
    Taps taps;
    taps.first.resize(static_cast<size_t>(n));
    taps.count.resize(static_cast<size_t>(n));
    taps.start.resize(static_cast<size_t>(n));
    for (size_t i = 0; i < static_cast<size_t>(n); ++i) {
        const int first = copies.first[i] / repeat;
        taps.first[i] = first;
        taps.start[i] = taps.weights.size();
        for (int k = 0; k < copies.count[i]; ++k) {
            const size_t joined = static_cast<size_t>((copies.first[i] + k) / repeat - first);
            if (joined == taps.weights.size() - taps.start[i])
                taps.weights.push_back(0);
            taps.weights[taps.start[i] + joined] += copies.weights[copies.start[i] + static_cast<size_t>(k)];
        }
        taps.count[i] = static_cast<int>(taps.weights.size() - taps.start[i]);
    }
    return taps;
}

BYTE ToByte(int acc) { return static_cast<BYTE>(std::clamp((acc + kWeightOne / 2) >> kWeightBits, 0, 255)); }

void ResampleRow(const BYTE* in, BYTE* out, const Taps& taps, int n)
{
    for (int i = 0; i < n; ++i, out += 3) {
        const BYTE* p = in + 3 * static_cast<size_t>(taps.first[static_cast<size_t>(i)]);
        const int* w = &taps.weights[taps.start[static_cast<size_t>(i)]];
        int b = 0, g = 0, r = 0;
        for (int k = 0; k < taps.count[static_cast<size_t>(i)]; ++k, p += 3) {
            b += w[k] * p[0];
            g += w[k] * p[1];
            r += w[k] * p[2];
        }
        out[0] = ToByte(b);
        out[1] = ToByte(g);
        out[2] = ToByte(r);
    }
}

// The source rows resampled across that a band's target rows read, each
// made once: a row goes into slot (row mod slots), and the rows one target
// row reads are consecutive and no more than the slots.
class AcrossRows {
public:
    AcrossRows(const DibSurface& source, const Taps& across, int width, int slots)
        : m_Source(source), m_Across(across), m_Width(width), m_Held(static_cast<size_t>(slots), -1),
          m_Bytes(std::make_unique_for_overwrite<BYTE[]>(static_cast<size_t>(slots) * width * 3))
    {
    }

    const BYTE* Row(int y)
    {
        const size_t slot = static_cast<size_t>(y) % m_Held.size();
        BYTE* row = m_Bytes.get() + slot * static_cast<size_t>(m_Width) * 3;
        if (m_Held[slot] != y) {
            ResampleRow(m_Source.Row(y), row, m_Across, m_Width);
            m_Held[slot] = y;
        }
        return row;
    }

private:
    const DibSurface& m_Source;
    const Taps& m_Across;
    int m_Width;
    std::vector<int> m_Held;  // the source row in each slot
    std::unique_ptr<BYTE[]> m_Bytes;
};

// Across first, then down, in integer sums (ToByte between the two), a
// band of target rows at a time.
int Resample(const DibSurface& source, int repeat, const DibSurface& target, StopRule rule)
{
    const int w = target.width, h = target.height;
    const Taps across = MakeRepeatedTaps(source.width, repeat, w);
    const Taps down = MakeRepeatedTaps(source.height, repeat, h);
    const int slots = *std::max_element(down.count.begin(), down.count.end());
    RunInBands(h, [&](int first, int end) {
        AcrossRows rows(source, across, w, slots);
        std::vector<int> acc(static_cast<size_t>(w) * 3);
        for (int y = first; y < end && !StopRaised(rule); ++y) {
            std::fill(acc.begin(), acc.end(), 0);
            const int* weights = &down.weights[down.start[static_cast<size_t>(y)]];
            for (int k = 0; k < down.count[static_cast<size_t>(y)]; ++k) {
                const BYTE* in = rows.Row(down.first[static_cast<size_t>(y)] + k);
                const int wk = weights[k];
                for (size_t i = 0; i < acc.size(); ++i)
                    acc[i] += wk * in[i];
            }
            BYTE* out = target.Row(y);
            for (size_t i = 0; i < acc.size(); ++i)
                out[i] = ToByte(acc[i]);
        }
    });
    return StopRaised(rule) ? kVicErrStopped : kVicOk;
}

// The part of a turned canvas on the target: target rows and columns.
struct VisiblePart {
    int top, bottom, left, right;

    VisiblePart(const TurnedCanvas& canvas, const DibSurface& target)
        : top(std::max(0, canvas.top)), bottom(std::min(target.height, canvas.top + canvas.height)),
          left(std::max(0, canvas.left)), right(std::min(target.width, canvas.left + canvas.width))
    {
    }
    bool IsEmpty() const { return top >= bottom || left >= right; }
};

// Exact turns by a multiple of a quarter: every pixel moves, none is mixed.
bool RotateByQuarters(int quarters, const DibSurface& source, const TurnedCanvas& canvas, const DibSurface& target,
                      StopRule rule)
{
    const int w = source.width, h = source.height;
    const bool sideways = quarters % 2 != 0;
    if (canvas.width != (sideways ? h : w) || canvas.height != (sideways ? w : h))
        return false;
    const VisiblePart part(canvas, target);
    if (part.IsEmpty())
        return true;
    // In tiles, so the columns read from the source stay in the cache.
    constexpr int kTile = 64;
    RunInBands(part.bottom - part.top, [&](int firstBand, int endBand) {
        const int firstRow = part.top + firstBand, endRow = part.top + endBand;
        for (int ty = firstRow; ty < endRow && !StopRaised(rule); ty += kTile) {
            for (int tx = part.left; tx < part.right; tx += kTile) {
                const int yEnd = std::min(ty + kTile, endRow), xEnd = std::min(tx + kTile, part.right);
                for (int row = ty; row < yEnd; ++row) {
                    BYTE* out = target.Row(row) + 3 * tx;
                    const int y = row - canvas.top;
                    for (int x = tx - canvas.left; x < xEnd - canvas.left; ++x, out += 3) {
                        int sx, sy;  // counter-clockwise on the screen
                        switch (quarters) {
                        case 0: sx = x; sy = y; break;
                        case 1: sx = w - 1 - y; sy = x; break;
                        case 2: sx = w - 1 - x; sy = h - 1 - y; break;
                        default: sx = y; sy = h - 1 - x; break;
                        }
                        std::memcpy(out, source.Row(sy) + 3 * sx, 3);
                    }
                }
            }
        }
    });
    return true;
}

// The columns [first, last) of a target row where lo <= a + b x <= hi may
// hold, widened by a pixel (the exact test is made per pixel).
void NarrowSpan(double a, double b, double lo, double hi, double& first, double& last)
{
    if (b == 0) {
        if (a < lo || a > hi)
            last = first;
        return;
    }
    double from = (lo - a) / b, to = (hi - a) / b;
    if (from > to)
        std::swap(from, to);
    first = std::max(first, std::floor(from) - 1);
    last = std::min(last, std::ceil(to) + 2);
}

// Bilinear sampling of the turned picture; canvas pixels whose centres
// fall outside the source keep their colour, or take the fill when one is
// given.
void RotateSampled(double degrees, const DibSurface& source, const TurnedCanvas& canvas, const DibSurface& target,
                   const COLORREF* fill, StopRule rule)
{
    const VisiblePart part(canvas, target);
    if (part.IsEmpty())
        return;
    const CTurnSampler sampler(degrees, source, canvas.width, canvas.height);
    const gdi::SolidPainter paintFill(fill ? *fill : 0, target.format, false);
    const int first = part.left - canvas.left, end = part.right - canvas.left;
    RunInBands(part.bottom - part.top, [&](int firstBand, int endBand) {
        for (int row = part.top + firstBand; row < part.top + endBand && !StopRaised(rule); ++row) {
            BYTE* line = target.Row(row) + 3 * static_cast<std::ptrdiff_t>(part.left);
            if (fill)
                paintFill(line, end - first);
            sampler.Row(row - canvas.top, first, end, line);
        }
    });
}

}  // namespace

// Source positions step along a row in 1/65536 pixel (C++20 shifts
// negative values arithmetically).
constexpr double kTurnOne = 65536.0;

CTurnSampler::CTurnSampler(double degrees, const DibSurface& source, int targetWidth, int targetHeight)
    : m_Source(source), m_TargetWidth(targetWidth), m_TargetHeight(targetHeight)
{
    const double radians = DegToRad(degrees);
    m_Cos = std::cos(radians);
    m_Sin = std::sin(radians);
    m_StepU = std::llround(m_Cos * kTurnOne);
    m_StepV = std::llround(m_Sin * kTurnOne);
}

void CTurnSampler::Row(int y, int first, int end, BYTE* out) const
{
    const double c = m_Cos, s = m_Sin;
    const double sw = m_Source.width, sh = m_Source.height;
    const int lastX = m_Source.width - 1, lastY = m_Source.height - 1;
    const std::int64_t maxU = m_Source.width * 65536LL, maxV = m_Source.height * 65536LL;
    const double dy = y + 0.5 - m_TargetHeight / 2.0;
    // Source position of column x: sx = ax + x c, sy = ay + x s.
    const double dx0 = 0.5 - m_TargetWidth / 2.0;
    const double ax = dx0 * c - dy * s + sw / 2.0, ay = dx0 * s + dy * c + sh / 2.0;
    double from = 0, to = m_TargetWidth;
    NarrowSpan(ax, c, 0, sw, from, to);
    NarrowSpan(ay, s, 0, sh, from, to);
    const std::int64_t u0 = std::llround(ax * kTurnOne), v0 = std::llround(ay * kTurnOne);
    // Locals: stores through the output bytes could alias the members.
    const std::int64_t stepU = m_StepU, stepV = m_StepV;
    const BYTE* lastRow = m_Source.Row(lastY);
    const long stride = m_Source.stride;
    const int xEnd = std::min(static_cast<int>(to), end);
    for (int x = std::max(static_cast<int>(from), first); x < xEnd; ++x) {
        const std::int64_t u = u0 + x * stepU, v = v0 + x * stepV;
        if (u < 0 || u > maxU || v < 0 || v > maxV)
            continue;
        // The pixel centres around (sx - 0.5, sy - 0.5) and the weights between them.
        const std::int64_t pu = u - 32768, pv = v - 32768;
        const int x0 = static_cast<int>(pu >> 16), y0 = static_cast<int>(pv >> 16);
        const int wx = static_cast<int>((pu >> 8) & 0xFF), wy = static_cast<int>((pv >> 8) & 0xFF);
        // Rows are stored bottom-up: row y lies stride bytes after row y + 1.
        const BYTE* r0;
        const BYTE* r1;
        int c0, c1;
        if (static_cast<unsigned>(x0) < static_cast<unsigned>(lastX) &&
            static_cast<unsigned>(y0) < static_cast<unsigned>(lastY)) {
            r0 = lastRow + (lastY - y0) * stride;
            r1 = r0 - stride;
            c0 = 3 * x0;
            c1 = c0 + 3;
        } else {
            r0 = lastRow + (lastY - std::clamp(y0, 0, lastY)) * stride;
            r1 = lastRow + (lastY - std::clamp(y0 + 1, 0, lastY)) * stride;
            c0 = 3 * std::clamp(x0, 0, lastX);
            c1 = 3 * std::clamp(x0 + 1, 0, lastX);
        }
        // (a (256 - wx) + b wx) (256 - wy) + (c (256 - wx) + d wx) wy, with
        // the products of the weights taken once.
        const int w00 = (256 - wx) * (256 - wy), w01 = wx * (256 - wy), w10 = (256 - wx) * wy, w11 = wx * wy;
        BYTE* pixel = out + 3 * (x - first);
        for (int k = 0; k < 3; ++k)
            pixel[k] = static_cast<BYTE>(
                (r0[c0 + k] * w00 + r0[c1 + k] * w01 + r1[c0 + k] * w10 + r1[c1 + k] * w11 + 32768) >> 16);
    }
}

int ResampleImage(const DibSurface& source, const DibSurface& target)
{
    if (!source.IsValid() || !target.IsValid())
        return kVicErrBadArgument;
    try {
        return Resample(source, 1, target, StopRule::RunToEnd);
    } catch (const std::bad_alloc&) {
        return kVicErrNoMemory;
    }
}

int ResampleRepeated(const DibSurface& source, int repeat, const DibSurface& target, StopRule rule)
{
    constexpr std::int64_t kLargestRepeated = std::numeric_limits<int>::max() / 4;
    if (!source.IsValid() || !target.IsValid() || repeat < 1 ||
        static_cast<std::int64_t>(source.width) * repeat > kLargestRepeated ||
        static_cast<std::int64_t>(source.height) * repeat > kLargestRepeated)
        return kVicErrBadArgument;
    try {
        return Resample(source, repeat, target, rule);
    } catch (const std::bad_alloc&) {
        return kVicErrNoMemory;
    }
}

int RotateImage(double degrees, const DibSurface& source, const DibSurface& target)
{
    if (!target.IsValid())
        return kVicErrBadArgument;
    return RotateImageOnto(degrees, source, TurnedCanvas{target.width, target.height, 0, 0}, target, nullptr,
                           StopRule::RunToEnd);
}

int RotateImageOnto(double degrees, const DibSurface& source, const TurnedCanvas& canvas, const DibSurface& target,
                    const COLORREF* fill, StopRule rule)
{
    if (!source.IsValid() || !target.IsValid() || !std::isfinite(degrees) || canvas.width < 1 || canvas.height < 1)
        return kVicErrBadArgument;
    const double turns = degrees / 90.0;
    bool turned = false;
    if (turns == std::floor(turns)) {
        const int quarters = static_cast<int>(std::fmod(std::fmod(turns, 4.0) + 4.0, 4.0));
        turned = RotateByQuarters(quarters, source, canvas, target, rule);
    }
    if (!turned)
        RotateSampled(degrees, source, canvas, target, fill, rule);
    return StopRaised(rule) ? kVicErrStopped : kVicOk;
}
