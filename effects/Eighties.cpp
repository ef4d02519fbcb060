/*
 * Ages the picture in stages. A pooled copy of the input takes the dirt marks, is box-blurred into
 * a second pooled canvas, and is then released. Each blurred pixel is then brightened by a radial
 * fade from the centre, has its blue channel multiplied, and is written to its block of the filter
 * canvas. A white border is filled last, straight on the filter canvas. Dirt and border are
 * skipped when their accepted percentages are zero or an abort is set.
 */
#include "effects/Eighties.h"

#include <algorithm>
#include <cmath>

#include "engine/ApplyStart.h"
#include "engine/FilterFactory.h"
#include "engine/Pooled.h"
#include "engine/helpers/BoxBlur.h"
#include "engine/helpers/ColorVariation.h"
#include "engine/helpers/PixelBlocks.h"
#include "engine/helpers/PixelColumns.h"
#include "imaging/ColorHelpers.h"
#include "imaging/DADC.h"
#include "imaging/DadcPool.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CEighties> gRegistrar;

constexpr COLORREF kBorderColor = RGB(255, 255, 255);

// Truncation comes first, then clamping, so negative products give 0 and large ones 255.
BYTE Capped(double v)
{
    const int i = TruncToInt(v);
    return static_cast<BYTE>(std::clamp(i, 0, 255));
}

}  // namespace

void CEighties::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    m_BorderPcent = RandomReal(2.5, 5.0);
    m_BlueShiftPcent = RandomReal(50.0, 800.0);
    m_FadePcent = RandomReal(100.0, 250.0);
    m_BlurPcent = RandomReal(0.25, 0.5);
    m_DirtPcent = RandomReal(0.0, 20.0);
}

bool CEighties::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    SetPercent(start.progress, 0, 100, 0, "back in time...1982...");
    const int W = start.size.cx;
    const int H = start.size.cy;
    PooledCanvas copy(GetDadcPool().GetDADCCopy(*start.input));
    if (!copy)
        return false;
    // The dirt goes on the copy before the blur, so the marks are softened along with the picture.
    if (!bAbort && Accepted(&CEighties::m_DirtPcent) > 0.0)
        DrawDirt(copy.get());
    SetPercent(start.progress, 0, 100, 0, "back in time...1985...");

    const PooledCanvas blurred(GetDadcPool().GetDADC(start.size));
    if (!blurred)
        return false;
    BoxBlurImage(blurred.get(), copy.get(), Accepted(&CEighties::m_BlurPcent));
    // The copy goes back to the pool here, because only the blurred canvas is read from now on.
    copy.Reset();

    const double corner = PercentOfDiagonal(50.0, start.size);
    const CVec centre(W / 2, H / 2, 0.0);
    const double fade = Accepted(&CEighties::m_FadePcent) / 100.0;
    // The blue multiplier is one plus the percentage: 150 gives 2.5, and 0 leaves blue unchanged.
    const double blue = Accepted(&CEighties::m_BlueShiftPcent) / 100.0 + 1.0;
    const CBlockCanvas canvas(*start.filter, start.scale);
    PaintRowsInBands(H, start.progress, 0, 100, [&](int y) {
        // Copies, so that the pixel loop keeps them in registers while it
        // writes canvas bytes.
        const CBlockCanvas blocks = canvas;
        const double cx = centre.x, reach = corner, fading = fade, blueShift = blue;
        const int width = W;
        const BYTE* from = blurred->Row(y);
        BYTE* block = blocks.Block(0, y);
        const double dy = y - centre.y;
        for (int x = 0; x < width; ++x, from += 3, block += blocks.RightStep()) {
            const double dx = x - cx;
            // a is 1 at the centre and 0 at distance reach. With fade 1.5, e is 2.5 at the centre
            // and 1 at reach. Beyond reach, a goes negative and e drops below 1, which darkens.
            const double a = 1.0 - std::sqrt(dx * dx + dy * dy) / reach;
            const double e = fading * a * a * a + 1.0;
            // Byte 0 of a row is blue, so only it takes the shift. For example, blue 100 with
            // shift 2.5 and e of 1 gives 250; results over 255 are capped.
            blocks.PutTopRow(block, Capped(e * (from[0] * blueShift)), Capped(e * from[1]), Capped(from[2] * e));
        }
        // Only one row of each block was written per pixel. The remaining rows of row y's blocks
        // are filled from it here.
        canvas.RepeatTopRows(y, 0, W);
    });

    if (Accepted(&CEighties::m_BorderPcent) > 0.0 && !bAbort) {
        const SIZE size = start.filter->GetSize();
        // The border is measured on the filter canvas's own size, and the four strips overlap at
        // the corners.
        const int b = TruncToInt(PercentOfDiagonal(Accepted(&CEighties::m_BorderPcent), size));
        CDC* dc = start.filter->m_pDC;
        dc->FillSolidRect(0, 0, b, size.cy, kBorderColor);
        dc->FillSolidRect(size.cx - b, 0, b, size.cy, kBorderColor);
        dc->FillSolidRect(0, 0, size.cx, b, kBorderColor);
        dc->FillSolidRect(0, size.cy - b, size.cx, b, kBorderColor);
    }
    return !bAbort;
}

