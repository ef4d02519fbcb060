#include "effects/Braque.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/ApplyStart.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/Backgrounds.h"
#include "engine/helpers/ColorVariation.h"
#include "engine/helpers/PixelRows.h"
#include "imaging/Bands.h"
#include "imaging/DADC.h"
#include "imaging/DadcParts.h"
#include "imaging/Polygon.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"
#include "imaging/VicImage.h"
#include "platform/gdi/BlitSupport.h"
#include "platform/gdi/PolygonScan.h"

namespace {

const CFilterRegistrar<CBraque> gRegistrar;

int Vertices(const CPolygon& poly, POINT* out, int dx = 0, int dy = 0)
{
    const int n = static_cast<int>(poly.GetNumVertices());
    for (int i = 0; i < n; ++i) {
        const CVec v = poly.GetVertex(static_cast<unsigned>(i));
        out[i] = POINT(static_cast<int>(v.x) + dx, static_cast<int>(v.y) + dy);
    }
    return n;
}

// Memory kept for every quad of a render: the quads' sizes vary, and new
// canvases per quad cost more in page faults than the quad's drawing.
// Growing keeps and clears nothing; Reserve lets it grow once.
class CScratch {
public:
    void Reserve(size_t bytes)
    {
        if (m_Size < bytes) {
            m_Bytes = std::make_unique_for_overwrite<BYTE[]>(bytes);
            m_Size = bytes;
        }
    }
    BYTE* Take(size_t bytes)
    {
        Reserve(bytes);
        return m_Bytes.get();
    }
    // A 24-bit surface of the size; its pixels are left as they were.
    DibSurface TakeSurface(int width, int height)
    {
        const int stride = SurfaceStride(width);
        return DibSurface{Take(static_cast<size_t>(stride) * static_cast<size_t>(height)), width, height, stride};
    }
    static int SurfaceStride(int width) { return (3 * width + 3) & ~3; }

private:
    std::unique_ptr<BYTE[]> m_Bytes;
    size_t m_Size = 0;
};

// The memory the largest quad needs, taken before the first: a turned
// patch is never larger than its diagonal either way.
void ReserveForQuads(const std::vector<CPolygon>& quads, CScratch& patch, CScratch& masks)
{
    size_t patchBytes = 0, turnedPixels = 0;
    for (const CPolygon& q : quads) {
        const CVec size = q.GetSize();
        const int w = static_cast<int>(size.x) + 1, h = static_cast<int>(size.y) + 1;
        if (!IsImageSizeAllowed(w, h))
            continue;
        const size_t side = static_cast<size_t>(std::hypot(w, h)) + 2;
        patchBytes = std::max(patchBytes, static_cast<size_t>(CScratch::SurfaceStride(w)) * static_cast<size_t>(h));
        turnedPixels = std::max(turnedPixels, side * side);
    }
    patch.Reserve(patchBytes);
    masks.Reserve(2 * turnedPixels);
}

// The block at (x0, y0) of the picture stretched over the filter canvas
// (DrawImageBackground's nearest-pixel stretch), black where the block
// leaves the filter: only the block's pixels are sampled, so no
// filter-sized copy of the picture is made.
void CopyStretchedPatch(const CDADC& input, const SIZE& filterSize, int x0, int y0, const DibSurface& patch)
{
    gdi::AxisMap columns, rows;
    gdi::MapStretched(columns, 0, filterSize.cx, 0, input.Width(), input.Width(), x0, gdi::Int64{x0} + patch.width);
    gdi::MapStretched(rows, 0, filterSize.cy, 0, input.Height(), input.Height(), y0, gdi::Int64{y0} + patch.height);
    RunInBands(patch.height, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            BYTE* out = patch.Row(y);
            const int row = y0 + y;
            if (row < rows.first || row >= rows.end || columns.IsEmpty()) {
                std::memset(out, 0, 3 * static_cast<size_t>(patch.width));
                continue;
            }
            std::memset(out, 0, 3 * static_cast<size_t>(columns.first - x0));
            std::memset(out + 3 * (columns.end - x0), 0, 3 * static_cast<size_t>(x0 + patch.width - columns.end));
            const BYTE* in = input.Row(rows.source[static_cast<size_t>(row - rows.first)]);
            // Locals: stores through bytes could alias the maps' fields.
            const int* sourceColumn = columns.source.data();
            BYTE* to = out + 3 * (columns.first - x0);
            for (int i = 0, n = columns.end - columns.first; i < n; ++i, to += 3) {
                const BYTE* from = in + 3 * sourceColumn[i];
                to[0] = from[0];
                to[1] = from[1];
                to[2] = from[2];
            }
        }
    });
}

