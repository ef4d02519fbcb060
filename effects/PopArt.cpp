/*
 * Splits the picture into four intensity bands and fills each with its own flat pattern. Apply
 * builds a force field and gets the band limits from GetBands. For each band in turn, from darkest
 * to lightest, it draws that panel's pattern over a whole scratch canvas the size of the filter.
 * It then copies the scratch canvas into the filter only where the field lies in the band, and
 * optionally stamps black dots along the band's traced border. AutoChooseFilterParams randomizes
 * the panels, brightening each one more than the last.
 */
#include "effects/PopArt.h"

#include <algorithm>

#include "engine/ApplyStart.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/ForceField.h"
#include "engine/helpers/Hatching.h"
#include "engine/helpers/LevelBorders.h"
#include "engine/helpers/MaskBlits.h"
#include "engine/Pooled.h"
#include "engine/helpers/RangeCopy.h"
#include "engine/helpers/SavedDcState.h"
#include "imaging/ColorHelpers.h"
#include "imaging/HsvColor.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CPopArt> gRegistrar;

// The built-in panel settings, darkest band first, which the constructor copies in.
struct PanelDefaults {
    int geom;
    COLORREF fore, back;
    double size;
};
constexpr PanelDefaults kDefaults[CPopArt::kNumPanels] = {
    {CPopPanel::kDots, RGB(0, 0, 255), RGB(0, 0, 0), 0.8272},
    {CPopPanel::kRightStripes, RGB(0, 255, 0), RGB(0, 128, 0), 0.9},
    {CPopPanel::kLeftStripes, RGB(128, 255, 255), RGB(255, 0, 128), 1.0},
    {CPopPanel::kLeftStripes, RGB(255, 255, 255), RGB(255, 255, 0), 1.0},
};

// Black dots of radius r, outlined, on the band's border, centred on the
// top-left corner of each bordering pixel's block.
void DrawOutline(CDADC& canvas, const BYTE* border, const SIZE& size, int scale, int r)
{
    const CDiscStamp dot(r, true);
    constexpr BYTE kBlack[3] = {0, 0, 0};
    // The border map is row-major over the input size. The stamps go at x * scale, y * scale on
    // the filter canvas, and a stop is checked after every column.
    for (int x = 0; x < size.cx; ++x) {
        for (int y = 0; y < size.cy; ++y)
            if (border[static_cast<size_t>(y) * size.cx + x] > 0)
                dot.Stamp(canvas, x * scale, y * scale, kBlack);
        if (bAbort)
            return;
    }
}

}  // namespace

void CPopPanel::Randomize(double factor)
{
    if (RandomBool())
        m_eGeom = kDots;
    else
        m_eGeom = RandomBool() ? kLeftStripes : kRightStripes;
    m_colFore = RandomColor();
    // The background starts as the RGB complement of the foreground before both are scaled. For
    // example, foreground (200, 50, 0) gives background (55, 205, 255).
    m_colBack = RGB(255 - GetRValue(m_colFore), 255 - GetGValue(m_colFore), 255 - GetBValue(m_colFore));
    m_colFore = ScaleColor(m_colFore, factor);
    m_colBack = ScaleColor(m_colBack, factor);
    m_FeatureSize = RandomReal(kMinFeatureSize, kMaxFeatureSize);
}

void CPopPanel::Draw(CDC* dc, const SIZE& size) const
{
    dc->FillSolidRect(RECT{0, 0, size.cx, size.cy}, m_colBack);
    // Tiny pictures make features under a pixel: one pixel keeps the grid
    // and the stripe spacing from collapsing.
    const int n = std::max(1, PercentOfDiagonalInt(m_FeatureSize, size));
    // A geometry outside the four cases leaves only the background fill.
    switch (m_eGeom) {
    case kDots:
        DrawCheckerDots(dc, size, n, m_colFore);
        break;
    case kLeftStripes:
        DrawDiagonalHatch(dc, &size, 3 * n, n, m_colFore, 0);
        break;
    case kRightStripes:
        DrawDiagonalHatch(dc, &size, 3 * n, n, m_colFore, 1);
        break;
    case kSolid:
        dc->FillSolidRect(RECT{0, 0, size.cx, size.cy}, m_colFore);
        break;
    default:
        break;
    }
}

void DrawCheckerDots(CDC* dc, const SIZE& size, int n, COLORREF colour)
{
    // Forcing n to at least 1 prevents a division by zero in w / n.
    if (n < 1)
        n = 1;
    CBrush brush;
    brush.CreateSolidBrush(colour);
    const CSavedDcState saved(dc);
    dc->SelectObject(&brush);
    dc->SelectObject(static_cast<CPen*>(GetStockObject(NULL_PEN)));
    const unsigned w = static_cast<unsigned>(size.cx);
    const unsigned h = static_cast<unsigned>(size.cy);
    // Cells are a little narrower than n, because the width is shared among w / n + 1 columns. For
    // example, w = 100 and n = 30 give 4 columns, each 25 pixels wide. The last column still ends
    // at w.
    const unsigned nx = w / n + 1;
    const unsigned ny = h / n + 1;
    for (unsigned i = 0; i < nx; ++i) {
        // Starting each column at row i % 2 and stepping by 2 fills only the cells where i + j is
        // even.
        for (unsigned j = i % 2; j < ny; j += 2)
            dc->Ellipse(static_cast<int>(w * i / nx), static_cast<int>(h * j / ny), static_cast<int>((i + 1) * w / nx),
                        static_cast<int>((j + 1) * h / ny));
        if (bAbort)
            break;
    }
}

