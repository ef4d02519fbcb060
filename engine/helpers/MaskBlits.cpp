/*
 * Gathers the masked-copy helpers of the effects. These cover alpha blending of a source through
 * the red channel of a transparency canvas, and two-colour soft masks painted channel by channel
 * from CSoftMask rows. They also cover one-bit masks built from a force field's value range and
 * used in a three-pass XOR/AND blit, and region borders found by comparing neighbouring pixels.
 * Most loops work row by row on the surfaces' bytes and send each row through the destination's
 * clip spans. They check bAbort between rows, so a stop leaves a partly done image.
 */
#include "engine/helpers/MaskBlits.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <utility>

#include "engine/helpers/ForceField.h"
#include "engine/helpers/PixelRows.h"
#include "engine/helpers/SoftMask.h"
#include "imaging/DADC.h"
#include "imaging/Logger.h"
#include "imaging/Utils.h"
#include "platform/gdi/DC.h"

namespace {

constexpr COLORREF kBlackColour = RGB(0, 0, 0);
constexpr COLORREF kWhiteColour = RGB(255, 255, 255);

// Calls write(a, b) for the parts a <= x < b of [x0, x1) on row y that the
// canvas's clip lets through.
template <class Write>
void ForVisibleSpans(const CDADC* canvas, int y, int x0, int x1, Write&& write)
{
    // A canvas with no DC has no clip, so the whole span is written.
    if (canvas->m_pDC)
        canvas->m_pDC->GetClipArea().ForEachSpan(y, x0, x1, write);
    else
        write(x0, x1);
}

// What the three blits of TransparentBlit come to, straight in memory: the
// source's pixels where the monochrome mask is black, within the
// destination's clip; beyond the mask the destination stays.
// A raised stop ends it after the current row: false.
bool CopyWhereMaskIsBlack(CDADC* dest, const CDADC* source, const DibSurface& mask)
{
    // Rows and columns beyond either the destination or the mask are left alone. The source is
    // read at the same coordinates, so it has to be at least this large.
    const int width = std::min(dest->Width(), mask.width);
    const int height = std::min(dest->Height(), mask.height);
    for (int y = 0; y < height; ++y) {
        if (bAbort)
            return false;
        const BYTE* bits = mask.Row(y);
        const BYTE* in = source->Row(y);
        BYTE* out = dest->Row(y);
        ForVisibleSpans(dest, y, 0, width, [&](int a, int b) {
            for (int x = a; x < b;) {
                // A non-zero mask byte keeps the destination; each run of zero bytes is copied
                // with one memcpy.
                if (bits[x]) {
                    ++x;
                    continue;
                }
                const int start = x;
                while (x < b && !bits[x])
                    ++x;
                std::memcpy(out + 3 * static_cast<size_t>(start), in + 3 * static_cast<size_t>(start),
                            3 * static_cast<size_t>(x - start));
            }
        });
    }
    return true;
}

// ---- Soft masks

// Paints the soft mask of two colours. The ramps act on each channel alone,
// so every channel is the grey mask of its own two ends: one CSoftMask per
// distinct pair of channel values (one for grey ends). A raised stop ends
// the painting before its next row.
template <class MakeMask>
void PaintSoftMask(CDADC* canvas, COLORREF first, COLORREF second, MakeMask&& make)
{
    if (!IsUsableCanvas(canvas))
        return;
    const int width = canvas->Width();
    // In memory order: blue, green, red.
    const BYTE ends[3][2] = {{GetBValue(first), GetBValue(second)},
                             {GetGValue(first), GetGValue(second)},
                             {GetRValue(first), GetRValue(second)}};
    std::vector<CSoftMask> masks;
    size_t maskOf[3] = {};
    for (int c = 0; c < 3; ++c) {
        // An earlier channel with identical ends lends its mask. Example: first = RGB(200, 0, 0)
        // and second = RGB(0, 0, 0) give blue and green the same pair (0, 0), so two masks are
        // built, not three.
        int same = -1;
        for (int j = 0; j < c && same < 0; ++j)
            if (ends[j][0] == ends[c][0] && ends[j][1] == ends[c][1])
                same = j;
        if (same >= 0) {
            maskOf[c] = maskOf[same];
        } else {
            maskOf[c] = masks.size();
            masks.push_back(make(ends[c][0], ends[c][1]));
        }
    }
    // One grey row per distinct mask, width bytes each; channel[c] points at the row of its mask,
    // so shared masks are read once per row.
    std::vector<BYTE> greys(masks.size() * static_cast<size_t>(width));
    std::vector<BYTE> row(3 * static_cast<size_t>(width));
    const BYTE* channel[3];
    for (int c = 0; c < 3; ++c)
        channel[c] = greys.data() + maskOf[c] * width;
    // Rows already written before a stop stay on the canvas.
    for (int y = 0; y < canvas->Height() && !bAbort; ++y) {
        for (size_t k = 0; k < masks.size(); ++k)
            masks[k].GetRow(y, greys.data() + k * width);
        for (int x = 0; x < width; ++x) {
            row[3 * x] = channel[0][x];
            row[3 * x + 1] = channel[1][x];
            row[3 * x + 2] = channel[2][x];
        }
        BYTE* out = canvas->Row(y);
        ForVisibleSpans(canvas, y, 0, width, [&](int a, int b) {
            // Only the parts of the assembled row that the clip's spans let through reach the
            // canvas.
            std::memcpy(out + 3 * a, row.data() + 3 * a, 3 * static_cast<size_t>(b - a));
        });
    }
}

// The corners and start angle a standard polygon is made with: fewer than
// three corners are reported and become the triangle of start angle 0.
void CheckStdPolygon(int& n, double& startAngle)
{
    if (n >= 3)
        return;
    gLogger.Log(0, "CreateStdPolygon(%d points)", n);
    n = 3;
    startAngle = 0.0;
}

// ---- Pixel comparisons of the region borders

// marks[i] = 1 where pixel i of a differs from pixel i of b in its first
// Compared bytes, pixels Step bytes apart.
template <int Step, int Compared>
void MarkDifferences(const BYTE* a, const BYTE* b, BYTE* marks, int n)
{
    // a and b step Step bytes per pixel, while marks steps one byte per pixel.
    for (int i = 0; i < n; ++i, a += Step, b += Step) {
        bool differs = a[0] != b[0];
        if constexpr (Compared == 3)
            differs = differs || a[1] != b[1] || a[2] != b[2];
        marks[i] = differs;
    }
}

// By the surface's format; the alpha of a 32-bit pixel is not its colour.
void MarkDifferences(PixelFormat format, const BYTE* a, const BYTE* b, BYTE* marks, int n)
{
    // A format not listed here leaves marks as they were.
    switch (format) {
    case PixelFormat::Mono8:
        MarkDifferences<1, 1>(a, b, marks, n);
        break;
    case PixelFormat::Bgr24:
        MarkDifferences<3, 3>(a, b, marks, n);
        break;
    case PixelFormat::Bgra32:
        MarkDifferences<4, 3>(a, b, marks, n);
        break;
    }
}

// Calls paint(x0, x1, value) for each run of equal values in values[0..n).
template <class Paint>
void ForEachRun(const BYTE* values, int n, Paint&& paint)
{
    // A run ends where a value differs from the run's first value, or at n. Example: values 1 1 0
    // give paint(0, 2, 1), then paint(2, 3, 0). With n = 0, nothing is painted.
    int start = 0;
    for (int x = 1; x <= n; ++x)
        if (x == n || values[x] != values[start]) {
            paint(start, x, values[start]);
            start = x;
        }
}

}  // namespace

