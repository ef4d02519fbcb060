#include "effects/WarpPrint.h"

#include <memory>

#include "engine/ApplyStart.h"
#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/ColorVariation.h"
#include "engine/helpers/NearestColorCache.h"
#include "engine/helpers/PixelBlocks.h"
#include "imaging/DADC.h"
#include "imaging/DrawHelpers.h"
#include "imaging/PsOp.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"
#include "platform/gdi/DC.h"

namespace {

const CFilterRegistrar<CWarpPrint> gRegistrar;

}  // namespace

void CWarpPrint::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    m_Error = RandomReal(0.2, 2.6);
    m_iNumWarpLines = RandomIntBetween(10500, 20000);
    m_Palette[0] = RGB(255, 255, 255);
    m_Palette[1] = RGB(0, 0, 0);
    for (int i = 2; i < kPaletteSize; ++i)
        m_Palette[i] = RandomColor();
}

bool CWarpPrint::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    const int w = start.size.cx;
    const int h = start.size.cy;
    const int s = start.scale;
    CDADC* filter = start.filter;

    SetStatusText("Print...");
    {
        auto nearest = std::make_unique<CNearestColorCache>(m_Palette, kPaletteSize);
        std::unique_ptr<BYTE[]> row(new BYTE[static_cast<size_t>(3) * w]);
        for (int y = 0; y < h; ++y) {
            const BYTE* in = start.input->Row(y);
            BYTE* out = row.get();
            for (int x = 0; x < w; ++x, in += 3, out += 3) {
                const COLORREF c = nearest->Nearest(RGB(in[2], in[1], in[0]));
                out[0] = GetBValue(c);
                out[1] = GetGValue(c);
                out[2] = GetRValue(c);
            }
            PutBlockRow(*filter, y, row.get(), w, s);
            SetPercent(start.progress, 0, 50, y * 100 / h);
            if (bAbort)
                break;
        }
    }

    SetStatusText("Warp...");
    CPsOp* ps = &args->psOp;
    ps->SetLineWidth(s);
    const int L = PercentOfDiagonalInt(m_Error, start.size);
    const int g = L * s / 2;
    CDC* dc = filter->m_pDC;
    {
        CPenAndBrush tools(dc);
        const int numLines = m_iNumWarpLines;
        for (int k = 0; k < numLines; ++k) {
            const int X = RandomInt(0, w - 1) * s;
            const int y0 = RandomInt(0, h - 1);
            const int c = y0 + RandomInt(-L / 2, L / 2);
            if (c < 0 || c >= h)
                continue;
            const int Y = c * s;
            const COLORREF colour = filter->GetPixelClamped(X, Y) & 0xFFFFFF;
            tools.Set(PS_SOLID, s, colour, colour);
            dc->MoveTo(X, Y - g);
            dc->LineTo(X, Y + g);
            ps->SetColor(colour);
            ps->WriteLine(X, Y - g, X, Y + g);
            SetPercent(start.progress, 50, 90, static_cast<int>(static_cast<unsigned>(k) * 100u / numLines));
            if (bAbort)
                break;
        }
    }

    SetStatusText("Weft...");
    for (int y = 0; y < h; y += 4) {
        for (int x = 0; x < w; x += 4) {
            const int X = x * s;
            const int Y = y * s;
            const COLORREF colour = RandomColorVariation(filter->GetPixelClamped(X, Y) & 0xFFFFFF, 0.33);
            if (s == 1)
                dc->SetPixelV(X, Y, colour);
            else
                dc->FillSolidRect(X - s / 2, Y - s / 2, s, s, colour);
        }
        SetPercent(start.progress, 90, 100, y * 100 / h);
        if (bAbort)
            break;
    }
    SetPercent(start.progress, 0, 100, 101, "");
    return !bAbort;
}
