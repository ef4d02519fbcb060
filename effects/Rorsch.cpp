/*
 * Makes a symmetric ink blot. Apply draws the background, builds an intensity field and picks a
 * level from the area percent. It then inks every pixel above that level in one half, working in
 * column bands, and finally mirrors that half onto the other. The constructor and the 65-of-101
 * branch of AutoChooseFilterParams both use SetPlainInk, so the default look and the most frequent
 * random look are the same.
 */
#include "effects/Rorsch.h"

#include <algorithm>

#include "engine/ApplyStart.h"
#include "engine/helpers/Backgrounds.h"
#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/ForceField.h"
#include "engine/helpers/PixelBlocks.h"
#include "engine/Pooled.h"
#include "imaging/DADC.h"
#include "imaging/HsvColor.h"
#include "imaging/Random.h"

namespace {

const CFilterRegistrar<CRorsch> gRegistrar;

}  // namespace

CRorsch::CRorsch() { SetPlainInk(); }

void CRorsch::SetPlainInk()
{
    m_colFore = RGB(0, 0, 0);
    m_Bkg.m_Col1 = RGB(255, 255, 255);
    m_Bkg.m_eImageType = CBkg::kDesign;
    m_Bkg.m_Geom = CBkg::kFlat;
}

void CRorsch::AutoChooseFilterParams(CHsvColor* hsv, const SIZE* /*imageSize*/)
{
    const int smooth = RandomInt(3, 8);
    const bool invert = RandomBool();
    if (hsv) {
        hsv->SetSmooth(smooth);
        hsv->m_bInvert = invert ? 1 : 0;
    }
    m_iSide = RandomBool() ? kLeft : kRight;
    m_iAreaPcent = RandomIntBetween(20, 80);
    // RandomInt(0, 100) is below 65 for the plain black-on-white case. Otherwise the background is
    // randomised and the ink gets a random colour.
    if (RandomInt(0, 100) < 65) {
        SetPlainInk();
    } else {
        m_Bkg.Randomize(2.0, 0, 75);
        m_colFore = RandomColor();
    }
}

bool CRorsch::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    CDADC& filter = *start.filter;
    DrawBackground(&filter, start.input, m_Bkg);
    SetPercent(start.progress, 0, 10, 100, "dream...");
    const PooledField field(CreateForceField(start.input, &args->m_HsvColor));
    if (!field)
        return false;
    const SIZE size = start.size;
    const int w = size.cx;
    const int h = size.cy;
    const int level = GetAutoMidToneLevel(static_cast<unsigned>(Accepted(&CRorsch::m_iAreaPcent)), field.get(), &size);

    // Columns 0 .. w/2 - 1, or w/2 - 1 .. w - 2 (the outermost right column
    // is never inked); a picture one pixel wide has neither.
    const int half = w / 2;
    // Example with w = 10 and half = 5: left inks columns 0..4, and right starts at 4 with count
    // 10 - 1 - 4 = 5, so it inks 4..8.
    const int first = m_iSide == kRight ? std::max(0, half - 1) : 0;
    const int count = m_iSide == kRight ? std::max(0, w - 1 - first) : half;
    // The ink is stored in blue, green, red order, the order PutTopRow takes.
    const BYTE ink[3] = {GetBValue(m_colFore), GetGValue(m_colFore), GetRValue(m_colFore)};
    const CBlockCanvas canvas(filter, start.scale);
    // b0 and b1 are band offsets counted from first, and the field is read row by row with a
    // stride of w.
    auto paintBand = [&](int b0, int b1) {
        const int x0 = first + b0;
        const int x1 = first + b1;
        for (int y = 0; y < h; ++y) {
            const BYTE* values = field.get() + static_cast<size_t>(y) * w;
            for (int x = x0; x < x1; ++x) {
                if (values[x] <= level)
                    continue;
                // Only the top row of the scaled block is filled, then RepeatTopRows copies it
                // down the block so each input pixel covers scale by scale output pixels.
                canvas.PutTopRow(canvas.Block(x, y), ink[0], ink[1], ink[2]);
                canvas.RepeatTopRows(y, x, x + 1);
            }
        }
    };
    ForEachColumnBand(count, paintBand, [&](int done) {
        // std::max(1, half) keeps the divisor nonzero when the picture is a single column wide.
        SetPercent(start.progress, 10, 90, done * 100 / std::max(1, half), "Didevov...");
        return !bAbort;
    });

    const SIZE filterSize = filter.GetSize();
    // Mirroring runs on the whole filter canvas after the painting, so the background's unpainted
    // half is overwritten too.
    if (m_iSide == kRight)
        MirrorRightToLeft(filter.m_pDC, &filterSize, start.scale);
    else
        MirrorLeftToRight(filter.m_pDC, &filterSize, start.scale);
    SetPercent(start.progress, 0, 10, 101, "");
    return !bAbort;
}
