// The device context's state, pixels, lines and shapes. Shapes are scan
// converted into runs (Raster.h), and the runs are painted here, cut to the
// clip, with tight loops on the row memory.
#include "platform/gdi/DC.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/gdi/PolygonScan.h"

namespace {

using gdi::Int64;

gdi::PointD ToReal(POINT p) { return {static_cast<double>(p.x), static_cast<double>(p.y)}; }

// Paints runs of one colour on a surface, cut to a clip.
class ClippedPainter {
public:
    // Holds references to the surface and the clip, so it must not outlive them. The SolidPainter
    // is built once for the colour and the format.
    ClippedPainter(const DibSurface& surface, const ClipArea& clip, COLORREF colour, bool merge)
        : m_Surface(surface), m_Clip(clip), m_Paint(colour, surface.format, merge), m_PixelBytes(surface.PixelBytes())
    {
    }

    // The run x0 <= x < x1 of row y (within the clip's bounds).
    void operator()(Int64 y, Int64 x0, Int64 x1) const
    {
        // Coordinates are narrowed to int; callers pass runs already inside the clip's bounds.
        const int row = static_cast<int>(y);
        BYTE* memory = m_Surface.Row(row);
        m_Clip.ForEachSpan(row, static_cast<int>(x0), static_cast<int>(x1),
                           [&](int a, int b) { m_Paint(memory + m_PixelBytes * a, b - a); });
    }

private:
    const DibSurface& m_Surface;
    const ClipArea& m_Clip;
    gdi::SolidPainter m_Paint;
    long m_PixelBytes;
};

}  // namespace

CDC::CDC() { Reset(); }

// Releasing clears the bitmap's back pointer so it no longer names this context.
CDC::~CDC() { ReleaseBitmap(); }

// The surface is borrowed rather than selected, so no bitmap is held. Reset then drops the
// objects, the saved states and the clip.
void CDC::AttachSurface(const DibSurface& surface)
{
    ReleaseBitmap();
    m_bMemoryDC = false;
    m_Surface = surface;
    Reset();
}

// Stock black pen, white brush and system font; the clip covers the whole surface, or is empty
// when the surface is invalid. Saved states are discarded.
void CDC::Reset()
{
    m_State = State{};
    m_State.pPen = static_cast<CPen*>(GetStockObject(BLACK_PEN));
    m_State.pen = m_State.pPen->GetData();
    m_State.pBrush = static_cast<CBrush*>(GetStockObject(WHITE_BRUSH));
    m_State.brush = m_State.pBrush->GetData();
    m_State.pFont = static_cast<CFont*>(GetStockObject(SYSTEM_FONT));
    m_State.font = m_State.pFont->GetData();
    const int width = m_Surface.IsValid() ? m_Surface.width : 0;
    const int height = m_Surface.IsValid() ? m_Surface.height : 0;
    m_State.clip.SetRect(RECT(0, 0, width, height), width, height);
    m_Saved.clear();
}

// ---------------------------------------------------------------------------
// Memory contexts

bool CDC::CreateCompatibleDC(const CDC*)
{
    // The argument is not used; the context starts on the default bitmap's surface.
    ReleaseBitmap();
    m_bMemoryDC = true;
    m_pBitmap = gdi::DefaultBitmap();
    m_Surface = m_pBitmap->GetSurface();
    Reset();
    return true;
}

bool CDC::DeleteDC()
{
    // Reports whether there was a memory context or surface memory to give up.
    const bool had = m_bMemoryDC || m_Surface.bits;
    ReleaseBitmap();
    m_bMemoryDC = false;
    m_Surface = DibSurface{};
    Reset();
    return had;
}

// Stock bitmaps keep no record of their context; any other bitmap gets its back pointer cleared so
// another context can select it.
void CDC::ReleaseBitmap()
{
    if (m_pBitmap && !m_pBitmap->IsStock())
        m_pBitmap->m_pSelectedIn = nullptr;
    m_pBitmap = nullptr;
}

// Acts only when the given bitmap is the selected one; the context falls back to the default
// bitmap and refits its clips.
void CDC::ForgetBitmap(CBitmap* bitmap)
{
    if (m_pBitmap != bitmap)
        return;
    ReleaseBitmap();
    m_pBitmap = gdi::DefaultBitmap();
    ChangeSurface(m_pBitmap->GetSurface());
}