// ---------------------------------------------------------------------------
// Alpha blending

bool DoAlphaTransparentBlit(CDADC* dest, const CDADC* source, const CDADC* transparency, int x, int y,
                            ProgressValue* progress, int lo, int hi)
{
    if (!IsUsableCanvas(dest) || !IsUsableCanvas(source) || !IsUsableCanvas(transparency)) {
        gLogger.Log(1, "DoAlphaTransparentBlit with bad pointers\n");
        return false;
    }
    const int width = source->Width();
    const int height = source->Height();
    if (transparency->Width() != width || transparency->Height() != height) {
        gLogger.Log(1, "DoAlphaTransparentBlit size mismatch:\nsource=%d %d, trans = %d %d", width, height,
                    transparency->Width(), transparency->Height());
        return false;
    }
    // The source rows and columns that land inside the destination.
    const long long x0 = x;
    const long long y0 = y;
    // The clamps work in 64 bits so negation and subtraction cannot overflow, and right never
    // falls below left, so a source lying fully outside the destination gives an empty range.
    // Example: x = -10, source width 50, destination width 30 gives left 10, right 40.
    const int left = static_cast<int>(std::clamp<long long>(-x0, 0, width));
    const int right = static_cast<int>(std::clamp<long long>(dest->Width() - x0, left, width));
    const int top = static_cast<int>(std::clamp<long long>(-y0, 0, height));
    const int bottom = static_cast<int>(std::clamp<long long>(dest->Height() - y0, top, height));
    // alpha is indexed by source column; each row fills only left..right.
    std::vector<BYTE> alpha(static_cast<size_t>(width));
    for (int r = top; r < bottom; ++r) {
        if (bAbort)
            return false;
        const BYTE* t = transparency->Row(r);
        for (int i = left; i < right; ++i)
            alpha[i] = t[3 * i + 2];
        const BYTE* s = source->Row(r);
        // The clamped top..bottom keeps dy inside the destination.
        const int dy = static_cast<int>(y0 + r);
        BYTE* d = dest->Row(dy);
        ForVisibleSpans(dest, dy, static_cast<int>(x0 + left), static_cast<int>(x0 + right), [&](int a, int b) {
            // a is a destination column; i maps it back to the source column, where both the
            // pixels and the alpha are read.
            const long long i = a - x0;
            BlendRowThroughMask(d + 3LL * a, s + 3 * i, alpha.data() + i, b - a);
        });
        // The percentage uses the source height and so peaks at (height - 1) * 100 / height.
        SetPercent(progress, lo, hi, r * 100 / height);
    }
    // A stop raised during the last row's blend is still reported as false.
    return !bAbort;
}

