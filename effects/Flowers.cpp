#include "effects/Flowers.h"

#include <algorithm>

#include "engine/ApplyStart.h"
#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "engine/Pooled.h"
#include "engine/helpers/ColorVariation.h"
#include "engine/helpers/ForceField.h"
#include "engine/helpers/Leaves.h"
#include "imaging/ColorHelpers.h"
#include "imaging/DADC.h"
#include "imaging/DrawHelpers.h"
#include "imaging/HsvColor.h"
#include "imaging/Polygon.h"
#include "imaging/PsOp.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CFlowers> gRegistrar;

}  // namespace

void CFlowers::AutoChooseFilterParams(CHsvColor* hsv, const SIZE* /*imageSize*/)
{
    const int leafRed = RandomInt(0, 64);
    const int leafGreen = RandomInt(64, 128);
    const int leafBlue = RandomInt(0, 64);
    m_colLeaves = RGB(leafRed, leafGreen, leafBlue);
    const int petalRed = RandomInt(100, 200);
    const int petalGreen = RandomInt(64, 200);
    const int petalBlue = RandomInt(64, 200);
    m_colPetals = RGB(petalRed, petalGreen, petalBlue);
    const int centreRed = RandomInt(100, 255);
    const int centreGreen = RandomInt(100, 255);
    const int centreBlue = RandomInt(100, 255);
    m_colCenter = RGB(centreRed, centreGreen, centreBlue);
    m_LeafLength = RandomReal(3.5, 6.0);
    m_LeafWidth = RandomReal(5.0, 50.0);
    m_PetalLength = RandomReal(1.0, 3.0);
    m_CenDiam = RandomReal(0.25, m_PetalLength);
    m_Variability = RandomReal(0.375, 0.75);
    m_iNumFlowers = RandomInt(1250, 2500);
    m_iNumPetals = RandomInt(3, 15);
    m_PetalWidth = m_iNumPetals > 4 ? RandomReal(5.0, 50.0) : RandomReal(25.0, 50.0);
    const bool invert = RandomBool();
    if (hsv)
        hsv->m_bInvert = invert ? 1 : 0;
    m_iAreaPcent = RandomInt(1, 100);
    m_bFlowerColFromImage = RandomBool() && !invert;
}

bool CFlowers::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    SetPercent(start.progress, 0, 5, 100, "Planting...");
    const PooledField field(CreateForceField(start.input, &args->m_HsvColor));
    if (!field)
        return false;
    SetPercent(start.progress, 0, 10, 100);
    CDADC* filter = start.filter;
    filter->m_pDC->FillSolidRect(0, 0, filter->Width(), filter->Height(), ScaleColor(m_colLeaves, 0.5));

    const int s = filter->Width() / start.input->Width();
    const double D = DiagonalLength(filter->GetSize());
    if (GrowLeaves(args, field.get(), s, D) && Accepted(&CFlowers::m_iNumFlowers) > 0)
        Blossom(args, field.get(), s, D);
    SetStatusText("");
    return !bAbort;
}

bool CFlowers::GrowLeaves(CFilterArgs* args, const BYTE* field, int s, double D)
{
    SetStatusText("Growing...");
    const CDADC* input = args->pdcIn;
    const SIZE size = input->GetSize();
    CDADC* filter = args->pdcFil;
    const std::unique_ptr<CPolygon> leaf = MakeLeafPolygon(0, 0.0);
    // Kept in range: a leaf of no length or width would divide the count
    // by zero.
    const double length = Accepted(&CFlowers::m_LeafLength) * D / 100.0;
    const double width = length * Accepted(&CFlowers::m_LeafWidth) / 100.0;
    const double base = RandomReal(0.0, kHalfTurn);
    int n = TruncToInt(static_cast<double>(filter->Width()) * filter->Height() / (length * width));
    n = TruncToInt(n * RandomReal(2.0, 3.0));
    n = std::clamp(n, kMinLeaves, kMaxLeaves);
    CPolyDrawStyle style;
    style.m_LineWidth = s;
    const CVec scale(length, width, 0.0);
    for (int count = 0; count < n;) {
        const int x = RandomInt(0, size.cx - 1);
        const int y = RandomInt(0, size.cy - 1);
        const int v = GetForceFieldAt(field, x, y, &size);
        const double angle = v * kHalfTurn / 2.0 / 255.0 + base + RandomReal(-kHalfTurn / 6.0, kHalfTurn / 6.0);
        if (m_bFlowerColFromImage) {
            const COLORREF c = MixColors(0.5, input->GetPixelClamped(x, y), m_colLeaves);
            style.m_colFill = RandomColorVariation(c, 0.15);
            style.m_colLine = RandomColorVariation(c, 0.15);
        } else {
            style.m_colFill = RandomColorVariation(m_colLeaves, Accepted(&CFlowers::m_Variability));
            style.m_colLine = RandomColorVariation(m_colLeaves, Accepted(&CFlowers::m_Variability));
        }
        DrawPolygonTransformed(filter->m_pDC, &args->psOp, *leaf, style, scale, angle, CVec(s * x, s * y, 0.0));
        if (bAbort)
            return false;
        ++count;
        SetPercent(args->piPercent, 10, 75, count * 100 / n);
    }
    return true;
}

