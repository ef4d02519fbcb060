// Gradient fills.
//
// Rule: a pixel takes the linear interpolation, at its centre (the integer
// point), of the vertices' 16-bit channels, and keeps the high byte:
// floor(value / 256), computed exactly in integers. A vertex on a pixel
// centre therefore gives that pixel its own colour, and along any line the
// colour moves monotonically from one vertex's towards the other's.
// - Triangles cover the pixels whose centres they contain, by the polygon
//   rule (top-left), interpolated barycentrically.
// - Rectangles cover the pixels left..right-1, top..bottom-1 of the box the
//   two vertices span; the colour runs across (RECT_H) or down (RECT_V) from
//   the first vertex's at its x (y) to the second's at its x (y), so the
//   first column (row) holds the first colour.
// A 32-bit surface takes the interpolated alpha; a monochrome one the nearer
// of black and white (gdi::MonoByte).
#include "platform/gdi/DC.h"

#include <algorithm>
#include <vector>

namespace {

using gdi::Int64;
using Int128 = __int128;

Int128 FloorDiv(Int128 n, Int128 d)
{
    Int128 q = n / d;
    if (n % d < 0)
        --q;
    return q;
}

// floor(n / d) of a numerator that grows by a fixed step, d > 0.
class Stepper {
public:
    void Start(Int128 n, Int128 step, Int128 d)
    {
        m_d = d;
        m_q = FloorDiv(n, d);
        m_r = n - m_q * d;
        m_StepQ = FloorDiv(step, d);
        m_StepR = step - m_StepQ * d;
    }
    BYTE Value() const { return static_cast<BYTE>(std::clamp<Int128>(m_q, 0, 255)); }
    void Advance()
    {
        m_q += m_StepQ;
        m_r += m_StepR;
        if (m_r >= m_d) {
            m_r -= m_d;
            ++m_q;
        }
    }

private:
    Int128 m_q = 0, m_r = 0, m_d = 1, m_StepQ = 0, m_StepR = 0;
};

// The four channels of a pixel along a row, each numerator / denominator.
class ColourStepper {
public:
    // numerators and steps per channel (red, green, blue, alpha).
    void Start(const Int128 n[4], const Int128 step[4], Int128 d)
    {
        for (int c = 0; c < 4; ++c)
            m_Channel[c].Start(n[c], step[c], d);
    }
    void Store(BYTE* p, PixelFormat format) const
    {
        const BYTE r = m_Channel[0].Value(), g = m_Channel[1].Value(), b = m_Channel[2].Value();
        if (format == PixelFormat::Mono8) {
            *p = gdi::MonoByte(RGB(r, g, b));
            return;
        }
        p[0] = b;
        p[1] = g;
        p[2] = r;
        if (format == PixelFormat::Bgra32)
            p[3] = m_Channel[3].Value();
    }
    void Advance()
    {
        for (Stepper& s : m_Channel)
            s.Advance();
    }

private:
    Stepper m_Channel[4];
};

void Channels(const TRIVERTEX& v, Int128 out[4])
{
    out[0] = v.Red;
    out[1] = v.Green;
    out[2] = v.Blue;
    out[3] = v.Alpha;
}

// The weight of the vertex opposite the edge a-b at point (x, y): twice the
// signed area of a, b and the point.
Int128 EdgeWeight(const TRIVERTEX& a, const TRIVERTEX& b, Int64 x, Int64 y)
{
    return static_cast<Int128>(static_cast<Int64>(b.x) - a.x) * (y - a.y) -
           static_cast<Int128>(static_cast<Int64>(b.y) - a.y) * (x - a.x);
}

}  // namespace

bool CDC::GradientFill(const TRIVERTEX* vertices, ULONG vertexCount, const void* mesh, ULONG meshCount, ULONG mode)
{
    if (!vertices || (!mesh && meshCount > 0))
        return false;
    if (mode == GRADIENT_FILL_TRIANGLE) {
        const auto* triangles = static_cast<const GRADIENT_TRIANGLE*>(mesh);
        for (ULONG i = 0; i < meshCount; ++i) {
            const GRADIENT_TRIANGLE& t = triangles[i];
            if (t.Vertex1 >= vertexCount || t.Vertex2 >= vertexCount || t.Vertex3 >= vertexCount)
                return false;
        }
        for (ULONG i = 0; i < meshCount; ++i)
            FillGradientTriangle(vertices[triangles[i].Vertex1], vertices[triangles[i].Vertex2],
                                 vertices[triangles[i].Vertex3]);
        return true;
    }
    if (mode == GRADIENT_FILL_RECT_H || mode == GRADIENT_FILL_RECT_V) {
        const auto* rects = static_cast<const GRADIENT_RECT*>(mesh);
        for (ULONG i = 0; i < meshCount; ++i)
            if (rects[i].UpperLeft >= vertexCount || rects[i].LowerRight >= vertexCount)
                return false;
        for (ULONG i = 0; i < meshCount; ++i)
            FillGradientRect(vertices[rects[i].UpperLeft], vertices[rects[i].LowerRight], mode == GRADIENT_FILL_RECT_V);
        return true;
    }
    return false;
}