bool DoAlphaTransparentBlitAtOrigin(CDADC* dest, const CDADC* source, const CDADC* transparency,
                                    ProgressValue* progress, int lo, int hi)
{
    return DoAlphaTransparentBlit(dest, source, transparency, 0, 0, progress, lo, hi);
}

// ---------------------------------------------------------------------------
// Soft masks

void DrawSoftTopBottom(CDADC* canvas, int percent, COLORREF top, COLORREF bottom, double softness)
{
    PaintSoftMask(canvas, top, bottom, [&](BYTE a, BYTE b) {
        return CSoftMask::TopBottom(canvas->GetSize(), percent, a, b, softness);
    });
}

void DrawSoftLeftRight(CDADC* canvas, int percent, COLORREF left, COLORREF right, double softness)
{
    PaintSoftMask(canvas, left, right, [&](BYTE a, BYTE b) {
        return CSoftMask::LeftRight(canvas->GetSize(), percent, a, b, softness);
    });
}

void DrawSoftRectangle(CDADC* canvas, const SIZE* shape, COLORREF inner, COLORREF outer, double softness)
{
    if (!shape)
        return;
    PaintSoftMask(canvas, inner, outer, [&](BYTE a, BYTE b) {
        return CSoftMask::Rectangle(canvas->GetSize(), *shape, a, b, softness);
    });
}

