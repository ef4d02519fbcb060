/*
 * Builds a Warhol-style grid. Each input pixel's match value against the filter's HSV colour is
 * box-smoothed and cut into a few levels. Each output tile then repaints the whole picture shrunk
 * to the tile, mapping level k to ink k of that tile's own palette. Apply owns the level buffer
 * and runs MakeWarholLevels before PaintTiles; progress runs 0–25 % matching, 25–50 % smoothing,
 * 50–75 % cutting and 75–100 % painting. Palettes live in a fixed array indexed
 * [column][row][ink], randomized on construction and stored as one settings line per tile.
 */
#include "effects/Warhol.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <new>
#include <vector>

#include "engine/ApplyStart.h"
#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "engine/Pooled.h"
#include "engine/helpers/ColorVariation.h"
#include "engine/helpers/ForceField.h"
#include "imaging/DADC.h"
#include "imaging/HsvColor.h"
#include "imaging/ParamIO.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CWarhol> gRegistrar;

// The match value of every input pixel into field; its smallest and largest
// value. False when stopped.
bool MatchPixels(const CDADC& input, const CHsvColor& hsv, BYTE* field, int* smallest, int* largest,
                 ProgressValue* progress)
{
    // Input rows hold blue, green, red bytes, hence RGB(p[2], p[1], p[0]); the field is laid out w
    // bytes per row.
    const int w = input.Width();
    const int h = input.Height();
    int low = 255, high = 0;
    for (int y = 0; y < h; ++y) {
        const BYTE* p = input.Row(y);
        BYTE* out = field + static_cast<size_t>(y) * w;
        for (int x = 0; x < w; ++x, p += 3) {
            const int v = hsv.MatchValue(RGB(p[2], p[1], p[0]));
            out[x] = static_cast<BYTE>(v);
            low = std::min(low, v);
            high = std::max(high, v);
        }
        if (bAbort)
            return false;
        SetPercent(progress, 0, 25, y * 100 / h);
    }
    *smallest = low;
    *largest = high;
    return true;
}

// Cuts smoothed values into inks levels: value v takes the first k for
// which v <= smallest + (k + 1) * range / inks.
void CutIntoLevels(BYTE* levels, const SIZE& size, int smallest, int largest, int inks, ProgressValue* progress)
{
    // The range is unsigned, so each threshold below is computed in unsigned arithmetic.
    const unsigned range = static_cast<unsigned>(largest - smallest);
    BYTE table[256];
    // Example: smallest 10, largest 210 and four inks give thresholds 60, 110, 160 and 210, so a
    // value of 100 maps to level 1. A value above largest falls back to the middle ink, inks / 2.
    for (int v = 0; v < 256; ++v) {
        table[v] = static_cast<BYTE>(inks / 2);
        for (int k = 0; k < inks; ++k)
            if (static_cast<unsigned>(v) <= smallest + (k + 1) * range / static_cast<unsigned>(inks)) {
                table[v] = static_cast<BYTE>(k);
                break;
            }
    }
    for (int y = 0; y < size.cy; ++y) {
        BYTE* row = levels + static_cast<size_t>(y) * size.cx;
        for (int x = 0; x < size.cx; ++x)
            row[x] = table[row[x]];
        if (bAbort)
            return;
        SetPercent(progress, 50, 75, y * 100 / size.cy);
    }
}

}  // namespace

CWarhol::CWarhol() { RandomizePalettes(); }

void CWarhol::RandomizePalettes()
{
    // The whole array is zeroed, then every entry of every tile gets a random colour, including
    // tiles and inks beyond the current counts.
    std::fill(&m_PaletteArr[0][0][0], &m_PaletteArr[0][0][0] + kMaxTiles * kMaxTiles * kMaxInks, COLORREF{0});
    for (auto& column : m_PaletteArr)
        for (auto& tile : column)
            for (COLORREF& ink : tile)
                ink = RandomColor();
}

void CWarhol::CopyPalettes(const CWarhol& source)
{
    std::copy(&source.m_PaletteArr[0][0][0], &source.m_PaletteArr[0][0][0] + kMaxTiles * kMaxTiles * kMaxInks,
              &m_PaletteArr[0][0][0]);
}

