/*
 * Reduces the picture to a palette and optionally outlines the colour areas. Each input pixel is
 * replaced by the nearest of the first count palette colours into a pooled input-sized canvas;
 * when the contour width is positive, a field marks every pixel whose colour differs from the
 * pixel above or to its left. The reduced canvas is then enlarged onto the filter in s-by-s
 * blocks, and DrawOutlines stamps contour discs on top, so edges must be marked before the canvas
 * is released and outlines drawn after the blocks. Progress bands are 0-40 reduce, 40-80 edges,
 * 80-90 copy, 90-100 outlines.
 */
#include "effects/ColReduct.h"

#include <cstring>
#include <memory>
#include <vector>

#include "engine/ApplyStart.h"
#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "engine/Pooled.h"
#include "engine/helpers/ColorVariation.h"
#include "engine/helpers/ForceField.h"
#include "engine/helpers/NearestColorCache.h"
#include "engine/helpers/PixelBlocks.h"
#include "imaging/DADC.h"
#include "imaging/HsvColor.h"
#include "imaging/Logger.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"
#include "platform/gdi/DC.h"

namespace {

const CFilterRegistrar<CColReduct> gRegistrar;

// Only the first m_iNumColors entries are used, so the order decides which colours a smaller count
// keeps.
constexpr COLORREF kDefaultColors[CColReduct::kPaletteSize] = {
    RGB(255, 255, 255), RGB(0, 0, 0),       RGB(128, 128, 128), RGB(255, 0, 0),     RGB(0, 255, 0),
    RGB(0, 0, 255),     RGB(255, 255, 0),   RGB(128, 64, 64),   RGB(255, 128, 128), RGB(0, 128, 0),
    RGB(128, 255, 128), RGB(217, 179, 179), RGB(128, 128, 255), RGB(128, 128, 0),   RGB(255, 202, 176),
    RGB(255, 255, 183), RGB(181, 220, 249), RGB(255, 184, 113), RGB(52, 128, 128),  RGB(193, 255, 193),
    RGB(128, 0, 0),     RGB(51, 255, 255),  RGB(255, 191, 128), RGB(0, 0, 128),     RGB(0, 0, 255),
    RGB(42, 0, 255),    RGB(84, 0, 255),    RGB(127, 0, 255),   RGB(170, 0, 255),   RGB(212, 0, 255),
    RGB(255, 0, 255),   RGB(255, 0, 212),   RGB(255, 0, 170),   RGB(255, 0, 127),   RGB(255, 0, 84),
    RGB(0, 255, 255),
};

}  // namespace

// Both arrays hold kPaletteSize COLORREFs, so the copy fills the whole palette.
CColReduct::CColReduct() { std::memcpy(m_Colors, kDefaultColors, sizeof m_Colors); }

void CColReduct::AutoChooseFilterParams(CHsvColor* hsv, const SIZE* /*imageSize*/)
{
    // Drawn even when hsv is null, so the later random draws do not depend on it.
    const bool invert = RandomBool();
    const int smooth = RandomInt(4, 8);
    if (hsv) {
        hsv->m_bInvert = invert ? 1 : 0;
        hsv->SetSmooth(smooth);
    }
    // Zero here skips the contours altogether.
    m_EdgeWidthPcent = RandomReal(0.0, 1.0 / 12.0);
    // White and black stay first, so every count of at least 2 includes both.
    m_Colors[0] = RGB(255, 255, 255);
    m_Colors[1] = RGB(0, 0, 0);
    for (int i = 2; i < kPaletteSize; ++i) {
        const double hue = RandomReal(0.0, 359.0);
        const double sat = RandomReal(0.0, 1.0);
        // When RandomInt(0, 10) comes out below 2 the value may be anywhere in 0..1; otherwise it
        // is kept to the brighter half, 0.5..1.
        const double val = RandomInt(0, 10) < 2 ? RandomReal(0.0, 1.0) : RandomReal(0.5, 1.0);
        CHsvColor colour(hue, sat, val);
        m_Colors[i] = colour.GetColorRef();
    }
    m_iNumColors = RandomIntBetween(2, kPaletteSize);
    m_colEdge = RGB(0, 0, 0);
}