// The inner glow: the polygon shrunk by 4 before each ring, ring k (every
// fourth pixel of the depth S) stroked with a pen 4 A wide in grey
// (S - k - 1) * 255 / (S - 1), each ring over the ones before; then the last
// ring's polygon filled black. No rings when S is 1 or less.
struct GlowRings {
    int vertices = 0;
    std::vector<POINT> corners;  // ring after ring
    std::vector<BYTE> greys;
    double halfWidth = 0;

    int Count() const { return static_cast<int>(greys.size()); }
    const POINT* Ring(int k) const { return corners.data() + static_cast<size_t>(k) * vertices; }
};

GlowRings MakeGlowRings(const CPolygon& g, int S, int A)
{
    GlowRings rings;
    rings.vertices = static_cast<int>(g.GetNumVertices());
    rings.halfWidth = 4 * A / 2.0;
    if (S <= 1)
        return rings;
    CPolygon p = g;
    POINT pts[kMaxPolygonVertices];
    for (int k = 0; k < S && !bAbort; k += 4) {
        p.Shrink(4);
        rings.greys.push_back(static_cast<BYTE>((S - k - 1) * 255 / (S - 1)));
        rings.corners.insert(rings.corners.end(), pts, pts + Vertices(p, pts));
    }
    return rings;
}

gdi::PointD ToReal(POINT p) { return {static_cast<double>(p.x), static_cast<double>(p.y)}; }

// Writes rows first .. end - 1 of a grey mask (one byte a pixel, width a
// row) as the canvas drawing of the rings would leave its red channel.
void PaintGlowRows(const GlowRings& rings, int width, int first, int end, BYTE* mask)
{
    std::memset(mask + static_cast<size_t>(first) * width, 0, static_cast<size_t>(end - first) * width);
    if (rings.Count() == 0)
        return;
    const gdi::Window window{0, first, width, end};
    auto paint = [&](gdi::Int64 y, gdi::Int64 x0, gdi::Int64 x1, BYTE grey) {
        std::memset(mask + y * width + x0, grey, static_cast<size_t>(x1 - x0));
    };
    gdi::SpanList spans;
    const int n = rings.vertices;
    for (int k = 0; k < rings.Count(); ++k) {
        const POINT* ring = rings.Ring(k);
        spans.clear();
        for (int i = 0; i < n; ++i) {
            const POINT a = ring[i], b = ring[(i + 1) % n];
            if (a != b)
                gdi::ScanCapsule(ToReal(a), ToReal(b), rings.halfWidth, window, spans);
        }
        for (const gdi::RowSpan& s : spans)
            paint(s.y, s.x0, s.x1, rings.greys[static_cast<size_t>(k)]);
    }
    gdi::ScanPolygonRows(rings.Ring(rings.Count() - 1), n, gdi::kAlternate, window,
                         [&](gdi::Int64 y, gdi::Int64 x0, gdi::Int64 x1) { paint(y, x0, x1, 0); });
}

// Rows first .. end - 1 of the fill mask: 255 inside the polygon, 0 on its
// one-pixel outline and outside (a white-brushed polygon with the black
// pen, as a new canvas draws it).
void PaintFillRows(const POINT* pts, int n, int width, int first, int end, BYTE* mask)
{
    std::memset(mask + static_cast<size_t>(first) * width, 0, static_cast<size_t>(end - first) * width);
    const gdi::Window window{0, first, width, end};
    gdi::ScanPolygonRows(pts, n, gdi::kAlternate, window, [&](gdi::Int64 y, gdi::Int64 x0, gdi::Int64 x1) {
        std::memset(mask + y * width + x0, 255, static_cast<size_t>(x1 - x0));
    });
    gdi::SpanList outline;
    for (int i = 0; i < n; ++i)
        gdi::ScanCosmeticLine(pts[i], pts[(i + 1) % n], window, outline);
    for (const gdi::RowSpan& s : outline)
        std::memset(mask + s.y * width + s.x0, 0, static_cast<size_t>(s.x1 - s.x0));
}

// The columns [lo, hi) of a mask row outside which it is 0; lo == hi when
// all of it is. Eight bytes at a time: most of a turned quad's rows start
// and end in long runs of 0.
void NonZeroColumns(const BYTE* row, int width, int& lo, int& hi)
{
    auto zero8 = [row](int at) {
        std::uint64_t word;
        std::memcpy(&word, row + at, sizeof word);
        return word == 0;
    };
    lo = 0;
    while (lo + 8 <= width && zero8(lo))
        lo += 8;
    while (lo < width && !row[lo])
        ++lo;
    hi = width;
    while (hi - 8 >= lo && zero8(hi - 8))
        hi -= 8;
    while (hi > lo && !row[hi - 1])
        --hi;
}