// Compares only the tiles and inks that a's counts use, clamped to the array's bounds; entries
// beyond them may differ.
bool CWarhol::SamePalettes(const CWarhol& a, const CWarhol& b)
{
    const int across = std::clamp(a.m_ixTiles, 0, kMaxTiles);
    const int down = std::clamp(a.m_iyTiles, 0, kMaxTiles);
    const int inks = std::clamp(a.m_iNumColors, 0, kMaxInks);
    for (int x = 0; x < across; ++x)
        for (int y = 0; y < down; ++y)
            for (int k = 0; k < inks; ++k)
                if (a.m_PaletteArr[x][y][k] != b.m_PaletteArr[x][y][k])
                    return false;
    return true;
}

// Writes or reads all kMaxTiles by kMaxTiles palettes, each under its own key built from its
// column and row index.
void CWarhol::PalettesIO(const SettingInfo& /*info*/, CWarhol& e, FILE* file, int write)
{
    for (int x = 0; x < kMaxTiles; ++x)
        for (int y = 0; y < kMaxTiles; ++y) {
            char key[32];
            std::snprintf(key, sizeof key, "m_PaletteArr%d-%d", x, y);
            ParamIOColorArray(file, key, e.m_PaletteArr[x][y], sizeof e.m_PaletteArr[x][y], write);
        }
}

void CWarhol::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    const int tiles = RandomInt(2, 6);
    m_ixTiles = tiles;
    m_iyTiles = tiles;
    m_iNumColors = RandomInt(2, 5);
    m_iHandStr = RandomInt(1, 24);
    m_iSplodge = RandomInt(2, 10);
    RandomizePalettes();
}

// Box-averages field into out over a (2r+1)-square window clipped at the borders. It keeps one
// running sum per column over the window's rows and slides a row sum along x, so each pixel costs
// a few additions whatever r is. Example: r = 2 at corner (0, 0) averages 3 by 3 = 9 values.
bool SmoothWarholLevels(const BYTE* field, BYTE* out, const SIZE& size, int r, ProgressValue* progress)
{
    const int w = size.cx;
    const int h = size.cy;
    r = std::max(r, 0);
    // Per column, the sum over the window's rows.
    std::vector<std::uint32_t> columns(static_cast<size_t>(w), 0);
    auto addRow = [&](int y) {
        const BYTE* row = field + static_cast<size_t>(y) * w;
        for (int x = 0; x < w; ++x)
            columns[x] += row[x];
    };
    auto removeRow = [&](int y) {
        const BYTE* row = field + static_cast<size_t>(y) * w;
        for (int x = 0; x < w; ++x)
            columns[x] -= row[x];
    };
    // The first window covers rows 0..r, or all rows when the picture is shorter than that.
    for (int y = 0; y <= std::min(r, h - 1); ++y)
        addRow(y);
    for (int y = 0; y < h; ++y) {
        if (y > 0) {
            if (y + r < h)
                addRow(y + r);
            if (y - r - 1 >= 0)
                removeRow(y - r - 1);
        }
        // rows and cols count only the part of the window inside the picture, so edge pixels are
        // divided by the number of values actually summed.
        const std::uint32_t rows = static_cast<std::uint32_t>(std::min(y + r, h - 1) - std::max(y - r, 0) + 1);
        std::uint32_t sum = 0;
        for (int x = 0; x <= std::min(r, w - 1); ++x)
            sum += columns[x];
        BYTE* row = out + static_cast<size_t>(y) * w;
        for (int x = 0; x < w; ++x) {
            if (x > 0) {
                if (x + r < w)
                    sum += columns[x + r];
                if (x - r - 1 >= 0)
                    sum -= columns[x - r - 1];
            }
            const std::uint32_t cols = static_cast<std::uint32_t>(std::min(x + r, w - 1) - std::max(x - r, 0) + 1);
            row[x] = static_cast<BYTE>(sum / (rows * cols));
        }
        if (bAbort)
            return false;
        SetPercent(progress, 25, 50, y * 100 / h);
    }
    return true;
}

