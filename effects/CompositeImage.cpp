/*
 * Lays the picture out as a grid of photographic prints over a background. Apply cuts the input
 * into nx by ny cells and hands each to LayPrint, which shifts the cell by a random offset, builds
 * a print with a shadow rim, a border and the cell's picture stretched inside, builds a mask of
 * the same size, and blits print through mask onto the filter. Cells are laid column by column, so
 * later prints overlap earlier ones where shifts make them meet.
 */
#include "effects/CompositeImage.h"

#include "engine/ApplyStart.h"
#include "engine/FilterFactory.h"
#include "engine/Pooled.h"
#include "engine/helpers/Backgrounds.h"
#include "engine/helpers/CornerShapes.h"
#include "engine/helpers/MaskBlits.h"
#include "imaging/DADC.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CCompositeImage> gRegistrar;

constexpr COLORREF kHalfGrey = RGB(127, 127, 127);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

}  // namespace

void CCompositeImage::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    // A square grid; the shift and border both shrink as the grid gets finer.
    m_ixDivs = RandomIntBetween(kMinDivs, 7);
    m_iyDivs = m_ixDivs;
    m_PosVar = RandomReal(0.1 / (2 * m_ixDivs), 0.1 / m_ixDivs);
    m_BorderWidthPcent = RandomReal(0.0, 2.0 / m_ixDivs);
    m_ShadowWidthPcent = RandomReal(0.0, 2.5);
    m_colBorder = kWhite;
    m_colShadow = kBlack;
    m_Bkg.Randomize(3.0, 5, 50);
    m_Bkg.SetRippleFreq(RandomReal(0.0, 4.0));
}

bool CCompositeImage::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    SetPercent(start.progress, 0, 2, 100, "Photographs...");
    DrawBackground(start.filter, start.input, m_Bkg);
    const SIZE canvas = start.filter->GetSize();
    // Border and shadow widths are percents of the canvas diagonal, in canvas pixels.
    const int b = PercentOfDiagonalInt(Accepted(&CCompositeImage::m_BorderWidthPcent), canvas);
    const int g = PercentOfDiagonalInt(Accepted(&CCompositeImage::m_ShadowWidthPcent), canvas);
    const int nx = Accepted(&CCompositeImage::m_ixDivs);
    const int ny = Accepted(&CCompositeImage::m_iyDivs);
    const int W = start.size.cx;
    const int H = start.size.cy;
    int k = 0;
    for (int i = 0; i < nx && !bAbort; ++i) {
        for (int j = 0; j < ny; ++j) {
            // Cell bounds: with W 100 and nx 3, columns run 0..32, 33..65 and 66..99.
            LayPrint(start.filter, start.input, start.scale, i * W / nx, (i + 1) * W / nx - 1, j * H / ny,
                     (j + 1) * H / ny - 1, b, g);
            ++k;
            SetPercent(start.progress, 0, 100, k * 100 / (nx * ny),
                       (k % 2) ? "..photographs.." : "..arrangements..");
            // Leaves the inner loop; the outer loop's condition then stops the rest.
            if (bAbort)
                break;
        }
    }
    SetPercent(start.progress, 0, 100, 101, "");
    return !bAbort;
}

void CCompositeImage::LayPrint(CDADC* filter, const CDADC* input, int s, int x0, int x1, int y0, int y1, int b,
                               int g) const
{
    const double posVar = Accepted(&CCompositeImage::m_PosVar);
    const SIZE size = input->GetSize();
    // Both shifts are drawn for every print, so a seed keeps its layout.
    const int dx = TruncToInt(RandomReal(posVar, -posVar) * size.cx);
    const int dy = TruncToInt(RandomReal(posVar, -posVar) * size.cy);
    const int w = x1 - x0;
    const int h = y1 - y0;
    const int X = s * (x0 + dx);
    const int Y = s * (y0 + dy);
    // The print is the scaled cell plus a shadow rim g wide on each side.
    const int PW = s * w + 2 * g;
    const int PH = s * h + 2 * g;
    if (PW <= 0 || PH <= 0)
        return;
    PooledCanvas print(GetDadcPool().GetDADCForSize(PW, PH));
    PooledCanvas mask(GetDadcPool().GetDADCForSize(PW, PH));
    if (!print || !mask)
        return;

    CDC* pdc = print->m_pDC;
    // Shadow colour everywhere first, then the border colour inset by g, leaving a g-wide shadow
    // rim around the border.
    pdc->FillSolidRect(0, 0, PW, PH, m_colShadow);
    pdc->FillSolidRect(g, g, PW - 2 * g, PH - 2 * g, m_colBorder);
    // A border over half the print leaves no room for the picture.
    const int pictureWidth = s * w - 2 * b;
    const int pictureHeight = s * h - 2 * b;
    if (pictureWidth > 0 && pictureHeight > 0)
        pdc->StretchBlt(b + g, b + g, pictureWidth, pictureHeight, input->m_pDC, x0, y0, w, h, SRCCOPY);

    // The mask is black over the rim and white over the body; two quads then shade half grey to
    // black along the bottom and right edges, each offset by g, giving a soft shadow on those two
    // sides only.
    CDC* mdc = mask->m_pDC;
    mdc->FillSolidRect(0, 0, PW, PH, kBlack);
    mdc->FillSolidRect(g, g, PW - 2 * g, PH - 2 * g, kWhite);
    const POINT bottom[4] = {POINT(g, PH - g), POINT(PW - g, PH - g), POINT(PW, PH), POINT(2 * g, PH)};
    FourCornerGradient(mdc, bottom, kHalfGrey, kHalfGrey, kBlack, kBlack);
    const POINT right[4] = {POINT(PW - g, g), POINT(PW, 2 * g), POINT(PW, PH), POINT(PW - g, PH - g)};
    FourCornerGradient(mdc, right, kHalfGrey, kBlack, kBlack, kHalfGrey);

    // Placed at X - g, Y - g so the inner area starts at X, Y and the picture at X + b, Y + b.
    DoAlphaTransparentBlit(filter, print.get(), mask.get(), X - g, Y - g, nullptr, 0, 0);
}