bool CColReduct::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    gLogger.Log(2, "CColReduct::Apply starting...\n");
    SetPercent(start.progress, 0, 10, 100, "reduction...");

    const SIZE size = start.size;
    const int w = size.cx;
    const int h = size.cy;
    const int s = start.scale;
    PooledCanvas reduced(GetDadcPool().GetDADC(size));
    if (!reduced) {
        gLogger.Log(1, "Could not create reduced color DC");
        return false;
    }

    // A preset keeps the count in 2..36; one set in code must not read past
    // the palette.
    const auto count = static_cast<unsigned>(Accepted(&CColReduct::m_iNumColors));
    {
        // The braces end the cache's life as soon as the reduction pass is done, before the edge
        // field is created.
        auto cache = std::make_unique<CNearestColorCache>(m_Colors, count);
        for (int y = 0; y < h && !bAbort; ++y) {
            // Rows hold blue, green, red per pixel, hence RGB(in[2], in[1], in[0]) and the same
            // order when writing back.
            const BYTE* in = start.input->Row(y);
            BYTE* out = reduced->Row(y);
            for (int x = 0; x < w; ++x, in += 3, out += 3) {
                const COLORREF nearest = cache->Nearest(RGB(in[2], in[1], in[0]));
                out[0] = GetBValue(nearest);
                out[1] = GetGValue(nearest);
                out[2] = GetRValue(nearest);
            }
            SetPercent(start.progress, 0, 40, y * 100 / h);
        }
    }
    gLogger.Log(2, "CColReduct done main loop...\n");

    // Contours: 255 where a pixel's colour differs from the one above or to
    // its left.
    PooledField edges;
    // With width 0 the edges field stays empty, so the outline step further down is skipped.
    if (Accepted(&CColReduct::m_EdgeWidthPcent) > 0.0) {
        gLogger.Log(2, "CColReduct doing contours...\n");
        edges = PooledField(CreateBlankForceField(&size));
        if (!edges)
            return false;
        // Starts at row 1 because row 0 has no row above; marks are only ever set to 255, so both
        // passes add into the same field.
        for (int y = 1; y < h && !bAbort; ++y) {
            const BYTE* above = reduced->Row(y - 1);
            const BYTE* row = reduced->Row(y);
            // The field is w bytes per row; the size_t product keeps y * w from overflowing int.
            BYTE* marks = edges.get() + static_cast<size_t>(y) * w;
            for (int x = 0; x < w; ++x)
                if (std::memcmp(row + 3 * x, above + 3 * x, 3) != 0)
                    marks[x] = 255;
            SetPercent(start.progress, 40, 60, y * 100 / h, " detection of edges ");
        }
        gLogger.Log(2, "CColReduct done vertical contours...\n");
        for (int y = 0; y < h && !bAbort; ++y) {
            const BYTE* row = reduced->Row(y);
            BYTE* marks = edges.get() + static_cast<size_t>(y) * w;
            // Starts at column 1 because column 0 has no left neighbour.
            for (int x = 1; x < w; ++x)
                if (std::memcmp(row + 3 * x, row + 3 * (x - 1), 3) != 0)
                    marks[x] = 255;
            SetPercent(start.progress, 60, 80, y * 100 / h, " edge detection ");
        }
        gLogger.Log(2, "CColReduct done horizontal contours...\n");
    }

    gLogger.Log(2, "Drawing into final output\n");
    for (int y = 0; y < h && !bAbort; ++y) {
        PutBlockRow(*start.filter, y, reduced->Row(y), w, s);
        SetPercent(start.progress, 80, 90, y * 100 / h, " regeneration ");
    }
    // The reduced canvas is no longer needed once copied; edges already hold what the outlines
    // need.
    reduced.Reset();

    if (edges && !bAbort) {
        gLogger.Log(2, "CColReduct drawing outlines...\n");
        DrawOutlines(start.filter, edges.get(), size, s, start.progress);
    }
    SetPercent(start.progress, 0, 100, 101, "");
    gLogger.Log(2, "CColReduct::Apply ending\n");
    return !bAbort;
}

// The radius is the full width percent of the canvas diagonal, not halved: 0.125 percent of a
// 2000-pixel diagonal gives 2, an ellipse from cx - 2 to cx + 2; below 2 a single pixel is set. A
// mark at input (x, y) lands at canvas (x * s, y * s), the corner of its block.
void CColReduct::DrawOutlines(CDADC* filter, const BYTE* edges, SIZE size, int s, ProgressValue* progress) const
{
    const int r = PercentOfDiagonalInt(Accepted(&CColReduct::m_EdgeWidthPcent), filter->GetSize());
    CDC* dc = filter->m_pDC;
    CPen pen(PS_SOLID, 1, m_colEdge);
    CBrush brush(m_colEdge);
    // The pen and brush make Ellipse both outline and fill in the edge colour; the old objects are
    // restored after the loop, also when it stops on abort.
    CPen* oldPen = dc->SelectObject(&pen);
    CBrush* oldBrush = dc->SelectObject(&brush);
    for (int y = 0; y < size.cy && !bAbort; ++y) {
        const BYTE* marks = edges + static_cast<size_t>(y) * size.cx;
        for (int x = 0; x < size.cx; ++x) {
            if (!marks[x])
                continue;
            const int cx = x * s;
            const int cy = y * s;
            if (r < 2)
                dc->SetPixelV(cx, cy, m_colEdge);
            else
                dc->Ellipse(cx - r, cy - r, cx + r, cy + r);
        }
        SetPercent(progress, 90, 100, y * 100 / size.cy, " edging ");
    }
    dc->SelectObject(oldPen);
    dc->SelectObject(oldBrush);
}
