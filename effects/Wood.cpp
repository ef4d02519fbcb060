/*
 * Cuts each input pixel's force-field level into repeating bands of m_iModNum levels and paints
 * each zone of a band in one colour of a rotated wood scheme, counting pixels per zone. It then
 * scatters short strokes, in the commonest zone's colour scaled by 0.5, at random pixels of that
 * zone. The zone buffer written while painting is what the fleck pass reads, so painting must
 * finish first. The field itself is given back before any fleck is drawn.
 */
#include "effects/Wood.h"

#include <algorithm>

#include "engine/ApplyStart.h"
#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "engine/Pooled.h"
#include "engine/helpers/ForceField.h"
#include "engine/helpers/PixelBlocks.h"
#include "engine/helpers/SavedDcState.h"
#include "engine/helpers/Strokes.h"
#include "imaging/ColorHelpers.h"
#include "imaging/DADC.h"
#include "imaging/HsvColor.h"
#include "imaging/Random.h"
#include "platform/gdi/DC.h"

namespace {

const CFilterRegistrar<CWood> gRegistrar;

constexpr double kPi = 3.14159265359;
constexpr int kMaxSchemeColors = 8;

struct WoodScheme {
    const char* name;
    int count;
    COLORREF colors[kMaxSchemeColors];
};

constexpr WoodScheme kSchemes[CWood::kNumSchemes] = {
    {"Legno05", 4, {RGB(105, 64, 41), RGB(151, 104, 71), RGB(179, 135, 98), RGB(142, 97, 70)}},
    {"Pav03", 4, {RGB(87, 61, 31), RGB(114, 87, 47), RGB(121, 89, 49), RGB(108, 65, 21)}},
    {"Legno04", 4, {RGB(135, 42, 8), RGB(158, 57, 15), RGB(174, 68, 14), RGB(186, 79, 19)}},
    {"Mahogany", 4, {RGB(131, 45, 32), RGB(110, 45, 51), RGB(43, 12, 9), RGB(79, 19, 21)}},
    {"Walnut", 4, {RGB(42, 51, 32), RGB(107, 53, 53), RGB(136, 57, 50), RGB(155, 105, 56)}},
    {"Radica", 4, {RGB(49, 22, 13), RGB(162, 53, 17), RGB(213, 76, 18), RGB(237, 102, 14)}},
    {"Pav07", 4, {RGB(246, 160, 100), RGB(246, 165, 95), RGB(200, 114, 46), RGB(188, 116, 54)}},
};

}  // namespace

const char* CWood::GetSchemeName(int scheme)
{
    return scheme >= 0 && scheme < kNumSchemes ? kSchemes[scheme].name : nullptr;
}

void CWood::AutoChooseFilterParams(CHsvColor* hsv, const SIZE* /*imageSize*/)
{
    m_iNumFlex = RandomInt(kMinFlex, kMaxFlex);
    m_iModNum = RandomInt(kMinModNum, kMaxModNum);
    m_Fleck.m_iType = RandomInt(1, 3);
    m_Fleck.m_Angle = RandomReal(0.0, kPi);
    m_iColScheme = RandomInt(0, kNumSchemes - 1);
    // The smoothing is drawn even without hsv, so all six draws happen whatever the caller passes.
    const int smooth = RandomInt(2, 5);
    if (hsv)
        hsv->SetSmooth(smooth);
}