void DrawSoftEllipse(CDADC* canvas, const SIZE* shape, COLORREF inner, COLORREF outer, double softness)
{
    if (!shape)
        return;
    PaintSoftMask(canvas, inner, outer, [&](BYTE a, BYTE b) {
        return CSoftMask::Ellipse(canvas->GetSize(), *shape, a, b, softness);
    });
}

void DrawSoftPolygon(CDADC* canvas, const SIZE* shape, COLORREF inner, COLORREF outer, double softness,
                     int points, double startAngle)
{
    if (!shape)
        return;
    // The count is corrected once, before any mask is made, so every channel's mask gets the same
    // points and start angle.
    CheckStdPolygon(points, startAngle);
    PaintSoftMask(canvas, inner, outer, [&](BYTE a, BYTE b) {
        return CSoftMask::Polygon(canvas->GetSize(), *shape, a, b, softness, points, startAngle);
    });
}

std::vector<CVec> CreateStdPolygon(int n, double startAngle)
{
    CheckStdPolygon(n, startAngle);
    std::vector<CVec> corners;
    corners.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        // Corners are spaced evenly round a circle of diameter 1 about the origin. Example: n = 4
        // with angle 0 puts the first corner at (0.5, 0) and each next one kFullTurn / 4 further
        // round.
        const double a = i * kFullTurn / n + startAngle;
        corners.emplace_back(std::cos(a) / 2.0, std::sin(a) / 2.0, 0.0);
    }
    return corners;
}

// ---------------------------------------------------------------------------
// One-bit masks

CDC* Create1bppDC(CBitmap** previous, const SIZE* size)
{
    // A null size asks for a 0 x 0 bitmap.
    const int width = size ? size->cx : 0;
    const int height = size ? size->cy : 0;
    auto dc = std::make_unique<CDC>();
    // Early returns let the unique_ptrs free whatever was made, since nothing is selected yet.
    if (!dc->CreateCompatibleDC(nullptr)) {
        gLogger.Log(1, "CreateCompatibleDC in Create1bppDC failed\nSize is %d %d\n", width, height);
        return nullptr;
    }
    auto bitmap = std::make_unique<CBitmap>();
    if (!bitmap->CreateBitmap(width, height, 1, 1, nullptr)) {
        gLogger.Log(1, "Create1bppDC: Could not create monochrome\nbitmap of size %d %d\n", width, height);
        return nullptr;
    }
    // From here the DC's selection holds the bitmap; Delete1bppDC takes it back out and deletes
    // it.
    CBitmap* before = dc->SelectObject(bitmap.release());
    if (previous)
        *previous = before;
    return dc.release();
}

void Delete1bppDC(CDC* mask, CBitmap* previous)
{
    if (!mask)
        return;
    // Selecting previous back hands out the mono bitmap. With no previous, or if that selection
    // fails, the default bitmap is selected instead to get the mono one out.
    CBitmap* mono = previous ? mask->SelectObject(previous) : nullptr;
    if (!mono)
        mono = mask->SelectObject(gdi::DefaultBitmap());
    // Neither a stock bitmap nor previous itself is deleted.
    if (mono && !mono->IsStock() && mono != previous)
        delete mono;
    delete mask;
}

