/*
 * Draws the picture as rows of round dots. Apply builds a byte force field from the input and a
 * local copy of the HSV settings, then draws the background. Each evenly spaced row then goes to
 * DrawScanLine with the line brush and the stock null pen selected, so the dots are filled without
 * an outline. AutoChooseFilterParams sets the HSV smoothing and inversion, the colours, and the
 * line count and dot size from the image height.
 */
#include "effects/Monitor.h"

#include <algorithm>

#include "engine/ApplyStart.h"
#include "engine/FilterFactory.h"
#include "engine/Pooled.h"
#include "engine/helpers/Backgrounds.h"
#include "engine/helpers/ForceField.h"
#include "imaging/ColorHelpers.h"
#include "imaging/DADC.h"
#include "imaging/HsvColor.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CMonitor> gRegistrar;

}  // namespace

void CMonitor::AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize)
{
    const int smooth = RandomInt(0, 1);
    const BYTE invert = RandomBool() ? 1 : 0;
    if (hsv) {
        hsv->SetSmooth(smooth);
        hsv->m_bInvert = invert;
    }
    m_Bkg.Randomize(1.0, 0, 0);
    switch (RandomIntBetween(1, 4)) {
    case 1:
        m_colLine = RGB(0, 255, 0);
        m_Bkg.m_eImageType = CBkg::kDesign;
        m_Bkg.m_Col1 = RGB(0, 128, 0);
        break;
    case 2:
        m_colLine = RGB(255, 255, 176);
        m_Bkg.m_eImageType = CBkg::kDesign;
        m_Bkg.m_Col1 = RGB(0, 168, 43);
        break;
    case 3:
        m_colLine = RGB(255, 222, 106);
        m_Bkg.m_eImageType = CBkg::kDesign;
        m_Bkg.m_Col1 = RGB(255, 68, 39);
        break;
    default:
        m_colLine = ScaleColor(RandomColor(), 15.0);
        break;
    }
    const int height = imageSize ? imageSize->cy : 0;
    // For a height of 600, n is 201, and the count falls between 105 and 201.
    const int n = height / 3 + 1;
    m_iNumLines = RandomIntBetween((10 + n) / 2, n);
    // A height in pixels taken as a percentage, as the look was tuned.
    m_LineHeight = m_iNumLines != 0 ? static_cast<double>(height) / (6 * m_iNumLines) : 0.0;
}

bool CMonitor::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    CHsvColor hsv = args->m_HsvColor;
    SetPercent(start.progress, 0, 10, 100, "warming up...");
    const PooledField field(CreateForceField(start.input, &hsv));
    if (!field)
        return false;
    DrawBackground(start.filter, start.input, m_Bkg);

    CDC* dc = start.filter->m_pDC;
    CGdiObject* oldPen = dc->SelectStockObject(NULL_PEN);
    CBrush brush(m_colLine);
    CBrush* oldBrush = dc->SelectObject(&brush);

    // A line height of 0 would give endless dots, and no lines no rows.
    const double radius = PercentOfDiagonal(Accepted(&CMonitor::m_LineHeight), start.size);
    // The cap keeps rows at least two canvas pixels apart.
    const int count = std::min(start.filter->Height() / 2, Accepted(&CMonitor::m_iNumLines));
    const int h = start.size.cy;
    for (int i = 0; i < count; ++i) {
        // Each row sits mid-band. With count 100 and h 600, rows fall at 3, 9, ..., 597, always
        // below h, so they stay inside the field.
        const int y = TruncToInt((i + 0.5) * h / count);
        DrawScanLine(dc, start.scale, y, field.get(), start.size, radius);
        SetPercent(start.progress, 10, 100, i * 100 / count, "scan lining...");
        if (bAbort)
            break;
    }
    SetPercent(start.progress, 0, 100, 101, "");
    dc->SelectObject(oldPen);
    dc->SelectObject(oldBrush);
    return !bAbort;
}

void CMonitor::DrawScanLine(CDC* dc, int scale, int y, const BYTE* map, const SIZE& size, double radius) const
{
    const int w = size.cx;
    // About three dot positions per radius of width, so neighbouring dots overlap. For w 400 and
    // radius 2 that is (200 + 1) * 3 = 603 dots.
    const int n = TruncToInt((w / radius + 1.0) * 3.0);
    const BYTE* row = map + static_cast<size_t>(y) * w;
    for (int k = 0; k < n; ++k) {
        const int x = static_cast<int>(static_cast<long long>(k) * w / n);
        // The field byte scales the largest radius to canvas pixels. Dots of radius 0.5 or less
        // are skipped, and the rest are rounded.
        const double f = row[x] * radius * scale / 255.0;
        if (f > 0.5) {
            const int g = TruncToInt(f + 0.5);
            dc->Ellipse(scale * x - g, scale * y - g, scale * x + g, scale * y + g);
        }
    }
}