// Every state, current and saved, is refitted. One with an explicit clip is intersected with the
// new surface, so a 500-wide clip on a 200-wide surface becomes 0..200; any other is reset to the
// whole surface.
void CDC::ChangeSurface(const DibSurface& surface)
{
    m_Surface = surface;
    const int width = m_Surface.IsValid() ? m_Surface.width : 0;
    const int height = m_Surface.IsValid() ? m_Surface.height : 0;
    auto fit = [&](State& state) {
        if (state.clipped)
            state.clip.IntersectRect(RECT(0, 0, width, height));
        else
            state.clip.SetRect(RECT(0, 0, width, height), width, height);
    };
    fit(m_State);
    for (State& state : m_Saved)
        fit(state);
}

CBitmap* CDC::SelectObject(CBitmap* bitmap)
{
    // Only memory contexts take bitmaps.
    if (!m_bMemoryDC || !bitmap || !bitmap->IsCreated())
        return nullptr;
    // A non-stock bitmap already selected into another context is refused.
    if (!bitmap->IsStock() && bitmap->m_pSelectedIn && bitmap->m_pSelectedIn != this)
        return nullptr;
    CBitmap* previous = m_pBitmap;
    // Reselecting the current bitmap returns it without releasing and rebinding.
    if (previous == bitmap)
        return previous;
    // The old bitmap is released before the new one records this context, and the surface changes
    // last so the clips fit the new size.
    ReleaseBitmap();
    m_pBitmap = bitmap;
    if (!bitmap->IsStock())
        bitmap->m_pSelectedIn = this;
    ChangeSurface(bitmap->GetSurface());
    return previous;
}

// ---------------------------------------------------------------------------
// Objects and state

namespace {

// Copies the object's settings into the state's slot and hands back the
// object selected before; nothing for an object never made.
template <class Object, class Data>
Object* Select(Object* object, Data& data, Object*& selected)
{
    // The object's settings are copied into the state's slot, and the previous object comes back
    // through the exchange.
    if (!object || !object->IsCreated())
        return nullptr;
    data = object->GetData();
    return std::exchange(selected, object);
}

}  // namespace

CPen* CDC::SelectObject(CPen* pen) { return Select(pen, m_State.pen, m_State.pPen); }

CBrush* CDC::SelectObject(CBrush* brush) { return Select(brush, m_State.brush, m_State.pBrush); }

CFont* CDC::SelectObject(CFont* font) { return Select(font, m_State.font, m_State.pFont); }

int CDC::SelectObject(CRgn* region) { return SelectClipRgn(region); }

CGdiObject* CDC::SelectObject(CGdiObject* object)
{
    if (!object)
        return nullptr;
    switch (object->GetKind()) {
    case CGdiObject::Kind::Pen:
        return SelectObject(static_cast<CPen*>(object));
    case CGdiObject::Kind::Brush:
        return SelectObject(static_cast<CBrush*>(object));
    case CGdiObject::Kind::Font:
        return SelectObject(static_cast<CFont*>(object));
    case CGdiObject::Kind::Bitmap:
        return SelectObject(static_cast<CBitmap*>(object));
    case CGdiObject::Kind::Region:
        // A region reached through the generic path returns null, not SelectClipRgn's type.
        SelectClipRgn(static_cast<CRgn*>(object));
        return nullptr;
    default:
        return nullptr;
    }
}

// Goes through the generic overload, so the stock object's kind picks the overload.
CGdiObject* CDC::SelectStockObject(int index) { return SelectObject(GetStockObject(index)); }

int CDC::SaveDC()
{
    // Returns the new depth, which is 1 for the first save.
    m_Saved.push_back(m_State);
    return static_cast<int>(m_Saved.size());
}

bool CDC::RestoreDC(int saved)
{
    // A negative value counts back from the top: with 3 saved, -1 gives depth 3, which restores
    // m_Saved[2] and leaves 2 saved. A positive value restores that save and drops it along with
    // every later one.
    const int depth = saved < 0 ? static_cast<int>(m_Saved.size()) + 1 + saved : saved;
    if (depth < 1 || depth > static_cast<int>(m_Saved.size()))
        return false;
    m_State = m_Saved[static_cast<size_t>(depth - 1)];
    m_Saved.resize(static_cast<size_t>(depth - 1));
    return true;
}

int CDC::SetROP2(int mode)
{
    // Only copy and merge modes are accepted; any other returns 0 and leaves the mode unchanged.
    if (mode != R2_COPYPEN && mode != R2_MERGEPEN)
        return 0;
    return std::exchange(m_State.rop2, mode);
}

