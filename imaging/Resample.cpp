// Resampling and rotation of 24-bit pictures, in integer arithmetic where
// it matters, so a picture comes out the same on either thread.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <vector>

#include "imaging/Bands.h"
#include "imaging/DadcParts.h"
#include "imaging/ImageCodecs.h"
#include "imaging/Utils.h"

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

// Rows from the top, packed 3 bytes per pixel.
struct RowBuffer {
    int width = 0;
    std::vector<BYTE> bytes;
    BYTE* Row(int y) { return bytes.data() + static_cast<size_t>(y) * width * 3; }
};

int Resample(const DibSurface& source, const DibSurface& target)
{
    const int w = target.width, h = target.height;
    const Taps across = MakeTaps(source.width, w);
    const Taps down = MakeTaps(source.height, h);
    // Across first, into every source row that some target row needs.
    RowBuffer wide{w, std::vector<BYTE>(static_cast<size_t>(w) * 3 * source.height)};
    RunInBands(source.height, [&](int first, int end) {
        for (int y = first; y < end; ++y)
            ResampleRow(source.Row(y), wide.Row(y), across, w);
    });
    RunInBands(h, [&](int first, int end) {
        std::vector<int> acc(static_cast<size_t>(w) * 3);
        for (int y = first; y < end; ++y) {
            std::fill(acc.begin(), acc.end(), 0);
            const int* weights = &down.weights[down.start[static_cast<size_t>(y)]];
            for (int k = 0; k < down.count[static_cast<size_t>(y)]; ++k) {
                const BYTE* in = wide.Row(down.first[static_cast<size_t>(y)] + k);
                const int wk = weights[k];
                for (size_t i = 0; i < acc.size(); ++i)
                    acc[i] += wk * in[i];
            }
            BYTE* out = target.Row(y);
            for (size_t i = 0; i < acc.size(); ++i)
                out[i] = ToByte(acc[i]);
        }
    });
    return kVicOk;
}

// Exact turns by a multiple of a quarter: every pixel moves, none is mixed.
bool RotateByQuarters(int quarters, const DibSurface& source, const DibSurface& target)
{
    const int w = source.width, h = source.height;
    const bool sideways = quarters % 2 != 0;
    if (target.width != (sideways ? h : w) || target.height != (sideways ? w : h))
        return false;
    // In tiles, so the columns read from the source stay in the cache.
    constexpr int kTile = 64;
    RunInBands(target.height, [&](int firstRow, int endRow) {
        for (int ty = firstRow; ty < endRow; ty += kTile) {
            for (int tx = 0; tx < target.width; tx += kTile) {
                const int yEnd = std::min(ty + kTile, endRow), xEnd = std::min(tx + kTile, target.width);
                for (int y = ty; y < yEnd; ++y) {
                    BYTE* out = target.Row(y) + 3 * tx;
                    for (int x = tx; x < xEnd; ++x, out += 3) {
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

void RotateSampled(double degrees, const DibSurface& source, const DibSurface& target)
{
    const CTurnSampler sampler(degrees, source, target.width, target.height);
    RunInBands(target.height, [&](int firstRow, int endRow) {
        for (int y = firstRow; y < endRow; ++y)
            sampler.Row(y, 0, target.width, target.Row(y));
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
        return Resample(source, target);
    } catch (const std::bad_alloc&) {
        return kVicErrNoMemory;
    }
}

int RotateImage(double degrees, const DibSurface& source, const DibSurface& target)
{
    if (!source.IsValid() || !target.IsValid() || !std::isfinite(degrees))
        return kVicErrBadArgument;
    const double turns = degrees / 90.0;
    if (turns == std::floor(turns)) {
        const int quarters = static_cast<int>(std::fmod(std::fmod(turns, 4.0) + 4.0, 4.0));
        if (RotateByQuarters(quarters, source, target))
            return kVicOk;
    }
    RotateSampled(degrees, source, target);
    return kVicOk;
}
