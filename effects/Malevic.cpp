#include "effects/Malevic.h"

#include <vector>

#include "engine/ApplyStart.h"
#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/Backgrounds.h"
#include "engine/helpers/ColorVariation.h"
#include "engine/helpers/DefaultPalette.h"
#include "imaging/DADC.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"
#include "platform/gdi/DC.h"

namespace {

const CFilterRegistrar<CMalevic> gRegistrar;

// An area in input pixels (inclusive) with its own colours.
struct MalevicBox {
    int left, top, right, bottom;
    COLORREF colours[CMalevic::kBoxColours];
};

}  // namespace

CMalevic::CMalevic() { SetDefaultPalette(m_Palette, kPaletteSize); }

void CMalevic::SizeUnderVarKeyIO(const SettingInfo& info, CMalevic& e, FILE* file, int write)
{
    ParamIODouble(file, info.key, &e.m_RadiusPcent, write);
}

bool CMalevic::SameSize(const CMalevic& a, const CMalevic& b) { return IsEqualParam(a.m_RadiusPcent, b.m_RadiusPcent); }

void CMalevic::BkgIO(const SettingInfo& /*info*/, CMalevic& e, FILE* file, int write) { e.m_Bkg.ParamIO(file, write); }

bool CMalevic::SameBkg(const CMalevic& a, const CMalevic& b) { return a.m_Bkg == b.m_Bkg; }

void CMalevic::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    m_Bkg.Randomize(1.0, 0, 0);
    m_RadiusPcent = RandomReal(5.0, 25.0);
    m_RadiusVar = RandomReal(0.0, 1.0);
    m_iNumBoxes = RandomIntBetween(10, 250);
    if (m_iNumBoxes < 250)
        m_Bkg.m_eImageType = CBkg::kImage;
    for (COLORREF& c : m_Palette)
        c = RandomColor();
}

bool CMalevic::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    SetPercent(start.progress, 5, 100, 100, "Daravuz Malevic...");
    DrawBackground(start.filter, start.input, m_Bkg);

    const int w = start.size.cx;
    const int h = start.size.cy;
    const int s = start.scale;
    const double R = PercentOfDiagonal(m_RadiusPcent, start.size);
    const int numBoxes = Accepted(&CMalevic::m_iNumBoxes);
    std::vector<MalevicBox> boxes(static_cast<size_t>(numBoxes));
    for (MalevicBox& box : boxes) {
        const int cx = RandomInt(0, w - 1);
        const int cy = RandomInt(0, h - 1);
        const double g = RandomReal(-R / 2.0, R / 2.0);
        const double l = RandomReal(-R / 2.0, R / 2.0);
        const int o = TruncToInt(R + g * m_RadiusVar) / 2;
        const int p = TruncToInt(R + l * m_RadiusVar) / 2;
        box.left = cx - o;
        box.right = cx + o;
        box.top = cy - p;
        box.bottom = cy + p;
        for (COLORREF& c : box.colours)
            c = m_Palette[RandomIntBetween(0, kPaletteSize - 1)];
    }

    CDC* dc = start.filter->m_pDC;
    const int numDabs = Accepted(&CMalevic::m_iNumDabs);
    for (int i = 0; i < numDabs; ++i) {
        const int x = RandomInt(0, w - 1);
        const int y = RandomInt(0, h - 1);
        for (const MalevicBox& box : boxes) {
            if (x < box.left || x > box.right || y < box.top || y > box.bottom)
                continue;
            const COLORREF nearest =
                FindNearestPaletteColor(box.colours, kBoxColours, start.input->GetPixelClamped(x, y) & 0xFFFFFF);
            const COLORREF colour = RandomColorVariation(nearest, 0.1);
            const int e = s * (box.right - box.left);
            const int f = s * (box.bottom - box.top);
            dc->FillSolidRect(x * s - e / 20, y * s - f / 20, e / 10, f / 10, colour);
            break;
        }
        SetPercent(start.progress, 10, 100, i * 100 / numDabs, "");
        if (bAbort)
            break;
    }
    SetPercent(start.progress, 0, 100, 101, "");
    return !bAbort;
}