int CDC::SetPolyFillMode(int mode)
{
    if (mode != ALTERNATE && mode != WINDING)
        return 0;
    return std::exchange(m_State.polyFillMode, mode);
}

// Stored without any check.
int CDC::SetStretchBltMode(int mode) { return std::exchange(m_State.stretchMode, mode); }

// The top byte is dropped, so only the three colour bytes are kept.
COLORREF CDC::SetTextColor(COLORREF colour) { return std::exchange(m_State.textColour, colour & 0xFFFFFF); }

COLORREF CDC::SetBkColor(COLORREF colour) { return std::exchange(m_State.backColour, colour & 0xFFFFFF); }

int CDC::SetBkMode(int mode)
{
    if (mode != TRANSPARENT && mode != OPAQUE)
        return 0;
    return std::exchange(m_State.backMode, mode);
}

UINT CDC::SetTextAlign(UINT flags) { return std::exchange(m_State.textAlign, flags); }

// ---------------------------------------------------------------------------
// Clipping

int CDC::SelectClipRgn(const CRgn* region)
{
    const int width = m_Surface.IsValid() ? m_Surface.width : 0;
    const int height = m_Surface.IsValid() ? m_Surface.height : 0;
    // A null region resets the clip to the whole surface, and clipped is cleared so ChangeSurface
    // later resets the clip rather than intersecting it.
    if (!region) {
        m_State.clip.SetRect(RECT(0, 0, width, height), width, height);
        m_State.clipped = false;
        return m_State.clip.GetType();
    }
    if (!region->IsCreated())
        return RGN_ERROR;
    // Only the rows the region can reach are scanned: a small region on a
    // tall canvas costs its own size, not the canvas's.
    const gdi::Window bounds = gdi::RegionBounds(*region->GetShape());
    // The window is the region's bounds cut to the surface; an empty result becomes a default
    // Window, so nothing is scanned.
    gdi::Window window{std::max<Int64>(bounds.left, 0), std::max<Int64>(bounds.top, 0),
                       std::min<Int64>(bounds.right, width), std::min<Int64>(bounds.bottom, height)};
    if (window.IsEmpty())
        window = gdi::Window{};
    const gdi::SpanTable table = gdi::ScanRegion(*region->GetShape(), window);
    m_State.clip.SetTable(table, width, height);
    m_State.clipped = true;
    return m_State.clip.GetType();
}

int CDC::IntersectClipRect(int left, int top, int right, int bottom)
{
    m_State.clip.IntersectRect(RECT(left, top, right, bottom));
    // Marks the state as clipped, so a later surface change intersects this clip instead of
    // replacing it.
    m_State.clipped = true;
    return m_State.clip.GetType();
}

int CDC::IntersectClipRect(const RECT* rect)
{
    return rect ? IntersectClipRect(rect->left, rect->top, rect->right, rect->bottom) : RGN_ERROR;
}

int CDC::GetClipBox(RECT* rect) const
{
    if (rect)
        *rect = m_State.clip.GetBounds();
    return m_State.clip.GetType();
}

// An invalid surface gives an empty window whatever the bounds hold.
gdi::Window CDC::ClipWindow() const
{
    const RECT& b = m_State.clip.GetBounds();
    if (!m_Surface.IsValid())
        return gdi::Window{};
    return gdi::Window{b.left, b.top, b.right, b.bottom};
}

// ---------------------------------------------------------------------------
// Painting runs

void CDC::PaintSpans(const gdi::SpanList& spans, COLORREF colour, bool merge)
{
    if (!m_Surface.IsValid())
        return;
    const ClippedPainter paint(m_Surface, m_State.clip, colour, merge);
    for (const gdi::RowSpan& s : spans)
        paint(s.y, s.x0, s.x1);
}

namespace {

// True when rows never go back and each run on a row starts strictly past the previous run's end;
// touching runs count as not apart. An empty list counts as sorted, which guards MergeSpans' read
// of front().
bool SortedAndApart(const gdi::SpanList& spans)
{
    for (size_t i = 1; i < spans.size(); ++i)
        if (spans[i].y < spans[i - 1].y || (spans[i].y == spans[i - 1].y && spans[i].x0 <= spans[i - 1].x1))
            return false;
    return true;
}

}  // namespace