bool CWood::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    ProgressValue* progress = start.progress;
    SetPercent(progress, 0, 5, 100);
    SetStatusText("Seeding...");
    PooledField field(CreateForceField(start.input, &args->m_HsvColor));
    if (!field)
        return false;
    SetPercent(progress, 0, 10, 100);
    const PooledField zones(GetForceFieldPool().GetForceFieldRam(&start.size));
    if (!zones)
        return false;

    const WoodScheme& scheme = kSchemes[Accepted(&CWood::m_iColScheme)];
    const int n = scheme.count;
    const int first = RandomInt(0, n - 1);
    COLORREF palette[kMaxSchemeColors];
    // The scheme is rotated by a random start, so which colour gets the first levels of each band
    // changes from run to run.
    for (int i = 0; i < n; ++i)
        palette[i] = scheme.colors[(i + first) % n];

    // Zone and colour of every intensity.
    const unsigned period = static_cast<unsigned>(Accepted(&CWood::m_iModNum));
    BYTE zoneOf[256];
    LevelColorTable colours{};
    for (unsigned v = 0; v < 256; ++v) {
        // Each period of levels is split into n equal zones: with period 32 and 4 colours, v 70
        // gives 6 * 4 / 32 = 0 and v 90 gives 26 * 4 / 32 = 3.
        zoneOf[v] = static_cast<BYTE>(((v % period) * n) / period);
        colours.Set(static_cast<int>(v), palette[zoneOf[v]]);
    }

    SetStatusText("Growing tree...");
    const int w = start.size.cx;
    const int h = start.size.cy;
    const int s = start.filter->Width() / w;
    const CBlockCanvas canvas(*start.filter, s);
    unsigned long long counts[kMaxSchemeColors] = {};
    for (int y = 0; y < h; ++y) {
        const BYTE* levels = field.get() + static_cast<size_t>(y) * w;
        BYTE* rowZones = zones.get() + static_cast<size_t>(y) * w;
        PaintLevelRow(colours, levels, w, canvas, y);
        for (int x = 0; x < w; ++x) {
            rowZones[x] = zoneOf[levels[x]];
            ++counts[rowZones[x]];
        }
        SetPercent(progress, 10, 90, y * 100 / h);
        if (bAbort)
            break;
    }
    field.Reset();

    SetStatusText("Sawing...");
    // Only the first n counts are searched; on a tie the lowest zone wins.
    const int dominant = static_cast<int>(std::max_element(counts, counts + n) - counts);
    CDC* dc = start.filter->m_pDC;
    // pen is declared before saved, so saved is destroyed first and the old pen is back in the DC
    // before this one is deleted.
    CPen pen(PS_SOLID, s == 4 ? 3 : 1, ScaleColor(palette[dominant], 0.5));
    const CSavedDcState saved(dc);  // gives the pen back before it goes
    dc->SelectObject(&pen);
    // The centre may lie anywhere in a region three canvases wide and high around the canvas, so
    // across-flecks follow arcs round it and along-flecks point at it.
    const POINT centre(RandomInt(-w * s, 2 * w * s), RandomInt(-h * s, 2 * h * s));
    const int flecks = Accepted(&CWood::m_iNumFlex);
    // The tries bound ends the loop even when too few picks land in the zone: 750 flecks allow
    // 1,500,000 random picks.
    const long long maxTries = 2000LL * flecks;
    int m = 1;
    long long tries = 0;
    while (!bAbort) {
        const int x = RandomInt(0, w - 1);
        const int y = RandomInt(0, h - 1);
        if (zones.get()[static_cast<size_t>(y) * w + x] == dominant) {
            CStroke stroke;
            stroke.x = x * s;
            stroke.y = y * s;
            stroke.length = RandomReal(s, 5.0 * s);
            const POINT at(stroke.x, stroke.y);
            if (m_Fleck.m_iType == kFleckAcross)
                stroke.angle = GetAngleToPoint(at, centre) + kPi / 2.0;
            else if (m_Fleck.m_iType == kFleckAlong)
                stroke.angle = GetAngleToPoint(at, centre);
            else
                stroke.angle = m_Fleck.m_Angle;
            DrawStroke(&stroke, dc, nullptr);
            ++m;
            // Progress runs from 90 toward 100 as m nears flecks; picks that land in other zones
            // report nothing.
            SetPercent(progress, 90, 100, m * 100 / flecks);
        }
        ++tries;
        if (tries > maxTries || m >= flecks)
            break;
    }
    SetStatusText("");
    return !bAbort;
}