bool CFlowers::Blossom(CFilterArgs* args, const BYTE* field, int s, double D)
{
    SetStatusText("Blossoming...");
    const CDADC* input = args->pdcIn;
    const SIZE size = input->GetSize();
    const int t = GetAutoMidToneLevel(static_cast<unsigned>(Accepted(&CFlowers::m_iAreaPcent)), field, &size);
    const std::unique_ptr<CPolygon> petal = MakeLeafPolygon(1, 0.5);
    const double length = Accepted(&CFlowers::m_PetalLength) * D / 100.0;
    const double width = length * Accepted(&CFlowers::m_PetalWidth) / 100.0;
    CPolyDrawStyle style;
    style.m_LineWidth = s;
    const int numFlowers = Accepted(&CFlowers::m_iNumFlowers);
    int count = 0;
    int tries = 0;
    while (!bAbort) {
        ++tries;
        const int x = RandomInt(0, size.cx - 1);
        const int y = RandomInt(0, size.cy - 1);
        const int v = GetForceFieldAt(field, x, y, &size);
        if (v >= t) {
            COLORREF centre;
            if (m_bFlowerColFromImage) {
                const COLORREF p = input->GetPixelClamped(x, y);
                style.m_colFill = RandomColorVariation(p, Accepted(&CFlowers::m_Variability) / 2.0);
                style.m_colLine = RandomColorVariation(p, Accepted(&CFlowers::m_Variability) / 2.0);
                centre = RandomColorVariation(p, Accepted(&CFlowers::m_Variability) / 2.0);
            } else {
                style.m_colFill = RandomColorVariation(m_colPetals, Accepted(&CFlowers::m_Variability));
                style.m_colLine = RandomColorVariation(m_colPetals, Accepted(&CFlowers::m_Variability));
                centre = RandomColorVariation(m_colCenter, Accepted(&CFlowers::m_Variability));
            }
            const double radius = Accepted(&CFlowers::m_CenDiam) * D / 100.0 / 2.0 * RandomReal(0.85, 1.15);
            DrawFlower(*petal, style, CVec(s * x, s * y, 0.0), CVec(length, width, 0.0), radius, centre,
                       args->pdcFil->m_pDC, &args->psOp);
            ++count;
            SetPercent(args->piPercent, 75, 100, count * 100 / numFlowers);
        }
        if (count >= numFlowers || tries >= kMaxFlowerTries)
            break;
    }
    return !bAbort;
}

void CFlowers::DrawFlower(const CPolygon& petal, const CPolyDrawStyle& style, const CVec& position, const CVec& size,
                          double radius, COLORREF centre, CDC* dc, CPsOp* ps) const
{
    const int petals = TruncToInt(Accepted(&CFlowers::m_iNumPetals) * (1.0 + RandomReal(0.0, Accepted(&CFlowers::m_Variability))));
    const double phase = RandomReal(0.0, kHalfTurn / 2.0);
    for (int i = 0; i < petals; ++i)
        DrawPolygonTransformed(dc, ps, petal, style, size, i * kFullTurn / petals + phase, position);
    {
        CPenAndBrush tools(dc);
        tools.Set(PS_SOLID, 1, centre, centre);
        dc->Ellipse(TruncToInt(position.x - radius), TruncToInt(position.y - radius),
                    TruncToInt(position.x + radius), TruncToInt(position.y + radius));
    }
    ps->SetColor(centre);
    ps->FillCircle(position.x, position.y, radius);
}