bool CWarhol::MakeWarholLevels(CFilterArgs* args, BYTE* levels)
{
    ProgressValue* progress = args->piPercent;
    const CDADC& input = *args->pdcIn;
    const SIZE size = input.GetSize();
    SetStatusText("Creating...");
    // The match values are written over a pool buffer of the input's size.
    PooledField field(GetForceFieldPool().GetForceFieldRam(&size));
    if (!field)
        return false;
    int smallest = 0, largest = 0;
    // A plain picture has a range of 0: every value then takes the first ink.
    bool ok = MatchPixels(input, args->m_HsvColor, field.get(), &smallest, &largest, progress);
    if (ok) {
        SetStatusText("Splodging...");
        ok = SmoothWarholLevels(field.get(), levels, size, std::clamp(m_iSplodge, 0, kMaxSplodge), progress);
    }
    // The pool buffer is released as soon as smoothing is done; the cutting then works on levels
    // in place.
    field.Reset();
    if (ok)
        CutIntoLevels(levels, size, smallest, largest, Accepted(&CWarhol::m_iNumColors), progress);
    return ok && !bAbort;
}

void CWarhol::PaintTiles(CFilterArgs* args, const BYTE* levels)
{
    ProgressValue* progress = args->piPercent;
    const CDADC& input = *args->pdcIn;
    CDADC& filter = *args->pdcFil;
    const int s = GetAALevel(args);
    const int w = input.Width();
    const int h = input.Height();
    const int W = filter.Width();
    const int H = filter.Height();
    const int nx = Accepted(&CWarhol::m_ixTiles);
    const int ny = Accepted(&CWarhol::m_iyTiles);
    const int n = Accepted(&CWarhol::m_iNumColors);
    const double strength = HandStrength();
    std::vector<int> sourceColumns;
    int done = 0;
    for (int ty = 0; ty < ny; ++ty) {
        const int top = ty * H / ny;
        const int bottom = (ty + 1) * H / ny;  // exclusive
        for (int tx = 0; tx < nx; ++tx) {
            const int left = tx * W / nx;
            const int right = (tx + 1) * W / nx;  // exclusive
            // Every tile shows the whole picture, nx times narrower.
            sourceColumns.resize(static_cast<size_t>(std::max(right - left, 0)));
            for (int i = 0; i < right - left; ++i)
                sourceColumns[i] = i * nx / s % w;
            const COLORREF* palette = m_PaletteArr[tx][ty];
            for (int Y = top; Y < bottom; ++Y) {
                BYTE inks[kMaxInks][3];
                // Each output row draws fresh variations of the tile's inks with the hand
                // strength, so the colour jitter changes from row to row but stays constant along
                // a row.
                for (int k = 0; k < n; ++k) {
                    const COLORREF ink = RandomColorVariation(palette[k], strength);
                    inks[k][0] = GetBValue(ink);
                    inks[k][1] = GetGValue(ink);
                    inks[k][2] = GetRValue(ink);
                }
                // Rows are mapped the same way as columns, using ny and wrapping by the input
                // height.
                const BYTE* source = levels + static_cast<size_t>((Y - top) * ny / s % h) * w;
                BYTE* out = filter.Row(Y) + static_cast<size_t>(left) * 3;
                for (int i = 0; i < right - left; ++i, out += 3) {
                    const BYTE* ink = inks[source[sourceColumns[i]]];
                    out[0] = ink[0];
                    out[1] = ink[1];
                    out[2] = ink[2];
                }
                if (bAbort)
                    break;
            }
            ++done;
            SetPercent(progress, 75, 100, done * 100 / (nx * ny));
        }
        if (bAbort)
            return;
    }
}

bool CWarhol::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    ProgressValue* progress = start.progress;
    SetStatusText("Mary Mary...");
    SetPercent(progress, 0, 100, 0);
    const SIZE size = start.size;
    // Allocates one zero-initialized level byte per input pixel; if allocation fails, Apply
    // returns false.
    BYTE* levels = new (std::nothrow) BYTE[static_cast<size_t>(size.cx) * size.cy]();
    if (!levels)
        return false;
    if (!MakeWarholLevels(args, levels)) {
        delete[] levels;
        return false;
    }
    PaintTiles(args, levels);
    delete[] levels;
    SetPercent(progress, 0, 100, 101);
    SetStatusText("");
    return !bAbort;
}