void CDC::FillGradientTriangle(const TRIVERTEX& v0, const TRIVERTEX& v1, const TRIVERTEX& v2)
{
    const gdi::Window window = ClipWindow();
    if (window.IsEmpty())
        return;
    const POINT corners[3] = {POINT(v0.x, v0.y), POINT(v1.x, v1.y), POINT(v2.x, v2.y)};
    m_Scratch.clear();
    gdi::ScanPolygon(corners, 3, ALTERNATE, window, m_Scratch);
    if (m_Scratch.empty())
        return;
    Int128 area = EdgeWeight(v1, v2, v0.x, v0.y);
    if (area == 0)
        return;
    const int sign = area < 0 ? -1 : 1;
    area *= sign;
    Int128 c0[4], c1[4], c2[4];
    Channels(v0, c0);
    Channels(v1, c1);
    Channels(v2, c2);
    // Moving one pixel right changes the weight of the vertex opposite a-b
    // by -(b.y - a.y).
    const Int128 d0 = -(static_cast<Int128>(v2.y) - v1.y) * sign;
    const Int128 d1 = -(static_cast<Int128>(v0.y) - v2.y) * sign;
    const Int128 d2 = -(static_cast<Int128>(v1.y) - v0.y) * sign;
    const long pixelBytes = m_Surface.PixelBytes();
    ColourStepper colour;
    for (const gdi::RowSpan& span : m_Scratch) {
        const int y = static_cast<int>(span.y);
        BYTE* row = m_Surface.Row(y);
        m_State.clip.ForEachSpan(y, static_cast<int>(span.x0), static_cast<int>(span.x1), [&](int a, int b) {
            const Int128 w0 = EdgeWeight(v1, v2, a, y) * sign;
            const Int128 w1 = EdgeWeight(v2, v0, a, y) * sign;
            const Int128 w2 = EdgeWeight(v0, v1, a, y) * sign;
            Int128 n[4], step[4];
            for (int c = 0; c < 4; ++c) {
                n[c] = w0 * c0[c] + w1 * c1[c] + w2 * c2[c];
                step[c] = d0 * c0[c] + d1 * c1[c] + d2 * c2[c];
            }
            colour.Start(n, step, 256 * area);
            BYTE* p = row + pixelBytes * a;
            for (int x = a; x < b; ++x, p += pixelBytes) {
                colour.Store(p, m_Surface.format);
                colour.Advance();
            }
        });
    }
}

void CDC::FillGradientRect(const TRIVERTEX& first, const TRIVERTEX& second, bool vertical)
{
    const gdi::Window window = ClipWindow();
    const Int64 left = std::max<Int64>(std::min(first.x, second.x), window.left);
    const Int64 right = std::min<Int64>(std::max(first.x, second.x), window.right);
    const Int64 top = std::max<Int64>(std::min(first.y, second.y), window.top);
    const Int64 bottom = std::min<Int64>(std::max(first.y, second.y), window.bottom);
    if (left >= right || top >= bottom)
        return;
    // Along the axis from a (first vertex) to b: value(t) = (c0 (b - t) +
    // c1 (t - a)) / (b - a).
    const Int64 a = vertical ? first.y : first.x;
    const Int64 b = vertical ? second.y : second.x;
    const int sign = b < a ? -1 : 1;
    Int128 c0[4], c1[4];
    Channels(first, c0);
    Channels(second, c1);
    auto startAt = [&](ColourStepper& colour, Int64 t) {
        Int128 n[4], step[4];
        for (int c = 0; c < 4; ++c) {
            n[c] = (c0[c] * (b - t) + c1[c] * (t - a)) * sign;
            step[c] = (c1[c] - c0[c]) * sign;
        }
        colour.Start(n, step, static_cast<Int128>(256) * (b - a) * sign);
    };
    const int x0 = static_cast<int>(left), x1 = static_cast<int>(right);
    const long pixelBytes = m_Surface.PixelBytes();
    ColourStepper colour;
    if (vertical) {
        startAt(colour, top);
        for (int y = static_cast<int>(top); y < bottom; ++y, colour.Advance()) {
            BYTE pixel[4];
            colour.Store(pixel, m_Surface.format);
            BYTE* row = m_Surface.Row(y);
            m_State.clip.ForEachSpan(y, x0, x1, [&](int p, int q) {
                for (BYTE* out = row + pixelBytes * p; out < row + pixelBytes * q; out += pixelBytes)
                    std::copy(pixel, pixel + pixelBytes, out);
            });
        }
        return;
    }
    std::vector<BYTE> line(static_cast<size_t>(x1 - x0) * static_cast<size_t>(pixelBytes));
    startAt(colour, left);
    for (BYTE* p = line.data(); p < line.data() + line.size(); p += pixelBytes, colour.Advance())
        colour.Store(p, m_Surface.format);
    for (int y = static_cast<int>(top); y < bottom; ++y) {
        BYTE* row = m_Surface.Row(y);
        m_State.clip.ForEachSpan(y, x0, x1, [&](int p, int q) {
            gdi::CombineBytes(gdi::ByteOp::Copy, row + pixelBytes * p, line.data() + pixelBytes * (p - x0),
                              static_cast<size_t>(pixelBytes * (q - p)));
        });
    }
}
