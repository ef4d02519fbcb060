/*
 * Draws a star field on a black canvas from the input's force field. Apply fills black first.
 * DrawBackgroundEnergy then tints each input pixel's block by its field value, PlaceStars picks
 * star positions by rejection sampling against the field, and last each record is drawn either as
 * a spiked polygon with an optional halo or as a single point. Star records hold canvas
 * coordinates that are already multiplied by the scale. Progress runs 5 to 40 for the background,
 * 40 to 50 for placing and 90 to 100 for drawing.
 */
#include "effects/StarDust.h"

#include <algorithm>

#include "engine/ApplyStart.h"
#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "engine/Pooled.h"
#include "engine/helpers/ForceField.h"
#include "imaging/ColorHelpers.h"
#include "imaging/DADC.h"
#include "imaging/HsvColor.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CStarDust> gRegistrar;

// The star, halo and background colours that AutoChooseFilterParams chooses together.
struct StarScheme {
    COLORREF star;
    COLORREF halo;
    COLORREF bkg;
};
constexpr StarScheme kSchemes[] = {
    {RGB(250, 250, 255), RGB(250, 250, 255), RGB(0, 0, 200)},
    {RGB(0, 255, 255), RGB(255, 255, 255), RGB(0, 128, 0)},
    {RGB(255, 255, 128), RGB(255, 255, 255), RGB(128, 128, 255)},
    {RGB(255, 77, 77), RGB(255, 255, 255), RGB(255, 128, 0)},
    {RGB(250, 250, 255), RGB(250, 250, 255), RGB(0, 0, 200)},
    {RGB(128, 255, 128), RGB(255, 255, 128), RGB(0, 128, 0)},
};

// Upper bound of the random threshold that a plain star's field value must reach, so a value near
// 255 nearly always passes and a dark one seldom does.
constexpr int kMaxRandomLevel = 253;

}  // namespace

void CStarDust::AutoChooseFilterParams(CHsvColor* hsv, const SIZE* /*imageSize*/)
{
    const int smooth = RandomIntBetween(2, 8);
    if (hsv)
        hsv->SetSmooth(smooth);
    m_iNumStars = RandomInt(400, kMaxStars);
    m_iBkgEner = RandomInt(50, 100);
    // Many stars get small spikes and a few spiked ones; fewer stars get larger spikes and more of
    // them.
    if (m_iNumStars < 2000) {
        m_SpikeDiam = RandomReal(kMinSpikeDiam, 5.125);
        m_iSpikedPcent = RandomInt(5, 20);
    } else {
        m_SpikeDiam = RandomReal(kMinSpikeDiam, 0.5);
        m_iSpikedPcent = RandomInt(1, 5);
    }
    m_bHalos = RandomInt(0, 100) > 33;
    // Indices 0 to 5 cover the six schemes.
    const StarScheme& scheme = kSchemes[RandomIntBetween(0, 5)];
    m_colStar = scheme.star;
    m_colHalo = scheme.halo;
    m_colBkg = scheme.bkg;
}

bool CStarDust::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    const int s = start.scale;
    SetPercent(start.progress, 0, 5, 100, "big banging...");
    const PooledField field(CreateForceField(start.input, &args->m_HsvColor));
    if (!field)
        return false;
    // On a picture of a pixel or two the level can lie above every value,
    // and no spiked star would ever be placed: held at the brightest value.
    const BYTE* values = field.get();
    const size_t count = static_cast<size_t>(start.size.cx) * start.size.cy;
    const int level = std::min(GetAutoMidToneLevel(50, values, &start.size),
                               static_cast<int>(*std::max_element(values, values + count)));
    // The count divides the progress: a value set in code is held in range.
    const int n = Accepted(&CStarDust::m_iNumStars);
    std::vector<CStarRec> stars;
    stars.reserve(static_cast<size_t>(n));

    CDADC* filter = start.filter;
    CDC* dc = filter->m_pDC;
    dc->FillSolidRect(0, 0, filter->Width(), filter->Height(), RGB(0, 0, 0));
    if (Accepted(&CStarDust::m_iBkgEner) > 0) {
        SetStatusText("Background energy...");
        DrawBackgroundEnergy(filter, start.size, s, Accepted(&CStarDust::m_iBkgEner), m_colBkg, field.get(),
                             start.progress);
    }
    PlaceStars(stars, start.size, s, field.get(), level, start.progress);

    // OR-ing 32 into each channel makes every channel at least 32 before scaling, so a star colour
    // with a zero channel still brightens there.
    const COLORREF bright = ScaleColor(m_colStar | RGB(32, 32, 32), 3.0);
    CPen starPen(PS_SOLID, 1, m_colStar);
    CBrush brush(bright);
    CPen haloPen(PS_SOLID, s, m_colHalo);
    // The old pen and brush are kept and selected back after the loop.
    CPen* oldPen = dc->SelectObject(&starPen);
    CBrush* oldBrush = dc->SelectObject(&brush);
    SetStatusText("Astronomy Dominee...");
    for (size_t index = 0; index < stars.size(); ++index) {
        const CStarRec& star = stars[index];
        const int x = star.x;
        const int y = star.y;
        if (star.spike != 0) {
            const int m = star.spike;
            const int o = star.waist;
            // Eight points alternate between four spike tips, m from the centre on the axes, and
            // four waist points, o in along the diagonals, giving a four-pointed star.
            const POINT points[8] = {{x, y - m}, {x + o, y - o}, {x + m, y}, {x + o, y + o},
                                     {x, y + m}, {x - o, y + o}, {x - m, y}, {x - o, y - o}};
            dc->Polygon(points, 8);
            if (m_bHalos && star.halo > 0) {
                CGdiObject* brushBefore = dc->SelectStockObject(NULL_BRUSH);
                CPen* penBefore = dc->SelectObject(&haloPen);
                // The halo is an unfilled ring drawn with a pen s wide. Its box runs s further
                // right and down, and at scale 1 one pixel is added to the radius.
                const int v = s == 1 ? star.halo + 1 : star.halo;
                dc->Ellipse(x - v, y - v, x + v + s, y + v + s);
                dc->SelectObject(brushBefore);
                dc->SelectObject(penBefore);
            }
        } else {
            const COLORREF colour = RandomBool() ? m_colStar : bright;
            // At scale 1 this is a single pixel. Otherwise it is an s by s block on the scale
            // grid, because the record's coordinates are already multiples of s.
            if (s < 2)
                dc->SetPixel(x, y, colour);
            else
                dc->FillSolidRect(x / s * s, y / s * s, s, s, colour);
        }
        if (bAbort)
            break;
        // Progress counts against n, so it stays short of 100 when PlaceStars stopped early on
        // abort.
        SetPercent(start.progress, 90, 100, static_cast<int>(index * 100 / static_cast<size_t>(n)));
    }
    dc->SelectObject(oldPen);
    dc->SelectObject(oldBrush);
    SetPercent(start.progress, 0, 100, 100);
    SetStatusText("");
    return !bAbort;
}