CPopArt::CPopArt()
{
    for (int i = 0; i < kNumPanels; ++i) {
        m_Panel[i].m_eGeom = kDefaults[i].geom;
        m_Panel[i].m_colFore = kDefaults[i].fore;
        m_Panel[i].m_colBack = kDefaults[i].back;
        m_Panel[i].m_FeatureSize = kDefaults[i].size;
    }
}

void CPopArt::KeepPanelInRange(CPopPanel* panel)
{
    panel->m_eGeom = KeepWithinRange(panel->m_eGeom, static_cast<int>(CPopPanel::kDots),
                                     static_cast<int>(CPopPanel::kSolid));
    // The negated comparison also catches a NaN feature size and sets it to the minimum; the next
    // line then caps the size at the maximum.
    if (!(panel->m_FeatureSize >= CPopPanel::kMinFeatureSize))
        panel->m_FeatureSize = CPopPanel::kMinFeatureSize;
    panel->m_FeatureSize = std::min(panel->m_FeatureSize, CPopPanel::kMaxFeatureSize);
}

void CPopArt::AutoChooseFilterParams(CHsvColor* hsv, const SIZE* /*imageSize*/)
{
    const int smooth = RandomInt(3, 5);
    if (hsv) {
        hsv->SetSmooth(smooth);
        hsv->m_bInvert = 0;
    }
    // Each lighter panel's colours are scaled up more. The last panel is then forced to solid,
    // which replaces the geometry its Randomize call drew.
    const double factors[kNumPanels] = {0.5, 1.0, 2.0, 6.0};
    for (int i = 0; i < kNumPanels; ++i)
        m_Panel[i].Randomize(factors[i]);
    m_Panel[3].m_eGeom = CPopPanel::kSolid;
    m_OutlinePcent = RandomReal(1.0 / 18.0, 1.0 / 6.0);
    m_CenterLevel = RandomReal(0.3, 0.6);
}

void CPopArt::GetBands(int* low, int* high) const
{
    int levels[kNumPanels];
    for (unsigned i = 0; i < kNumPanels; ++i)
        levels[i] = LevelTableEntry(i, kNumPanels, m_CenterLevel, kMinCenterLevel, kMaxCenterLevel);
    for (int i = 0; i < kNumPanels; ++i) {
        // Band i runs from level i - 1 to level i, with the first starting at 0 and the last
        // ending at 255. Neighbouring bands therefore share their boundary levels.
        low[i] = i == 0 ? 0 : levels[i - 1];
        high[i] = i == kNumPanels - 1 ? 255 : levels[i];
    }
}

bool CPopArt::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    ProgressValue* progress = start.progress;
    const int s = start.scale;
    const SIZE size = start.size;
    SetPercent(progress, 0, 5, 100, "Hey like...");
    const PooledField field(CreateForceField(start.input, &args->m_HsvColor));
    if (!field)
        return false;
    CDADC& filter = *start.filter;
    const SIZE filterSize = filter.GetSize();
    // One scratch canvas is reused for every band, and each panel redraws it completely before it
    // is copied.
    const PooledCanvas panel(GetDadcPool().GetDADC(filterSize));
    if (!panel)
        return false;
    int low[kNumPanels], high[kNumPanels];
    GetBands(low, high);
    SetPercent(progress, 0, 10, 100, "Wow! Man like....");
    SetPercent(progress, 0, 15, 100, "Groovy....");

    const double outline = Accepted(&CPopArt::m_OutlinePcent);
    for (int i = 0; i < kNumPanels; ++i) {
        SetStatusText("...Roy...");
        if (bAbort)
            break;
        SetStatusText("...Lichtenstein...");
        m_Panel[i].Draw(panel->m_pDC, filterSize);
        SetStatusText("...Lucy...");
        // Bands are copied in order from dark to light, so a boundary level ends up with the
        // lighter band's pattern.
        CopyWhereInRange(filter, *panel, field.get(), size, s, low[i], high[i]);
        // For bands 0..3 this reports 0, 33, 66 and 100 percent of the 15..90 range.
        SetPercent(progress, 15, 90, i * 100 / 3);
        if (outline > 0.0) {
            // The border is traced at input size. If it cannot be made, only that band's outline
            // is skipped, while a missing field or scratch canvas makes Apply fail.
            const PooledField border(TraceOutlineForRange(low[i], high[i], field.get(), &size));
            if (border)
                DrawOutline(filter, border.get(), size, s, TruncToInt(PercentOfDiagonal(outline, filterSize)));
        }
        if (bAbort)
            break;
    }
    SetStatusText("Wow...");
    SetPercent(progress, 0, 10, 100);
    SetStatusText("");
    return !bAbort;
}