void CEighties::DrawDirt(CDADC* copy) const
{
    const int W = copy->Width();
    const int H = copy->Height();
    // Marks lie inside the picture, the margin narrowed where the picture
    // is too small to keep it on both sides.
    const int margin = std::min({TruncToInt(PercentOfDiagonal(Accepted(&CEighties::m_BorderPcent), copy->GetSize())), (W - 1) / 2,
                                 (H - 1) / 2});
    const int hairWidth = TruncToInt(PercentOfDiagonal(RandomReal(0.15, 0.25), copy->GetSize()));
    // Fifty marks per unit, so the default of 5 gives 250 marks.
    const int count = TruncToInt(Accepted(&CEighties::m_DirtPcent) * 50.0);
    CDC* dc = copy->m_pDC;
    CGdiObject* oldPen = dc->SelectStockObject(NULL_PEN);
    CGdiObject* oldBrush = dc->SelectStockObject(NULL_BRUSH);
    CPen pen;
    CBrush brush;
    for (int i = 0; i < count && !bAbort; ++i) {
        const int x = RandomInt(margin, W - 1 - margin);
        const int y = RandomInt(margin, H - 1 - margin);
        const COLORREF colour = ScaleColor(RandomColorVariation(dc->GetPixel(x, y), 0.5), 0.5);
        // Most marks are outline-free filled ellipses; the rest are arcs drawn with a hair-wide
        // pen.
        if (RandomInt(0, 100) <= 95) {
            // The radii scale with the width. Below a width of 250, both bounds are 0.
            const int rx = RandomInt(W / 500, W / 250);
            const int ry = RandomInt(W / 500, W / 250);
            brush.CreateSolidBrush(colour);
            dc->SelectStockObject(NULL_PEN);
            dc->SelectObject(&brush);
            dc->Ellipse(x - rx, y - ry, x + rx, y + ry);
        } else {
            const int dx = RandomInt(W / 75, W / 25);
            const int dy = RandomInt(W / 75, W / 25);
            const int startX = x + RandomInt(-dx, dx);
            const int startY = y + RandomInt(-dy, dy);
            const int endX = x + RandomInt(-dx, dx);
            const int endY = y + RandomInt(-dy, dy);
            pen.CreatePen(PS_SOLID, hairWidth, colour);
            dc->SelectObject(&pen);
            dc->Arc(x - dx / 2, y - dy / 2, x + dx / 2, y + dy / 2, startX, startY, endX, endY);
        }
    }
    // Restoring the earlier objects deselects pen and brush before they are destroyed at scope
    // exit.
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
}
