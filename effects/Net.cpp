/*
 * Draws a mesh of threads over a background, bent by the picture. Apply builds a force field from
 * the input against the render's HSV selection, paints the background, then calls DrawNetWithPen
 * once or twice. Each call selects a solid pen and has DrawNet trace every thread as a polyline
 * through grid points, each point pushed by the field under it. The optional glow pass comes
 * first, so the thin threads are drawn over it.
 */
#include "effects/Net.h"

#include <algorithm>
#include <vector>

#include "engine/ApplyStart.h"
#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/Grids.h"
#include "engine/Pooled.h"
#include "engine/helpers/Backgrounds.h"
#include "engine/helpers/ForceField.h"
#include "imaging/ColorHelpers.h"
#include "imaging/DADC.h"
#include "imaging/Random.h"

namespace {

const CFilterRegistrar<CNet> gRegistrar;

constexpr int kMaxThreadDraws = 200;
constexpr int kMinHLines = 4;
constexpr int kGlowWidth = 5;  // times the thread pen

// Draws one pass of threads with a solid pen of the width and colour.
void DrawNetWithPen(const CNet& net, CDC* dc, SIZE canvas, const BYTE* field, SIZE input, int s, int width,
                    COLORREF colour, ProgressValue* progress, int low, int high)
{
    // The pen is selected only for this pass, and the previous one is put back before the CPen
    // goes out of scope.
    CPen pen(PS_SOLID, width, colour);
    CPen* old = dc->SelectObject(&pen);
    net.DrawNet(dc, canvas, field, input, s, progress, low, high);
    dc->SelectObject(old);
}

}  // namespace

void CNet::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* imageSize)
{
    // Redraws the count until ten times it fits within width plus height; a 300 x 200 picture
    // accepts up to 50 threads. With no size the span is 0, so the loop stops after
    // kMaxThreadDraws and keeps the last draw.
    const long long span = imageSize ? static_cast<long long>(imageSize->cx) + imageSize->cy : 0;
    int draws = 0;
    do {
        m_iNumVLines = RandomInt(kMinVLines, kMaxVLines);
        ++draws;
    } while (10LL * m_iNumVLines > span && draws < kMaxThreadDraws);
    m_Bkg.m_eImageType = RandomInt(0, 100) > 80 ? CBkg::kImage : CBkg::kDesign;
    m_Bkg.m_Col1 = ScaleColor(RandomColor(), 0.5);
    m_colThread = ScaleColor(RandomColor(), 3.0);
    if (RandomInt(0, 100) > 33)
        m_eNetGeom = NET_GRID;
    else
        m_eNetGeom = RandomBool() ? NET_HORIZONTAL : NET_VERTICAL;
    m_bEnergyBlur = RandomBool();
}

bool CNet::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    const int s = start.scale;
    SetPercent(start.progress, 0, 5, 100, "Knitting...");
    const PooledField field(CreateForceField(start.input, &args->m_HsvColor));
    if (!field)
        return false;
    SetPercent(start.progress, 0, 10, 100);
    SetStatusText("Background...");
    DrawBackground(start.filter, start.input, m_Bkg);

    CDC* dc = start.filter->m_pDC;
    const SIZE canvas = start.filter->GetSize();
    // The glow is five scaled pixels wide and halfway between thread and background colour, and it
    // fills progress 10..55; the thin pass fills 55..100.
    if (m_bEnergyBlur)
        DrawNetWithPen(*this, dc, canvas, field.get(), start.size, s, kGlowWidth * s,
                       MixColors(0.5, m_colThread, m_Bkg.m_Col1), start.progress, 10, 55);
    if (!bAbort)
        DrawNetWithPen(*this, dc, canvas, field.get(), start.size, s, s, m_colThread, start.progress, 55, 100);
    SetPercent(start.progress, 0, 100, 101);
    SetStatusText("");
    return !bAbort;
}

void CNet::DrawNet(CDC* dc, SIZE canvas, const BYTE* field, SIZE input, int s, ProgressValue* progress, int low,
                   int high) const
{
    const int W = canvas.cx;
    const int H = canvas.cy;
    if (W <= 0 || H <= 0)
        return;
    // A count below 2 (set in code) would divide by nV - 1.
    const int nV = std::max(2, BoundedTilesAcross(Accepted(&CNet::m_iNumVLines), input));
    // The horizontal count follows the aspect ratio, with kMinHLines as its floor; nV 100 over an
    // 800 x 600 canvas gives 75.
    const int nH = std::max(kMinHLines, static_cast<int>(static_cast<long long>(nV) * H / W));
    // a is one tile width and scales the shift; with W 800 and nV 100, a = 8, and a field value of
    // 128 moves a point 128 * 8 / 255 = 4 pixels.
    int a = W / nV;
    if (a <= 1)
        a = 2;
    // The last thread lands on x = W (or y = H). nH of at least 4 keeps nH - 1 above zero.
    auto xAt = [&](int i) { return static_cast<int>(static_cast<long long>(i) * W / (nV - 1)); };
    auto yAt = [&](int j) { return static_cast<int>(static_cast<long long>(j) * H / (nH - 1)); };
    // The displacement at a grid point, from the input under it.
    auto shift = [&](int x, int y) {
        // Canvas coordinates become input pixels by dividing by the scale, clamped because xAt and
        // yAt reach W and H.
        const int ix = std::min(x / s, static_cast<int>(input.cx) - 1);
        const int iy = std::min(y / s, static_cast<int>(input.cy) - 1);
        return GetForceFieldAt(field, ix, iy, &input) * a / 255;
    };

    const bool vertical = m_eNetGeom == NET_VERTICAL || m_eNetGeom == NET_GRID;
    if (vertical) {
        SetStatusText("Knotting...");
        // In grid mode the vertical threads take the first half of low..high and the horizontal
        // ones the second; for 55..100 that is 55..78 and 77..100.
        const int passHigh = m_eNetGeom == NET_GRID ? high - (high - low) / 2 : high;
        for (int i = 0; i < nV; ++i) {
            const int x = xAt(i);
            for (int j = 0; j < nH; ++j) {
                const int y = yAt(j);
                const POINT p(x + shift(x, y), y);
                // Each thread starts with MoveTo, so it is not joined to the end of the previous
                // one.
                if (j == 0)
                    dc->MoveTo(p);
                else
                    dc->LineTo(p);
            }
            SetPercent(progress, low, passHigh, i * 100 / nV);
            if (bAbort)
                break;
        }
    }
    if (bAbort || (m_eNetGeom != NET_HORIZONTAL && m_eNetGeom != NET_GRID))
        return;
    SetStatusText("Pulling...");
    const int passLow = vertical ? low + (high - low) / 2 : low;
    for (int j = 0; j < nH; ++j) {
        const int y = yAt(j);
        for (int i = 0; i < nV; ++i) {
            const int x = xAt(i);
            const POINT p(x, y + shift(x, y));
            if (i == 0)
                dc->MoveTo(p);
            else
                dc->LineTo(p);
        }
        SetPercent(progress, passLow, high, j * 100 / nH);
        if (bAbort)
            break;
    }
}
