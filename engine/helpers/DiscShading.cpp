#include "engine/helpers/DiscShading.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "imaging/ColorHelpers.h"
#include "imaging/DrawHelpers.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Raster.h"

namespace {

using gdi::Int64;

// The part of each row already painted by smaller discs: one run, since the
// row spans of discs about one centre all hold the centre's columns.
struct CoveredRun {
    Int64 x0 = 0;
    Int64 x1 = 0;
    bool any = false;
};

gdi::BoxShape DiscShape(POINT centre, int r)
{
    return gdi::MakeEllipseShape(gdi::NormalizedRect(RECT(centre.x - r, centre.y - r, centre.x + r, centre.y + r)));
}

void AddRun(gdi::SpanList& runs, Int64 y, Int64 x0, Int64 x1)
{
    if (x0 < x1)
        runs.push_back({y, x0, x1});
}

// Paints the discs (largest first in radii) so that each pixel is painted
// once, with the colour of the smallest disc holding it: what painting them
// from the largest down leaves, without painting the middle of the polygon
// once per disc. Only for copying paint, where the last colour wins.
void PaintNestedDiscs(CDC* dc, POINT centre, const std::vector<int>& radii, const std::vector<COLORREF>& colours)
{
    RECT clip;
    dc->GetClipBox(&clip);
    const gdi::Window window{clip.left, clip.top, clip.right, clip.bottom};
    if (window.IsEmpty())
        return;
    std::vector<CoveredRun> covered(static_cast<size_t>(window.bottom - window.top));
    std::vector<Int64> brokenRows;
    gdi::SpanList spans, runs;
    for (size_t i = radii.size(); i-- > 0;) {
        spans.clear();
        runs.clear();
        gdi::ScanBoxFill(DiscShape(centre, radii[i]), window, spans);
        for (const gdi::RowSpan& s : spans) {
            CoveredRun& run = covered[static_cast<size_t>(s.y - window.top)];
            if (!run.any) {
                AddRun(runs, s.y, s.x0, s.x1);
                run = CoveredRun{s.x0, s.x1, true};
                continue;
            }
            if (s.x0 > run.x1 || s.x1 < run.x0) {
                brokenRows.push_back(s.y);  // two runs: painted disc by disc below
                continue;
            }
            AddRun(runs, s.y, s.x0, std::min(s.x1, run.x0));
            AddRun(runs, s.y, std::max(s.x0, run.x1), s.x1);
            run.x0 = std::min(run.x0, s.x0);
            run.x1 = std::max(run.x1, s.x1);
        }
        dc->FillSpans(runs, colours[i]);
    }
    for (Int64 y : brokenRows) {
        const gdi::Window row{window.left, y, window.right, y + 1};
        for (size_t i = 0; i < radii.size(); ++i) {
            spans.clear();
            gdi::ScanBoxFill(DiscShape(centre, radii[i]), row, spans);
            dc->FillSpans(spans, colours[i]);
        }
    }
}

}  // namespace

void DrawDiscShadedPolygon(CDC* dc, const POINT* corners, int count, POINT centre, int outerRadius, int step,
                           int stopRadius, COLORREF outer, COLORREF inner)
{
    if (!dc || !corners || count < 3 || outerRadius < 1 || step < 1)
        return;
    CRgn clip;
    if (!clip.CreatePolygonRgn(corners, count, ALTERNATE))
        return;
    dc->SelectClipRgn(&clip);
    {
        const double R = outerRadius;
        // A disc reaching three pixels past every corner covers the whole
        // polygon, so the larger discs before it cannot show: start there.
        double farthest = 0.0;
        for (int i = 0; i < count; ++i)
            farthest = std::max(farthest, std::hypot(static_cast<double>(corners[i].x - centre.x),
                                                     static_cast<double>(corners[i].y - centre.y)));
        int first = outerRadius;
        while (first - step > stopRadius && first - step >= farthest + 3)
            first -= step;
        std::vector<int> radii;
        std::vector<COLORREF> colours;
        for (int r = first; r > stopRadius; r -= step) {
            radii.push_back(r);
            colours.push_back(MixColors(r / R, outer, inner));
        }
        if (dc->GetROP2() == R2_COPYPEN) {
            PaintNestedDiscs(dc, centre, radii, colours);
        } else {
            CPenAndBrush tools(dc);
            for (size_t i = 0; i < radii.size(); ++i) {
                const int r = radii[i];
                tools.Set(PS_NULL, 1, colours[i], colours[i]);
                dc->Ellipse(centre.x - r, centre.y - r, centre.x + r, centre.y + r);
            }
        }
    }
    dc->SelectClipRgn(nullptr);
}
