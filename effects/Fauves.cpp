#include "effects/Fauves.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ApplyStart.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/Backgrounds.h"
#include "engine/helpers/BandPaint.h"
#include "engine/helpers/ColorVariation.h"
#include "imaging/Bands.h"
#include "imaging/DADC.h"
#include "imaging/DrawHelpers.h"
#include "imaging/HsvColor.h"
#include "imaging/PsOp.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CFauves> gRegistrar;

constexpr int kDabVertices = 12;

// A dab: a polygon filled and outlined in one colour.
struct Dab {
    POINT corners[kDabVertices];
    int count = 0;
    COLORREF colour = 0;
    LONG top = 0;
    LONG bottom = 0;
};

// The dabs, in order, on rows firstRow .. endRow - 1 of the context's
// canvas, as its Polygon draws them with a brush and a pen of the width in
// the dab's colour. Every pixel ends in the colour of the last dab over
// it, so bands of rows may be painted at once.
void PaintDabBand(const CDC& dc, const std::vector<Dab>& dabs, int penWidth, int firstRow, int endRow)
{
    const gdi::Window window = ClipWindowOfRows(dc, firstRow, endRow);
    if (window.IsEmpty())
        return;
    const bool merge = PenMerges(dc);
    const int fillMode = dc.GetPolyFillMode();
    // The pen reaches at most half its width (and a pixel) beyond the corners.
    const gdi::Int64 reach = penWidth / 2 + 1;
    thread_local gdi::SpanList spans;
    for (size_t i = 0; i < dabs.size(); ++i) {
        // Now and then: a stop ends the band within a few hundred dabs.
        if (i % 256 == 0 && bAbort)
            return;
        const Dab& dab = dabs[i];
        if (dab.bottom + reach < window.top || dab.top - reach >= window.bottom)
            continue;
        spans.clear();
        gdi::ScanPolygon(dab.corners, dab.count, fillMode, window, spans);
        for (int j = 0; j < dab.count; ++j) {
            const POINT a = dab.corners[j];
            const POINT b = dab.corners[(j + 1) % dab.count];
            if (penWidth <= 1)
                gdi::ScanCosmeticLine(a, b, window, spans);
            else if (a != b)
                gdi::ScanCapsule({static_cast<double>(a.x), static_cast<double>(a.y)},
                                 {static_cast<double>(b.x), static_cast<double>(b.y)}, penWidth / 2.0, window, spans);
        }
        // Fill and outline share the colour: each pixel once.
        gdi::MergeSpans(spans);
        PaintRunsInClip(dc, spans, dab.colour, merge);
    }
}

}  // namespace

CFauves::CFauves() { m_Bkg.m_Col1 = RGB(150, 150, 150); }

void CFauves::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    m_Bkg.m_eImageType = RandomBool() ? CBkg::kDesign : CBkg::kImage;
    m_Bkg.m_Geom = CBkg::kFlat;
    m_Bkg.m_Col1 = RGB(120, 120, 120);
    m_iStrokes = RandomIntBetween(10000, 30000);
    m_SizePcent = RandomReal(0.5, 2);
    m_ColorWobble = RandomReal(0, 0.15);
    m_SatBoost = RandomReal(1, 5);
}

bool CFauves::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    SetPercent(start.progress, 0, 5, 50, "a cage of wild beasts...");
    DrawBackground(start.filter, start.input, m_Bkg);

    const int W = start.size.cx;
    const int H = start.size.cy;
    const int k = start.filter->Width() / W;
    const double P = PercentOfDiagonal(m_SizePcent, start.filter->GetSize());
    const int dabs = Accepted(&CFauves::m_iStrokes);
    CDC* dc = start.filter->m_pDC;
    CPsOp* ps = &args->psOp;
    double cosines[kDabVertices], sines[kDabVertices];
    for (int j = 0; j < kDabVertices; ++j) {
        const double angle = j * kFullTurn / kDabVertices;
        cosines[j] = std::cos(angle);
        sines[j] = std::sin(angle);
    }
    // The random draws in their order on this thread; the painting, which
    // draws none, in bands of rows.
    std::vector<Dab> laid(static_cast<size_t>(std::max(dabs, 0)));
    for (int i = 0; i < dabs; ++i) {
        const int x = RandomInt(0, W - 1);
        const int y = RandomInt(0, H - 1);
        CHsvColor hsv;
        hsv.SetFromRgb(start.input->GetPixelClamped(x, y));
        hsv.SetSat(std::min(1.0, hsv.GetSat() * m_SatBoost));
        hsv.SetVal(std::sin(hsv.GetVal() * kQuarterTurn));
        Dab& dab = laid[static_cast<size_t>(i)];
        dab.colour = RandomColorVariation(hsv.GetColorRef(), m_ColorWobble);
        ps->SetColor(dab.colour);
        dab.count = RandomIntBetween(kDabVertices, kDabVertices);
        for (int j = 0; j < dab.count; ++j) {
            const double r1 = RandomReal(0.4 * P, 0.6 * P);
            dab.corners[j].x = k * x + static_cast<int>(cosines[j] * r1);
            const double r2 = RandomReal(0.4 * P, 0.6 * P);
            dab.corners[j].y = k * y + static_cast<int>(sines[j] * r2);
        }
        dab.top = dab.bottom = dab.corners[0].y;
        for (int j = 1; j < dab.count; ++j) {
            dab.top = std::min(dab.top, dab.corners[j].y);
            dab.bottom = std::max(dab.bottom, dab.corners[j].y);
        }
        ps->FillPolygon(dab.corners, static_cast<unsigned>(dab.count));
        if (i % 256 == 0) {
            SetPercent(start.progress, 0, 30, i * 100 / dabs);
            if (bAbort)
                return false;
        }
    }
    RunInBands(start.filter->Height(), [&](int first, int end) { PaintDabBand(*dc, laid, k, first, end); },
               {start.progress, 30, 100});
    SetPercent(start.progress, 0, 100, 101, "");
    return !bAbort;
}
