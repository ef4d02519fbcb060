/*
 * Paints the input reduced to the nearest of m_Palette's 16 colours, then draws random short
 * vertical lines in the canvas colour at each centre, on both the device context and the vector
 * output, and finally dots a varied colour on every fourth pixel of every fourth row. The passes
 * run in that order and share only the filter canvas: each warp line samples what quantizing and
 * earlier lines left there, and the weft samples the finished warp.
 */
#include "effects/WarpPrint.h"

#include <memory>
#include <vector>

#include "engine/ApplyStart.h"
#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/ColorVariation.h"
#include "engine/helpers/DefaultPalette.h"
#include "engine/helpers/NearestColorCache.h"
#include "engine/helpers/PixelBlocks.h"
#include "engine/helpers/PixelColumns.h"
#include "imaging/DADC.h"
#include "imaging/DrawHelpers.h"
#include "imaging/PsOp.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CWarpPrint> gRegistrar;

}  // namespace

CWarpPrint::CWarpPrint() { SetDefaultPalette(m_Palette, kPaletteSize); }

void CWarpPrint::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    m_Error = RandomReal(0.2, 2.6);
    m_iNumWarpLines = RandomIntBetween(10500, 20000);
    // Random settings always keep white and black as the first two inks; the other fourteen are
    // random.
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
    const int s = start.scale;
    const int w = start.size.cx;
    const int h = start.size.cy;
    CDADC& filter = *start.filter;

    SetStatusText("Print...");
    // Each band has its own row and cache of nearest palette colours.
    PaintRowBands(h, start.progress, 0, 50, [&] {
        return [&, cache = std::make_unique<CNearestColorCache>(m_Palette, kPaletteSize),
                row = std::vector<BYTE>(static_cast<size_t>(w) * 3)](int y) mutable {
            const BYTE* in = start.input->Row(y);
            BYTE* out = row.data();
            for (int x = 0; x < w; ++x, in += 3, out += 3) {
                // Input rows hold blue, green, red, so in[2] is red; the nearest colour is written
                // back in the same byte order.
                const COLORREF nearest = cache->Nearest(RGB(in[2], in[1], in[0]));
                out[0] = GetBValue(nearest);
                out[1] = GetGValue(nearest);
                out[2] = GetRValue(nearest);
            }
            PutBlockRow(filter, y, row.data(), w, s);
        };
    });

    SetStatusText("Warp...");
    CPsOp* ps = &args->psOp;
    ps->SetLineWidth(s);
    // L is the line length in input pixels and g half of it in canvas pixels: with L 26 and s 2, g
    // is 26 and a line spans Y - 26 to Y + 26.
    const int L = PercentOfDiagonalInt(Accepted(&CWarpPrint::m_Error), start.size);
    const int g = L * s / 2;
    const unsigned numLines = static_cast<unsigned>(Accepted(&CWarpPrint::m_iNumWarpLines));
    CDC* dc = filter.m_pDC;
    CPenAndBrush tools(dc);
    COLORREF penColour = CLR_INVALID;
    for (unsigned k = 0; k < numLines; ++k) {
        const int X = RandomInt(0, w - 1) * s;
        const int y0 = RandomInt(0, h - 1);
        // The centre row is the random row moved by up to L/2, for L 26 between -13 and 13 rows; a
        // centre off the picture skips the line, yet it still counts toward numLines.
        const int c = y0 + RandomInt(-L / 2, L / 2);
        if (c < 0 || c >= h)
            continue;
        const int Y = c * s;
        const COLORREF colour = filter.GetPixelClamped(X, Y);
        // The canvas holds palette colours only while warping: few pens.
        if (colour != penColour) {
            tools.Set(PS_SOLID, s, colour, colour);
            penColour = colour;
        }
        dc->MoveTo(X, Y - g);
        dc->LineTo(X, Y + g);
        ps->SetColor(colour);
        ps->WriteLine(X, Y - g, X, Y + g);
        SetPercent(start.progress, 50, 90, static_cast<int>(static_cast<unsigned long long>(k) * 100 / numLines));
        if (bAbort)
            break;
    }

    SetStatusText("Weft...");
    for (int y = 0; y < h; y += kWeftStep) {
        const int Y = y * s;
        for (int x = 0; x < w; x += kWeftStep) {
            const int X = x * s;
            const COLORREF colour = RandomColorVariation(filter.GetPixelClamped(X, Y), 0.33);
            // Above scale 1 each dot is an s x s square centred on the sample, for s 4 from X - 2
            // to X + 1.
            if (s == 1)
                dc->SetPixelV(X, Y, colour);
            else
                dc->FillSolidRect(X - s / 2, Y - s / 2, s, s, colour);
        }
        SetPercent(start.progress, 90, 100, static_cast<int>(static_cast<long long>(y) * 100 / h));
        if (bAbort)
            break;
    }
    SetPercent(start.progress, 0, 100, 101, "");
    return !bAbort;
}