void SetMaskForRange(CDC* mask, unsigned low, unsigned high, const BYTE* field, const SIZE* size, int scale)
{
    if (!mask || !mask->GetSurface().IsValid()) {
        MsgBox("Bad pMask in SetMaskFor Range: %p", static_cast<void*>(mask));
        return;
    }
    if (!field) {
        MsgBox("Bad pFF in SetMaskFor Range: %p", static_cast<const void*>(field));
        return;
    }
    // An empty field or a scale below 1 leaves the mask as it was.
    if (!size || size->cx <= 0 || size->cy <= 0 || scale < 1)
        return;
    const DibSurface& surface = mask->GetSurface();
    const gdi::SolidPainter white(kWhiteColour, surface.format, false);
    const gdi::SolidPainter black(kBlackColour, surface.format, false);
    const ClipArea& clip = mask->GetClipArea();
    // Field columns and rows beyond these have no pixel on the mask.
    const int columns = static_cast<int>(std::min<long long>(size->cx, (surface.width + scale - 1LL) / scale));
    const int rows = static_cast<int>(std::min<long long>(size->cy, (surface.height + scale - 1LL) / scale));
    std::vector<BYTE> inRange(static_cast<size_t>(columns));
    for (int fy = 0; fy < rows; ++fy) {
        const BYTE* values = field + static_cast<size_t>(fy) * size->cx;
        for (int fx = 0; fx < columns; ++fx)
            inRange[fx] = low <= values[fx] && values[fx] <= high;
        const int top = fy * scale;
        // Each field row is repeated over scale mask rows, cut off at the mask's bottom.
        const int end = static_cast<int>(std::min<long long>(top + static_cast<long long>(scale), surface.height));
        for (int my = top; my < end; ++my) {
            BYTE* row = surface.Row(my);
            ForEachRun(inRange.data(), columns, [&](int x0, int x1, BYTE marked) {
                // Run ends are scaled to mask pixels and capped at the mask width.
                const int a = static_cast<int>(std::min<long long>(static_cast<long long>(x0) * scale, surface.width));
                const int b = static_cast<int>(std::min<long long>(static_cast<long long>(x1) * scale, surface.width));
                clip.ForEachSpan(my, a, b, [&](int p, int q) {
                    (marked ? black : white)(row + static_cast<size_t>(p) * surface.PixelBytes(), q - p);
                });
            });
        }
        // The stop is checked after each field row, so all of that row's scaled mask rows are
        // finished.
        if (bAbort)
            return;
    }
}

bool TransparentBlit(CDADC* dest, const CDADC* source, CDC* mask)
{
    if (!IsUsableCanvas(dest) || !dest->m_pDC) {
        gLogger.Log(1, "Bad pDest(%p) in TransparentBlit", static_cast<void*>(dest));
        return false;
    }
    if (!IsUsableCanvas(source) || !source->m_pDC) {
        gLogger.Log(1, "Bad pSource(%p) in TransparentBlit", static_cast<const void*>(source));
        return false;
    }
    if (!mask || !mask->GetSurface().IsValid()) {
        gLogger.Log(1, "Bad pMask(%p) in TransparentBlit", static_cast<void*>(mask));
        return false;
    }
    // Sizes have to match exactly, because both copy paths read the source at the destination's
    // own coordinates.
    if (dest->Width() != source->Width()) {
        gLogger.Log(1,
                    "x size mismatch (Dest=%d Source=%d) in TransparentBlit\nYou may be running out of memory. "
                    "Save the\nimage you want anc exit Varistel.",
                    dest->Width(), source->Width());
        return false;
    }
    if (dest->Height() != source->Height()) {
        gLogger.Log(1, "y size mismatch (Dest=%d Source=%d) in TransparentBlit\n", dest->Height(), source->Height());
        return false;
    }
    // Copying a canvas into itself changes nothing, whatever the mask; the
    // XOR passes would blacken it instead.
    if (dest == source)
        return true;
    CDC* dc = dest->m_pDC;
    // A white background and black text colour make the colour blit expand the monochrome mask's
    // white bits to white and its black bits to black.
    dc->SetBkColor(kWhiteColour);
    dc->SetTextColor(kBlackColour);
    // An 8-bit mono mask surface takes the direct memory copy instead of the three blits.
    if (mask->GetSurface().format == PixelFormat::Mono8)
        return CopyWhereMaskIsBlack(dest, source, mask->GetSurface());
    const int width = dest->Width();
    const int height = dest->Height();
    // The passes are destination XOR source, then AND mask, then XOR source. Where the mask is
    // white the two XORs cancel and the destination stays; where it is black the AND clears the
    // pixel to 0 and the second XOR leaves the source there.
    for (const auto& [from, rop] : {std::pair<CDC*, DWORD>{source->m_pDC, SRCINVERT}, {mask, SRCAND},
                                    {source->m_pDC, SRCINVERT}}) {
        // A stop between passes can leave the destination still XORed with the source.
        if (bAbort)
            return false;
        dc->BitBlt(0, 0, width, height, from, 0, 0, rop);
    }
    return true;
}