// Count pixels of one colour, by doubling copies.
void FillPixels(BYTE* out, int count, const BYTE bgr[3])
{
    if (count <= 0)
        return;
    const size_t bytes = 3 * static_cast<size_t>(count);
    std::memcpy(out, bgr, 3);
    for (size_t done = 3; done < bytes; done *= 2)
        std::memcpy(out + done, out, std::min(done, bytes - done));
}

// One turned patch onto the filter, with (dx, dy) its top-left corner
// there: inside the fill mask the patch, turned (its uncovered corners in
// the corner colour) and tinted towards the shade through the glow mask;
// the filter elsewhere. Only the pixels inside the mask are turned.
struct PatchBlend {
    const CTurnSampler& turn;
    COLORREF corner;
    int width;
    const BYTE* glow;
    const BYTE* fill;
    const CRowTint& tint;
    CDADC& filter;
    int dx;
    int dy;

    void Rows(int first, int end) const
    {
        std::vector<BYTE> lit(3 * static_cast<size_t>(width)), toned(3 * static_cast<size_t>(width));
        const BYTE cornerBgr[3] = {GetBValue(corner), GetGValue(corner), GetRValue(corner)};
        for (int y = first; y < end; ++y) {
            const BYTE* mask = fill + static_cast<size_t>(y) * width;
            int lo, hi;
            NonZeroColumns(mask, width, lo, hi);
            const int fy = dy + y;
            const int left = std::max(dx + lo, 0), right = std::min(dx + hi, filter.Width());
            if (fy < 0 || fy >= filter.Height() || left >= right)
                continue;
            FillPixels(lit.data(), hi - lo, cornerBgr);
            turn.Row(y, lo, hi, lit.data());
            std::memcpy(toned.data(), lit.data(), 3 * static_cast<size_t>(hi - lo));
            tint.Apply(toned.data(), hi - lo);
            BlendRowThroughMask(lit.data(), toned.data(), glow + static_cast<size_t>(y) * width + lo, hi - lo);
            BYTE* out = filter.Row(fy);
            auto blend = [&](int a, int b) {
                BlendRowThroughMask(out + 3 * a, lit.data() + 3 * (a - dx - lo), mask + (a - dx), b - a);
            };
            if (filter.m_pDC)
                filter.m_pDC->GetClipArea().ForEachSpan(fy, left, right, blend);
            else
                blend(left, right);
        }
    }
};

}  // namespace

void CBraque::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    m_BaseColor = RandomColorVariation(kBaseColor, 0.2);
    m_QuadWobblePcent = RandomReal(0, kMaxQuadWobble);
    m_ColorWobblePcent = RandomReal(0, kMaxColorWobble / 4);
    m_ShadePcent = RandomReal(kMaxShade / 2, kMaxShade);
    m_ShadeStrength = RandomReal(kMaxShadeStrength / 2, kMaxShadeStrength);
    m_QuadSizePcent = RandomReal(kMaxQuadSize * 0.66, kMaxQuadSize);
    m_LineWidthPcent = RandomReal(0, kMaxLineWidth / 2);
    m_Bkg.Randomize(1.5, 100, 10);
}

