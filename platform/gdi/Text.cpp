// Text output (fonts and glyphs: TextEngine.h).
//
// Placement: the text's cell runs along its baseline from pen 0 to its
// width, ascent above and descent below. The alignment picks the reference
// point on it: left, centre (width / 2, truncated) or right, and top,
// baseline or bottom of the cell. The escapement turns the cell about the
// reference point, counter-clockwise on the screen. Each glyph's origin is
// rounded to the nearest pixel; an opaque background fills the pixels
// whose centres lie in the (turned) cell.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/gdi/DC.h"
#include "platform/gdi/TextEngine.h"

namespace {

using gdi::Int64;

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

// Far beyond any canvas; keeps positions of huge texts in range.
constexpr double kFar = 4.0e15;

Int64 Nearest(double v) { return static_cast<Int64>(std::floor(std::clamp(v, -kFar, kFar) + 0.5)); }

// Unit vectors along the baseline and down the cell, turned by the
// escapement (tenths of a degree); exact for quarter turns.
void Axes(LONG escapement, double& ux, double& uy, double& vx, double& vy)
{
    const int tenths = static_cast<int>(((static_cast<Int64>(escapement) % 3600) + 3600) % 3600);
    double c = 1, s = 0;
    if (tenths == 900) {
        c = 0, s = 1;
    } else if (tenths == 1800) {
        c = -1, s = 0;
    } else if (tenths == 2700) {
        c = 0, s = -1;
    } else if (tenths != 0) {
        const double angle = tenths * 3.14159265358979323846 / 1800;
        c = std::cos(angle);
        s = std::sin(angle);
    }
    // Counter-clockwise on a screen whose y runs down.
    ux = c, uy = -s;
    vx = s, vy = c;
}

// Where a laid-out text goes: the start of its baseline and its turned
// axes, from the reference point (x, y) and the alignment.
struct Placement {
    double ox, oy, ux, uy, vx, vy;

    Placement(const gdi::TextLayout& layout, UINT align, LONG escapement, int x, int y)
    {
        Int64 alignX = 0;
        if ((align & TA_CENTER) == TA_CENTER)
            alignX = layout.width / 2;
        else if (align & TA_RIGHT)
            alignX = layout.width;
        int alignY = layout.ascent;
        if ((align & TA_BASELINE) == TA_BASELINE)
            alignY = 0;
        else if (align & TA_BOTTOM)
            alignY = -layout.descent;
        Axes(escapement, ux, uy, vx, vy);
        ox = x - ux * static_cast<double>(alignX) + vx * alignY;
        oy = y - uy * static_cast<double>(alignX) + vy * alignY;
    }

    // The point of the text at pen p along the baseline, depth d below it.
    gdi::PointD At(double p, double d) const { return gdi::PointD{ox + ux * p + vx * d, oy + uy * p + vy * d}; }
};

// Each glyph's runs from its origin rounded to the nearest pixel.
void AddGlyphRuns(const gdi::TextLayout& layout, const Placement& place, const gdi::Window& window,
                  gdi::SpanList& out)
{
    for (const gdi::TextLayout::Placed& glyph : layout.glyphs) {
        const gdi::PointD origin = place.At(static_cast<double>(glyph.pen), 0);
        const Int64 gx = Nearest(origin.x), gy = Nearest(origin.y);
        for (const gdi::GlyphRun& run : *glyph.runs)
            gdi::AddSpan(out, window, gy + run.dy, gx + run.dx0, gx + run.dx1);
    }
}

// Kept per thread: a text printed letter by letter allocates nothing.
gdi::TextLayout& ThreadLayout()
{
    thread_local gdi::TextLayout layout;
    return layout;
}

}  // namespace

void gdi::ScanTextGlyphs(const LOGFONT& font, UINT align, int x, int y, const char* text, int count,
                         const Window& window, SpanList& out)
{
    if (!text || count <= 0 || window.IsEmpty())
        return;
    gdi::TextLayout& layout = ThreadLayout();
    gdi::LayoutText(font, text, count, true, layout);
    AddGlyphRuns(layout, Placement(layout, align, font.lfEscapement, x, y), window, out);
}

bool CDC::TextOut(int x, int y, const char* text, int count)
{
    if (!text || count < 0)
        return false;
    if (count > 0)
        PaintText(x, y, text, count);
    return true;
}

bool CDC::TextOut(int x, int y, const std::string& text)
{
    return TextOut(x, y, text.data(), static_cast<int>(std::min<size_t>(text.size(), kIntMax)));
}

SIZE CDC::GetTextExtent(const char* text, int count) const
{
    gdi::TextLayout layout;
    gdi::LayoutText(m_State.font, text, count, false, layout);
    return SIZE(static_cast<LONG>(std::min<Int64>(layout.width, kIntMax)), layout.ascent + layout.descent);
}

SIZE CDC::GetTextExtent(const std::string& text) const
{
    return GetTextExtent(text.data(), static_cast<int>(std::min<size_t>(text.size(), kIntMax)));
}

void CDC::PaintText(int x, int y, const char* text, int count)
{
    const gdi::Window window = ClipWindow();
    if (!m_Surface.IsValid() || window.IsEmpty())
        return;
    gdi::TextLayout& layout = ThreadLayout();
    gdi::LayoutText(m_State.font, text, count, true, layout);
    const Placement place(layout, m_State.textAlign, m_State.font.lfEscapement, x, y);
    auto at = [&](double p, double d) { return place.At(p, d); };

    if (m_State.backMode == OPAQUE) {
        const double w = static_cast<double>(layout.width);
        const gdi::PointD cell[4] = {at(0, -layout.ascent), at(w, -layout.ascent), at(w, layout.descent),
                                     at(0, layout.descent)};
        POINT corners[4];
        for (int i = 0; i < 4; ++i) {
            const Int64 cx = std::clamp<Int64>(Nearest(cell[i].x), kIntMin, kIntMax);
            const Int64 cy = std::clamp<Int64>(Nearest(cell[i].y), kIntMin, kIntMax);
            corners[i] = POINT(static_cast<LONG>(cx), static_cast<LONG>(cy));
        }
        m_Scratch.clear();
        gdi::ScanPolygon(corners, 4, ALTERNATE, window, m_Scratch);
        PaintSpans(m_Scratch, m_State.backColour, false);
    }

    m_Scratch.clear();
    AddGlyphRuns(layout, place, window, m_Scratch);
    PaintSpans(m_Scratch, m_State.textColour, false);
}