bool StretchTransparentBlit(CDC* dest, const POINT* destOrigin, const SIZE* destSize, CDC* source,
                            const POINT* sourceOrigin, const SIZE* sourceSize, CDC* mask)
{
    if (!dest || !destOrigin || !destSize || !source || !sourceOrigin || !sourceSize || !mask) {
        gLogger.Log(1, "StretchTransparentBlit: missing argument");
        return false;
    }
    // Same colour setup and three passes as TransparentBlit. The mask is read from its own origin
    // at the destination size, so it is not stretched.
    dest->SetBkColor(kWhiteColour);
    dest->SetTextColor(kBlackColour);
    const POINT& d = *destOrigin;
    const SIZE& ds = *destSize;
    const POINT& s = *sourceOrigin;
    const SIZE& ss = *sourceSize;
    dest->StretchBlt(d.x, d.y, ds.cx, ds.cy, source, s.x, s.y, ss.cx, ss.cy, SRCINVERT);
    dest->StretchBlt(d.x, d.y, ds.cx, ds.cy, mask, 0, 0, ds.cx, ds.cy, SRCAND);
    dest->StretchBlt(d.x, d.y, ds.cx, ds.cy, source, s.x, s.y, ss.cx, ss.cy, SRCINVERT);
    return true;
}

int LevelTableEntry(unsigned i, unsigned n, double centre, double low, double high)
{
    // An index at or past n gives 0.
    if (i >= n)
        return 0;
    // Two linear pieces split at k = n / 2, with centre first passed through KeepWithinRange.
    // Example: n = 4, centre 0.5, range 0..1 gives a = 0.25 and b = 0.75, so the entries are 63,
    // 126, 191 and 254.
    const double e = KeepWithinRange(centre, low, high);
    const unsigned k = n / 2;
    if (i < k) {
        const double a = e / k;
        return TruncToInt(TruncToInt(a * 255) + i * (e - a) * 255);
    }
    const double b = e * (1.0 / (n - k) + 1);
    return TruncToInt(TruncToInt(b * 255) + (i - k) * (1 - b) * 255);
}

// ---------------------------------------------------------------------------
// Borders

