/*
 * Draws the picture as a line engraving on a paper-coloured filter. Horizontal lines start above
 * the top and run every spacing pixels. Each is sampled every half line width across the filter
 * width, shifted by an optional sine wave and by a relief taken from the previous sample's
 * intensity. Each sample's width grows as the field level falls, so dark areas give thick lines.
 * Samples that fall off the picture cut the line into separate polylines, collected in a
 * CPlineList. DrawPline then draws each one to the device context and to the PsOp output, leaving
 * out segments thinner than least.
 */
#include "effects/Engraved.h"

#include <cmath>

#include "engine/ApplyStart.h"
#include "engine/FilterFactory.h"
#include "engine/Pooled.h"
#include "engine/helpers/ForceField.h"
#include "engine/helpers/PlineList.h"
#include "imaging/DADC.h"
#include "imaging/DxfEntity.h"
#include "imaging/PsOp.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CEngraved> gRegistrar;

}  // namespace

void CEngraved::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    m_SpacingPcent = RandomReal(0.45, 0.55);
    m_WidthPcent = RandomReal(0.45, 0.55);
    m_colPaper = RGB(255, 255, 255);
    m_colPen = RGB(0, 0, 0);
    m_AmpPcent = RandomReal(1.0, 2.0);
    m_ExtraPcent = RandomReal(-1.0, 1.0);
    m_ThreshPcent = RandomReal(70.0, 95.0);
    m_Freq = RandomReal(15.0, 25.0);
}

bool CEngraved::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    CDADC* filter = start.filter;
    const SIZE filterSize = filter->GetSize();
    const int W = start.size.cx;
    const int H = start.size.cy;
    const int s = start.scale;
    filter->m_pDC->FillSolidRect(0, 0, filterSize.cx, filterSize.cy, m_colPaper);

    // Spacing and width in their ranges keep both loops advancing.
    const double spacing = PercentOfDiagonal(Accepted(&CEngraved::m_SpacingPcent), filterSize);
    const double width = PercentOfDiagonal(Accepted(&CEngraved::m_WidthPcent), filterSize);
    const double influence = PercentOfDiagonal(m_ExtraPcent, filterSize);
    const double step = width / 2.0;
    // With width 10 and m_ThreshPcent 52.5, least is 4.75. Since a sample's width is (255 - v) *
    // 10 / 255, only samples with level v up to about 133 are drawn.
    const double least = width * (100.0 - m_ThreshPcent) / 100.0;
    const bool waved = m_Freq > 0.0 && m_AmpPcent > 0.0;

    SetPercent(start.progress, 0, 10, 100, "Engrave...");
    const PooledField field(CreateForceField(start.input, &args->m_HsvColor));
    if (!field)
        return false;
    SetPercent(start.progress, 0, 20, 100, "Engrave...");

    CDC* dc = filter->m_pDC;
    CPsOp* ps = &args->psOp;
    const BYTE* map = field.get();
    const double end = static_cast<double>(s) * W;
    // Starting two spacings above the top and running to 1.2 times the height lets lines that the
    // wave or relief move vertically still reach the picture's top and bottom rows.
    for (double y0 = -2.0 * spacing; y0 <= 1.2 * filterSize.cy;) {
        CPlineList list;
        CDxfPline pline;
        double relief = 0.0;
        for (double x = 0.0; x < end; x += step) {
            // The sine makes m_Freq radians across the whole filter width. Its height is in filter
            // pixels: H = 400, m_AmpPcent 2.5 and s = 2 give ±20.
            const double wave = waved ? std::sin(m_Freq * x / end) * H * m_AmpPcent * s / 100.0 : 0.0;
            const int column = TruncToInt(x / s);
            const int y = TruncToInt(y0 + wave + relief);
            const int row = y / s;
            // An off-picture sample closes the current piece. Relief is reset so the next piece
            // starts on the unshifted line.
            if (column < 0 || column >= W || row < 0 || row >= H) {
                list.AddPline(&pline);
                pline = CDxfPline();
                relief = 0.0;
                continue;
            }
            const int v = map[static_cast<size_t>(row) * W + column];
            const double lineWidth = (255 - v) * width / 255.0;
            pline.AddVertexXY(x, y, lineWidth, lineWidth);
            // This sample's brightness sets the offset of the next sample. With influence 5, a
            // level of 255 moves the next point 5 pixels down, and a negative m_ExtraPcent moves
            // it up.
            relief = v * influence / 255.0;
        }
        if (pline.GetNumVertices() > 0)
            list.AddPline(&pline);

        for (unsigned i = 0; i < list.GetCount(); ++i)
            DrawPline(dc, ps, *list.GetPlineAt(i), least);
        y0 += spacing;
        SetPercent(start.progress, 20, 100, TruncToInt(y0 * 100.0 / filterSize.cy), "Engrave effect...");
        if (bAbort)
            break;
    }
    SetPercent(start.progress, 0, 100, 101, "");
    return !bAbort;
}

// Each segment takes its width from its end vertex. A segment narrower than least is skipped with
// a MoveTo, so the stroke resumes from that vertex.
void CEngraved::DrawPline(CDC* dc, CPsOp* ps, const CDxfPline& pline, double least) const
{
    const unsigned count = pline.GetNumVertices();
    if (count == 0)
        return;
    CVec previous = pline.GetVertexAt(0);
    dc->MoveTo(TruncToInt(previous.x), TruncToInt(previous.y));
    // One pen, made again for each width and selected (selection copies it).
    CPen pen;
    CPen* old = nullptr;
    for (unsigned i = 1; i < count; ++i) {
        const CVec vertex = pline.GetVertexAt(i);
        const double lineWidth = pline.GetStartWidthAt(i);
        const int x = TruncToInt(vertex.x);
        const int y = TruncToInt(vertex.y);
        if (lineWidth >= least) {
            pen.CreatePen(PS_SOLID, TruncToInt(lineWidth), m_colPen);
            // Only the first SelectObject returns the context's own pen, and that pen is selected
            // back at the end.
            CPen* before = dc->SelectObject(&pen);
            if (!old)
                old = before;
            dc->LineTo(x, y);
            ps->SetLineWidth(lineWidth);
            ps->WriteLine(previous.x, previous.y, vertex.x, vertex.y);
        } else {
            dc->MoveTo(x, y);
        }
        previous = vertex;
    }
    if (old)
        dc->SelectObject(old);
}