// The spans with the overlapping runs of each row joined, so that fewer
// pixels are painted twice: a row keeps one run that grows while the runs
// coming in overlap or touch it; a run apart from it is kept as it is.
void gdi::MergeSpans(SpanList& spans)
{
    if (SortedAndApart(spans))
        return;
    // The row range sets the size of the per-row table, so spans on rows far apart make it large.
    Int64 top = spans.front().y, bottom = top;
    for (const gdi::RowSpan& s : spans) {
        top = std::min(top, s.y);
        bottom = std::max(bottom, s.y);
    }
    struct Run {
        Int64 x0 = 0;
        Int64 x1 = 0;  // x0 == x1: none yet
    };
    // thread_local keeps the buffer's capacity between calls without sharing it across threads.
    thread_local std::vector<Run> rows;
    rows.assign(static_cast<size_t>(bottom - top) + 1, Run{});
    size_t apart = 0;  // runs kept as they are, moved to the front
    for (const gdi::RowSpan& s : spans) {
        Run& run = rows[static_cast<size_t>(s.y - top)];
        // Example: on one row, [0,5) starts the run, [3,8) grows it to [0,8), and [10,12) lies
        // apart and moves to the front. A run kept apart is not checked again, so it can still
        // overlap a run that grows later.
        if (run.x0 == run.x1)
            run = Run{s.x0, s.x1};
        else if (s.x0 <= run.x1 && s.x1 >= run.x0)
            run = Run{std::min(run.x0, s.x0), std::max(run.x1, s.x1)};
        else
            spans[apart++] = s;
    }
    // Each write went to an index no later than the span being read, so compacting in place loses
    // nothing. The merged runs then follow in row order.
    spans.resize(apart);
    for (size_t r = 0; r < rows.size(); ++r)
        if (rows[r].x0 != rows[r].x1)
            spans.push_back({top + static_cast<Int64>(r), rows[r].x0, rows[r].x1});
}

// A null pen or an empty window draws nothing. m_Scratch is a member buffer cleared on each call
// and used up by PaintSpans before the next scan.
template <class Scan>
void CDC::DrawWithPen(Scan&& scan)
{
    const gdi::Window window = ClipWindow();
    if (m_State.pen.IsNull() || window.IsEmpty())
        return;
    m_Scratch.clear();
    scan(window, m_Scratch);
    // The pieces of a wide line (a capsule per segment) overlap. Copying
    // or merging one colour gives the same pixel however often it is
    // painted, so each pixel is painted once.
    gdi::MergeSpans(m_Scratch);
    // R2_MERGEPEN makes the painter merge the colour into the pixels rather than copy it.
    PaintSpans(m_Scratch, m_State.pen.colour, m_State.rop2 == R2_MERGEPEN);
}

// A hollow brush or an empty window paints nothing. This uses the same m_Scratch buffer as
// DrawWithPen.
template <class Scan>
void CDC::FillWithBrush(Scan&& scan)
{
    const gdi::Window window = ClipWindow();
    if (m_State.brush.hollow || window.IsEmpty())
        return;
    m_Scratch.clear();
    scan(window, m_Scratch);
    PaintSpans(m_Scratch, m_State.brush.colour, m_State.rop2 == R2_MERGEPEN);
}

// ---------------------------------------------------------------------------
// Pixels and rectangles

COLORREF CDC::GetPixel(int x, int y) const
{
    // CLR_INVALID for a point outside the surface or the clip.
    if (!m_Surface.IsValid() || !m_Surface.Contains(x, y) || !m_State.clip.Contains(x, y))
        return CLR_INVALID;
    return gdi::LoadColour(m_Surface.At(x, y), m_Surface.format);
}

COLORREF CDC::SetPixel(int x, int y, COLORREF colour)
{
    if (!m_Surface.IsValid() || !m_Surface.Contains(x, y) || !m_State.clip.Contains(x, y))
        return CLR_INVALID;
    BYTE* p = m_Surface.At(x, y);
    gdi::StoreColour(p, m_Surface.format, colour);
    // Returns the colour read back from the pixel after storing, as the format holds it.
    return gdi::LoadColour(p, m_Surface.format);
}

bool CDC::SetPixelV(int x, int y, COLORREF colour) { return SetPixel(x, y, colour) != CLR_INVALID; }