BYTE* TraceOutlineForRange(int low, int high, const BYTE* field, const SIZE* size)
{
    if (!field || !size) {
        gLogger.Log(1, "Bad pFF in TraceOutlineForRange");
        return nullptr;
    }
    // The outermost rows and columns are never written here, and neither is anything else when a
    // side is under 3.
    BYTE* outline = CreateBlankForceField(size);
    if (!outline)
        return nullptr;
    const int width = size->cx;
    const int height = size->cy;
    if (width < 3 || height < 3)
        return outline;
    // For the three rows about y: per column whether any of them is in
    // range, and whether all are; a pixel is on the outline when its 3 x 3
    // block holds both states.
    std::vector<BYTE> state(3 * static_cast<size_t>(width));
    std::vector<BYTE> any(static_cast<size_t>(width)), all(static_cast<size_t>(width));
    // Three rolling rows are indexed by y % 3; filling row y + 1 overwrites row y - 2, which is no
    // longer needed.
    auto stateRow = [&](int y) { return state.data() + static_cast<size_t>(y % 3) * width; };
    auto fillState = [&](int y) {
        const BYTE* values = field + static_cast<size_t>(y) * width;
        BYTE* s = stateRow(y);
        for (int x = 0; x < width; ++x)
            s[x] = low <= values[x] && values[x] <= high;
    };
    fillState(0);
    fillState(1);
    for (int y = 1; y + 1 < height; ++y) {
        fillState(y + 1);
        const BYTE* up = stateRow(y - 1);
        const BYTE* mid = stateRow(y);
        const BYTE* down = stateRow(y + 1);
        for (int x = 0; x < width; ++x) {
            any[x] = up[x] | mid[x] | down[x];
            all[x] = up[x] & mid[x] & down[x];
        }
        BYTE* out = outline + static_cast<size_t>(y) * width;
        // someIn != allIn means the 3 x 3 block mixes pixels inside and outside the range. An
        // inside pixel next to an outside one gets 255, and so does its outside neighbour, so the
        // outline is two pixels wide.
        for (int x = 1; x + 1 < width; ++x) {
            const int someIn = any[x - 1] | any[x] | any[x + 1];
            const int allIn = all[x - 1] & all[x] & all[x + 1];
            out[x] = someIn != allIn ? 255 : 0;
        }
        // After a stop the outline is returned as it stands, and the rows not yet reached keep
        // their blank values.
        if (bAbort)
            break;
    }
    return outline;
}

void DrawRegionBorders(CDC* dest, const SIZE* size, CDC* source, unsigned lo, unsigned hi, ProgressValue* progress)
{
    if (!dest || !size || !source) {
        gLogger.Log(1, "DrawRegionBorders: missing argument");
        return;
    }
    // The whole area starts black, and only border pixels are painted white over it.
    dest->FillSolidRect(0, 0, size->cx, size->cy, kBlackColour);
    const DibSurface& in = source->GetSurface();
    const DibSurface& out = dest->GetSurface();
    if (!in.IsValid() || !out.IsValid())
        return;
    // The work is limited to where the size, the source and the destination all have pixels.
    const int width = std::min({static_cast<int>(size->cx), in.width, out.width});
    const int height = std::min({static_cast<int>(size->cy), in.height, out.height});
    if (width <= 0 || height <= 0)
        return;
    const int from = static_cast<int>(lo);
    const int to = static_cast<int>(hi);
    // Progress runs from lo to the midpoint during the vertical comparison, then on to hi during
    // the horizontal one.
    const int mid = from + (to - from) / 2;
    const gdi::SolidPainter white(kWhiteColour, out.format, false);
    const ClipArea& clip = dest->GetClipArea();
    std::vector<BYTE> marks(static_cast<size_t>(width), 0);
    auto paintMarks = [&](int y) {
        BYTE* row = out.Row(y);
        ForEachRun(marks.data(), width, [&](int a, int b, BYTE marked) {
            if (marked)
                clip.ForEachSpan(y, a, b, [&](int p, int q) { white(row + static_cast<size_t>(p) * out.PixelBytes(), q - p); });
        });
    };
    // step is one source pixel in bytes, so row + step is the right-hand neighbour of row.
    const int step = in.PixelBytes();
    // Against the pixel above; the first row is never marked.
    for (int y = 1; y < height; ++y) {
        // Each pass only paints marked pixels white and never clears any, so a pixel ends up white
        // if either pass marks it.
        MarkDifferences(in.format, in.Row(y), in.Row(y - 1), marks.data(), width);
        paintMarks(y);
        SetPercent(progress, from, mid, y * 100 / height);
        if (bAbort)
            break;
    }
    // Against the pixel to the left; the first column is never marked.
    marks[0] = 0;
    for (int y = 0; y < height; ++y) {
        const BYTE* row = in.Row(y);
        MarkDifferences(in.format, row + step, row, marks.data() + 1, width - 1);
        paintMarks(y);
        SetPercent(progress, mid, to, y * 100 / height);
        if (bAbort)
            break;
    }
}
