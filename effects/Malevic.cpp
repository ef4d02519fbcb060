/*
 * Paints the Malevic effect. MakeBoxes scatters areas of random centre and size over the input,
 * each given 32 colours picked from the palette. Each dab then takes a random input pixel and is
 * painted by the first area in the list that contains it, in that area's colour nearest the pixel.
 * Where areas overlap, only the earliest gets dabs, and pixels outside every area show the
 * background.
 */
#include "effects/Malevic.h"

#include "engine/ApplyStart.h"
#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/Backgrounds.h"
#include "engine/helpers/ColorVariation.h"
#include "engine/helpers/DefaultPalette.h"
#include "imaging/DADC.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CMalevic> gRegistrar;

}  // namespace

// The palette holds the default colours before any settings are read.
CMalevic::CMalevic() { SetDefaultPalette(m_Palette, kPaletteSize); }

void CMalevic::BkgLines(const SettingInfo& /*info*/, CMalevic& e, FILE* file, int write)
{
    e.m_Bkg.ParamIO(file, write);
}

bool CMalevic::SameBkg(const CMalevic& a, const CMalevic& b) { return a.m_Bkg == b.m_Bkg; }

void CMalevic::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    m_Bkg.Randomize(1.0, 0, 0);
    m_RadiusPcent = RandomReal(5, 25);
    m_RadiusVar = RandomReal(0, 1);
    // Any count below 250 switches the background to the input image; at 250 the choice from
    // Randomize stands.
    m_iNumBoxes = RandomIntBetween(10, 250);
    if (m_iNumBoxes < 250)
        m_Bkg.m_eImageType = CBkg::kImage;
    for (COLORREF& c : m_Palette)
        c = RandomColor();
}

void CMalevic::MakeBoxes(std::vector<Box>& boxes, const SIZE& size) const
{
    // R is a share of the diagonal. Each side is R plus a random offset of up to R/2 scaled by the
    // variation, then halved into a half extent. Example: diagonal 1000 at 15 percent gives R 150;
    // variation 0.5 and g 40 give o = 170 / 2 = 85, a box 170 wide.
    const double R = PercentOfDiagonal(Accepted(&CMalevic::m_RadiusPcent), size);
    const double variation = Accepted(&CMalevic::m_RadiusVar);
    const int count = Accepted(&CMalevic::m_iNumBoxes);
    boxes.resize(static_cast<size_t>(count));
    for (Box& box : boxes) {
        const int cx = RandomInt(0, size.cx - 1);
        const int cy = RandomInt(0, size.cy - 1);
        const double g = RandomReal(-R / 2, R / 2);
        const double l = RandomReal(-R / 2, R / 2);
        const int o = TruncToInt(R + g * variation) / 2;
        const int p = TruncToInt(R + l * variation) / 2;
        box.left = cx - o;
        box.right = cx + o;
        box.top = cy - p;
        box.bottom = cy + p;
        // Each colour is drawn on its own, so a box may hold one palette colour more than once.
        for (COLORREF& c : box.colors)
            c = m_Palette[RandomIntBetween(0, kPaletteSize - 1)];
    }
}

void CMalevic::PaintDab(CDADC& filter, const CDADC& input, const Box& box, int x, int y, int scale)
{
    const COLORREF colour =
        RandomColorVariation(FindNearestPaletteColor(box.colors, kBoxColors, input.GetPixelClamped(x, y)), 0.1);
    const int e = scale * (box.right - box.left);
    const int f = scale * (box.bottom - box.top);
    // The dab is centred on the scaled pixel, a tenth of the box's scaled sides: a 170 x 120 box
    // at scale 2 gives a 34 x 24 rectangle starting 17 left and 12 above.
    filter.m_pDC->FillSolidRect(x * scale - e / 20, y * scale - f / 20, e / 10, f / 10, colour);
}

bool CMalevic::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    SetPercent(start.progress, 5, 100, 100, "Daravuz Malevic...");
    DrawBackground(start.filter, start.input, m_Bkg);

    std::vector<Box> boxes;
    MakeBoxes(boxes, start.size);
    const int w = start.size.cx;
    const int h = start.size.cy;
    const int numDabs = Accepted(&CMalevic::m_iNumDabs);
    for (int i = 0; i < numDabs; ++i) {
        const int x = RandomInt(0, w - 1);
        const int y = RandomInt(0, h - 1);
        // Bounds are inclusive, so a dab on a box's right or bottom edge belongs to it; the first
        // containing box wins.
        for (const Box& box : boxes) {
            if (box.left <= x && x <= box.right && box.top <= y && y <= box.bottom) {
                PaintDab(*start.filter, *start.input, box, x, y, start.scale);
                break;
            }
        }
        SetPercent(start.progress, 10, 100, static_cast<int>(static_cast<long long>(i) * 100 / numDabs), "");
        if (bAbort)
            break;
    }
    SetPercent(start.progress, 0, 100, 101, "");
    return !bAbort;
}