// Writes each input pixel's energy as an s by s block. e = energy x field / 100, and each channel
// is scaled by e / 255: energy 80 at field 200 gives e = 160, and a blue of 200 becomes 125. A
// zero e leaves the black fill. The writes assume 3 bytes per pixel and a canvas at least s times
// the input in each direction.
void CStarDust::DrawBackgroundEnergy(CDADC* filter, SIZE input, int s, int energy, COLORREF colour,
                                     const BYTE* field, ProgressValue* progress)
{
    const int red = GetRValue(colour);
    const int green = GetGValue(colour);
    const int blue = GetBValue(colour);
    const int w = input.cx;
    const int h = input.cy;
    // Column by column, as the progress goes; each block written straight
    // into the canvas's rows (blue, green, red).
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            const int e = energy * GetForceFieldAt(field, x, y, &input) / 100;
            if (e == 0)
                continue;
            const BYTE b = static_cast<BYTE>(blue * e / 255);
            const BYTE g = static_cast<BYTE>(green * e / 255);
            const BYTE r = static_cast<BYTE>(red * e / 255);
            for (int dy = 0; dy < s; ++dy) {
                BYTE* p = filter->Row(s * y + dy) + 3 * s * x;
                for (int dx = 0; dx < s; ++dx, p += 3) {
                    p[0] = b;
                    p[1] = g;
                    p[2] = r;
                }
            }
        }
        if (bAbort)
            return;
        SetPercent(progress, 5, 40, x * 100 / w);
    }
}

// Fills stars with plain ones first and spiked ones after, up to n in all, drawing random input
// pixels until one passes. A plain star needs the field to reach a fresh random threshold. A
// spiked star needs the fixed level, which Apply clamps so that at least one pixel passes.
void CStarDust::PlaceStars(std::vector<CStarRec>& stars, SIZE input, int s, const BYTE* field, int level,
                           ProgressValue* progress) const
{
    SetStatusText("Gravitas...");
    const int n = Accepted(&CStarDust::m_iNumStars);
    const int D = TruncToInt(DiagonalLength(input));
    // Maximum spike from the diagonal and the percent setting: a diagonal of 500 with m_SpikeDiam
    // 2 at scale 1 gives 5. With 1000 stars at 10 percent spiked, plain is 900 and 100 are spiked.
    const int M = TruncToInt(D * Accepted(&CStarDust::m_SpikeDiam) * s / 200);
    const int plain = n - n * Accepted(&CStarDust::m_iSpikedPcent) / 100;
    const int w = input.cx;
    const int h = input.cy;
    auto placed = [&](const CStarRec& star) {
        stars.push_back(star);
        SetPercent(progress, 40, 50, static_cast<int>(stars.size() * 100 / static_cast<size_t>(n)));
    };
    while (static_cast<int>(stars.size()) < plain && !bAbort) {
        const int x = RandomInt(0, w - 1);
        const int y = RandomInt(0, h - 1);
        const int v = GetForceFieldAt(field, x, y, &input);
        if (v < RandomInt(0, kMaxRandomLevel))
            continue;
        placed(CStarRec{s * x, s * y});
    }
    while (static_cast<int>(stars.size()) < n && !bAbort) {
        const int x = RandomInt(0, w - 1);
        const int y = RandomInt(0, h - 1);
        const int v = GetForceFieldAt(field, x, y, &input);
        if (v < level)
            continue;
        // Adding 2s makes the spike grow with the scale. m = 12 gives o = 2 and a halo of 2 x 14 /
        // 5 = 5.
        const int m = RandomInt(2, M) + 2 * s;
        const int o = m / 6;
        placed(CStarRec{s * x, s * y, m, o, 2 * (m + o) / 5});
    }
}