// Corners are Int64 so that x + width cannot overflow. The block is cut to the clip bounds and
// then to the clip's spans, and is copied whatever rop2 is.
void CDC::FillBlock(Int64 left, Int64 top, Int64 right, Int64 bottom, COLORREF colour)
{
    if (!m_Surface.IsValid())
        return;
    const RECT& clip = m_State.clip.GetBounds();
    const int x0 = static_cast<int>(std::max<Int64>(left, clip.left));
    const int x1 = static_cast<int>(std::min<Int64>(right, clip.right));
    const int y0 = static_cast<int>(std::max<Int64>(top, clip.top));
    const int y1 = static_cast<int>(std::min<Int64>(bottom, clip.bottom));
    if (x0 >= x1 || y0 >= y1)
        return;
    const gdi::SolidPainter paint(colour, m_Surface.format, false);
    const long pixelBytes = m_Surface.PixelBytes();
    for (int y = y0; y < y1; ++y) {
        BYTE* row = m_Surface.Row(y);
        m_State.clip.ForEachSpan(y, x0, x1, [&](int a, int b) { paint(row + pixelBytes * a, b - a); });
    }
}

void CDC::FillSolidRect(int x, int y, int width, int height, COLORREF colour)
{
    // As a side effect the background colour stays set to this colour.
    SetBkColor(colour);
    FillBlock(x, y, static_cast<Int64>(x) + width, static_cast<Int64>(y) + height, colour);
}

void CDC::FillSolidRect(const RECT& rect, COLORREF colour)
{
    SetBkColor(colour);
    FillBlock(rect.left, rect.top, rect.right, rect.bottom, colour);
}

void CDC::FillRect(const RECT* rect, CBrush* brush)
{
    // A null, unmade or hollow brush does nothing.
    if (!rect || !brush || !brush->IsCreated() || brush->GetData().hollow)
        return;
    FillBlock(rect->left, rect->top, rect->right, rect->bottom, brush->GetData().colour);
}

void CDC::FillSpans(const gdi::SpanList& spans, COLORREF colour)
{
    const gdi::Window window = ClipWindow();
    if (window.IsEmpty())
        return;
    m_Scratch.clear();
    // Each span is passed through AddSpan against the clip window, and the result is painted with
    // the current rop2.
    for (const gdi::RowSpan& s : spans)
        gdi::AddSpan(m_Scratch, window, s.y, s.x0, s.x1);
    PaintSpans(m_Scratch, colour, m_State.rop2 == R2_MERGEPEN);
}

// ---------------------------------------------------------------------------
// Lines and curves

POINT CDC::MoveTo(int x, int y) { return std::exchange(m_State.position, POINT(x, y)); }

bool CDC::LineTo(int x, int y)
{
    const POINT ends[2] = {m_State.position, POINT(x, y)};
    StrokePolyline(ends, 2, false);
    // The position moves to the end point even when nothing is drawn.
    m_State.position = ends[1];
    return true;
}

void CDC::StrokePolyline(const POINT* points, int count, bool closed)
{
    if (count < 2)
        return;
    // A closed outline adds the segment from the last point back to the first through the modulo.
    const int segments = closed ? count : count - 1;
    const gdi::PenData& pen = m_State.pen;
    DrawWithPen([&](const gdi::Window& window, gdi::SpanList& out) {
        for (int i = 0; i < segments; ++i) {
            const POINT a = points[i];
            const POINT b = points[(i + 1) % count];
            // A cosmetic pen is scanned even for a zero-length segment; a wide pen skips such
            // segments, since they give no capsule.
            if (pen.IsCosmetic())
                gdi::ScanCosmeticLine(a, b, window, out);
            else if (a != b)
                gdi::ScanCapsule(ToReal(a), ToReal(b), pen.width / 2.0, window, out);
        }
    });
}

void CDC::StrokeRealPolyline(const std::vector<gdi::PointD>& points)
{
    const double halfWidth = m_State.pen.width / 2.0;
    DrawWithPen([&](const gdi::Window& window, gdi::SpanList& out) {
        // Repeated points are skipped, so no zero-length capsule is scanned.
        for (size_t i = 0; i + 1 < points.size(); ++i)
            if (points[i].x != points[i + 1].x || points[i].y != points[i + 1].y)
                gdi::ScanCapsule(points[i], points[i + 1], halfWidth, window, out);
    });
}

bool CDC::Polyline(const POINT* points, int count)
{
    if (!points || count < 2)
        return false;
    StrokePolyline(points, count, false);
    return true;
}