bool CBraque::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    const int A = start.scale;
    const double w = start.size.cx;
    const double h = start.size.cy;
    CDADC* filter = start.filter;
    const SIZE filterSize = filter->GetSize();

    // Each whole-canvas step takes a good part of a second on a large
    // picture: a stop is heard between them.
    DrawBackground(filter, start.input, m_Bkg);
    SetPercent(start.progress, 0, 1, 100, "Georges cleans brushes...");
    if (bAbort)
        return false;
    filter->Tint(&m_BaseColor, 0.45);
    SetPercent(start.progress, 0, 2, 100, "Georges thinks...");
    if (bAbort)
        return false;
    filter->ApplyContrast(2.5);
    SetPercent(start.progress, 0, 5, 100, "Georges mixes paint...");

    // Placing the quads, in input pixels.
    const double Q = PercentOfDiagonal(m_QuadSizePcent, start.size);
    const double J = PercentOfDiagonal(m_QuadWobblePcent, start.size);
    std::vector<CPolygon> quads;
    quads.reserve(kMaxQuads);
    for (int pass = 0; pass < 2 && !bAbort && static_cast<int>(quads.size()) < kMaxQuads; ++pass) {
        for (int tries = 0; tries < kMaxQuads * kTriesPerQuad && static_cast<int>(quads.size()) < kMaxQuads; ++tries) {
            if (bAbort)
                break;
            const double cx = RandomReal(Q / 3, w - Q / 3);
            const double cy = RandomReal(Q / 3, h - Q / 3);
            const double corners[4][2] = {
                {cx - Q / 3, cy - Q / 2}, {cx + Q / 3, cy - Q / 2}, {cx + Q / 3, cy + Q / 2}, {cx - Q / 3, cy + Q / 2}};
            CPolygon quad;
            for (const auto& c : corners) {
                const double sx = RandomReal(-J, J);
                const double sy = RandomReal(-J, J);
                quad.AddVertexXYZ(c[0] + sx, c[1] + sy, 0);
            }
            if (!quad.IsSelfIntersecting())
                quads.push_back(quad);
        }
    }
    if (!bAbort && A != 1) {
        for (CPolygon& quad : quads) {
            CPolygon scaled;
            for (unsigned i = 0; i < quad.GetNumVertices(); ++i) {
                const CVec v = quad.GetVertex(i);
                scaled.AddVertexXYZ(v.x * A, v.y * A, v.z * A);
            }
            quad = scaled;
        }
    }
    SetPercent(start.progress, 0, 10, 100, "Georges geometrizes...");

    SetPercent(start.progress, 0, 10, 100, "Georges thickens lines...");

    const int S = static_cast<int>(PercentOfDiagonal(m_ShadePcent, filterSize));
    const double V = m_ColorWobblePcent / 100;
    const int n = static_cast<int>(quads.size());
    CScratch patchMemory, maskMemory;
    ReserveForQuads(quads, patchMemory, maskMemory);
    for (int i = 0; i < n && !bAbort; ++i) {
        const CPolygon& q = quads[static_cast<size_t>(i)];
        const CVec size = q.GetSize();
        const int sw = static_cast<int>(size.x);
        const int sh = static_cast<int>(size.y);
        const int x0 = static_cast<int>(q.GetMin(0));
        const int y0 = static_cast<int>(q.GetMin(1));
        const double angle = RandomReal(-40, 40);
        const COLORREF fillColour = RandomColorVariation(m_BaseColor, V);
        // The quad is left out when its patch cannot be turned.
        const SIZE turnedSize = RotatedCanvasSize(sw + 1, sh + 1, angle);
        const bool turned = IsImageSizeAllowed(sw + 1, sh + 1) && IsImageSizeAllowed(turnedSize.cx, turnedSize.cy);
        const DibSurface patch = turned ? patchMemory.TakeSurface(sw + 1, sh + 1) : DibSurface{};
        if (turned)
            CopyStretchedPatch(*start.input, filterSize, x0, y0, patch);
        const int ew = turned ? turnedSize.cx : 0;
        const int eh = turned ? turnedSize.cy : 0;

        CPolygon g = q;
        g.RotateAboutCenter(-DegToRad(angle));
        const CVec centre = g.GetCenter();
        g.Offset(CVec(ew / 2 - centre.x, eh / 2 - centre.y, 0));

        // A stop is heard between the patch's steps too.
        if (bAbort)
            break;
        const GlowRings rings = turned ? MakeGlowRings(g, S, A) : GlowRings{};
        SetPercent(start.progress, 10, 100, i * 100 / n, "Braque's inner glow...");
        if (bAbort)
            break;
        const COLORREF shade = RandomColorVariation(m_BaseColor, V);
        const int dx = x0 - (ew - (sw + 1)) / 2;
        const int dy = y0 - (eh - (sh + 1)) / 2;
        if (turned) {
            const size_t pixels = static_cast<size_t>(ew) * static_cast<size_t>(eh);
            BYTE* glow = maskMemory.Take(2 * pixels);
            BYTE* fill = glow + pixels;
            POINT corners[kMaxPolygonVertices];
            const int count = Vertices(g, corners);
            const CRowTint tint(shade, m_ShadeStrength);
            const CTurnSampler turn(angle, patch, ew, eh);
            const PatchBlend blend{turn, fillColour, ew, glow, fill, tint, *filter, dx, dy};
            RunInBands(eh, [&](int first, int end) {
                PaintGlowRows(rings, ew, first, end, glow);
                PaintFillRows(corners, count, ew, first, end, fill);
                blend.Rows(first, end);
            });
            SetPercent(start.progress, 10, 100, i * 100 / n, "George's transparency...");
        }
        if (turned && m_LineWidthPcent > 0) {
            CPen pen(PS_SOLID, static_cast<int>(PercentOfDiagonal(m_LineWidthPcent, filterSize)), shade);
            CPen* oldPen = filter->m_pDC->SelectObject(&pen);
            POINT outline[kMaxPolygonVertices + 1];
            const int count = Vertices(g, outline, dx, dy);
            outline[count] = outline[0];
            filter->m_pDC->Polyline(outline, count + 1);
            filter->m_pDC->SelectObject(oldPen);
        }
        SetPercent(start.progress, 10, 100, i * 100 / n, "Braque's Visual Imagination...");
        if (bAbort)
            break;
    }
    SetPercent(start.progress, 0, 100, 101, "");
    return !bAbort;
}
