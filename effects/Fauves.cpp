#include "effects/Fauves.h"

#include <algorithm>
#include <cmath>

#include "engine/ApplyStart.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/Backgrounds.h"
#include "engine/helpers/ColorVariation.h"
#include "imaging/DADC.h"
#include "imaging/DrawHelpers.h"
#include "imaging/HsvColor.h"
#include "imaging/PsOp.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CFauves> gRegistrar;

constexpr int kDabVertices = 12;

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
    {
        CPenAndBrush tools(dc);
        for (int i = 0; i < dabs; ++i) {
            const int x = RandomInt(0, W - 1);
            const int y = RandomInt(0, H - 1);
            CHsvColor hsv;
            hsv.SetFromRgb(start.input->GetPixelClamped(x, y));
            hsv.SetSat(std::min(1.0, hsv.GetSat() * m_SatBoost));
            hsv.SetVal(std::sin(hsv.GetVal() * kQuarterTurn));
            const COLORREF colour = RandomColorVariation(hsv.GetColorRef(), m_ColorWobble);
            tools.Set(PS_SOLID, k, colour, colour);
            ps->SetColor(colour);
            const int n = RandomIntBetween(kDabVertices, kDabVertices);
            POINT dab[kDabVertices];
            for (int j = 0; j < n; ++j) {
                const double r1 = RandomReal(0.4 * P, 0.6 * P);
                dab[j].x = k * x + static_cast<int>(cosines[j] * r1);
                const double r2 = RandomReal(0.4 * P, 0.6 * P);
                dab[j].y = k * y + static_cast<int>(sines[j] * r2);
            }
            dc->Polygon(dab, n);
            ps->FillPolygon(dab, static_cast<unsigned>(n));
            if (bAbort)
                break;
            SetPercent(start.progress, 0, 100, i * 100 / dabs);
        }
    }
    SetPercent(start.progress, 0, 100, 101, "");
    return !bAbort;
}