bool CDC::PolyBezier(const POINT* points, int count)
{
    // count must be 1 + 3k with k at least 1: 4, 7, 10 and so on.
    if (!points || count < 4 || (count - 1) % 3 != 0)
        return false;
    // A null pen succeeds without flattening the curve.
    if (m_State.pen.IsNull())
        return true;
    std::vector<gdi::PointD> curve;
    gdi::FlattenBeziers(points, count, curve);
    if (!m_State.pen.IsCosmetic()) {
        StrokeRealPolyline(curve);
        return true;
    }
    std::vector<POINT> pixels;
    pixels.reserve(curve.size());
    for (const gdi::PointD& p : curve) {
        // Rounds to the nearest pixel with floor(p + 0.5): 2.5 gives 3 and -2.5 gives -2. Repeated
        // neighbours are dropped; if everything collapses to one point, StrokePolyline draws
        // nothing.
        const POINT q(static_cast<LONG>(std::floor(p.x + 0.5)), static_cast<LONG>(std::floor(p.y + 0.5)));
        if (pixels.empty() || pixels.back() != q)
            pixels.push_back(q);
    }
    StrokePolyline(pixels.data(), static_cast<int>(pixels.size()), false);
    return true;
}

bool CDC::Arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd)
{
    const RECT box = gdi::NormalizedRect(RECT(left, top, right, bottom));
    DrawWithPen([&](const gdi::Window& window, gdi::SpanList& out) {
        // The arc is scanned with the pen's width, while DrawWithPen still handles the null pen
        // and the merging.
        gdi::ScanArc(box, POINT(xStart, yStart), POINT(xEnd, yEnd), m_State.pen.width, window, out);
    });
    return true;
}

bool CDC::Arc(const RECT* box, POINT start, POINT end)
{
    return box && Arc(box->left, box->top, box->right, box->bottom, start.x, start.y, end.x, end.y);
}

// ---------------------------------------------------------------------------
// Shapes

bool CDC::Polygon(const POINT* points, int count)
{
    if (!points || count < 2)
        return false;
    // Rows are painted as they are found: the fill runs alongside the scan.
    const gdi::Window window = ClipWindow();
    // The fill is painted row by row through ClippedPainter while the scan runs, with no span
    // list; polyFillMode chooses the even-odd or winding rule. The outline is drawn afterwards,
    // including its closing segment.
    if (!m_State.brush.hollow && !window.IsEmpty()) {
        const ClippedPainter paint(m_Surface, m_State.clip, m_State.brush.colour, m_State.rop2 == R2_MERGEPEN);
        gdi::ScanPolygonRows(points, count, m_State.polyFillMode, window, paint);
    }
    StrokePolyline(points, count, true);
    return true;
}

void CDC::DrawBoxShape(const gdi::BoxShape& shape)
{
    if (shape.IsEmpty())
        return;
    // The fill comes first so the outline is painted over it. A cosmetic pen traces the boundary;
    // any other pen scans a ring of its width.
    FillWithBrush([&](const gdi::Window& window, gdi::SpanList& out) { gdi::ScanBoxFill(shape, window, out); });
    DrawWithPen([&](const gdi::Window& window, gdi::SpanList& out) {
        if (m_State.pen.IsCosmetic())
            gdi::ScanBoxBoundary(shape, window, out);
        else
            gdi::ScanBoxRing(shape, m_State.pen.width, window, out);
    });
}

bool CDC::Rectangle(int left, int top, int right, int bottom)
{
    // Corner sizes of 0 give square corners; RoundRect passes its width and height here as the
    // corner size.
    DrawBoxShape(gdi::MakeBoxShape(gdi::NormalizedRect(RECT(left, top, right, bottom)), 0, 0));
    return true;
}

bool CDC::Rectangle(const RECT* rect) { return rect && Rectangle(rect->left, rect->top, rect->right, rect->bottom); }

bool CDC::Ellipse(int left, int top, int right, int bottom)
{
    DrawBoxShape(gdi::MakeEllipseShape(gdi::NormalizedRect(RECT(left, top, right, bottom))));
    return true;
}

bool CDC::Ellipse(const RECT* rect) { return rect && Ellipse(rect->left, rect->top, rect->right, rect->bottom); }

bool CDC::RoundRect(int left, int top, int right, int bottom, int width, int height)
{
    DrawBoxShape(gdi::MakeBoxShape(gdi::NormalizedRect(RECT(left, top, right, bottom)), width, height));
    return true;
}

bool CDC::RoundRect(const RECT* rect, POINT corner)
{
    return rect && RoundRect(rect->left, rect->top, rect->right, rect->bottom, corner.x, corner.y);
}
