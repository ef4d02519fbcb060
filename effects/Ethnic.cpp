/*
 * Builds one tile of levels for the chosen pattern with TileLevel. The tile is repeated over the
 * picture by taking coordinates modulo the tile size and blended with the intensity field at
 * m_iEthnicPcent percent. The blended levels are painted onto the filter in scale-sized blocks
 * through a level table that cycles the palette. It also provides the name and value lookups for
 * the pattern setting through kEthPatTable.
 */
#include "effects/Ethnic.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ApplyStart.h"
#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "engine/Pooled.h"
#include "engine/helpers/ForceField.h"
#include "engine/helpers/PixelBlocks.h"
#include "imaging/DADC.h"
#include "imaging/HsvColor.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CEthnic> gRegistrar;

// The order of the texts matches kDiamond, kRectangle and kEllipse.
const char* const kEthPatTexts[] = {"Diamond", "Rectangle", "Ellipse"};

// Distance from the nearer edge as a share of the half: 0 at the edge, 1 in
// the middle. A half of 0 (a tile one pixel across) is all edge.
double FoldedShare(int p, int size)
{
    const int half = size / 2;
    if (half == 0)
        return 0.0;
    // For size 10 (half 5), p = 3 and p = 7 both give 0.6, and p = 5 gives 1. For an odd size 9
    // (half 4), p = 8 gives 0.25.
    const int e = p <= half ? p : size - p;
    return static_cast<double>(e) / half;
}

}  // namespace

const ValueTable kEthPatTable = {
    kEthPatTexts, 3, "GetEthPatDesc could not match type%d\n", "GetEthPatFromDesc(%s) could not match\n",
    "Could not get string selection", 0, false,
};

const char* GetEthPatDesc(int value) { return TableDesc(kEthPatTable, value); }
int GetEthPatFromDesc(const char* text) { return TableFromDesc(kEthPatTable, text); }

int CEthnic::TileLevel(int x, int y, int w, int h, int pattern)
{
    const double u = FoldedShare(y, h);
    const double v = FoldedShare(x, w);
    double level = 127.0;
    switch (pattern) {
    case kDiamond:
        // The diamond averages both shares: 255 in the centre, 0 in the corners, and 127 at the
        // middle of an edge.
        level = (u + v) * 255.0 / 2.0;
        break;
    case kRectangle:
        level = std::min(u, v) * 255.0;
        break;
    case kEllipse: {
        const double root2 = std::sqrt(2.0);
        // This is the distance from the tile centre in share space, scaled so that a corner
        // (distance √2) gives 0 and the centre gives 255. For u = v = 0.5 the distance is about
        // 0.707, giving about 127.
        level = (root2 - std::sqrt((1.0 - u) * (1.0 - u) + (1.0 - v) * (1.0 - v))) / root2 * 255.0;
        break;
    }
    default:
        break;
    }
    const int result = TruncToInt(level);
    // A level outside 0..255 is taken as 255.
    return result < 0 || result > 255 ? 255 : result;
}

void CEthnic::AutoChooseFilterParams(CHsvColor* hsv, const SIZE* /*imageSize*/)
{
    const bool invert = RandomBool();
    if (hsv) {
        hsv->SetSmooth(8);
        hsv->m_bInvert = invert ? 1 : 0;
    }
    m_ePattern = RandomIntBetween(kDiamond, kEllipse);
    m_iNumXRepeats = RandomIntBetween(1, 10);
    m_iNumYRepeats = RandomIntBetween(1, 10);
    for (COLORREF& c : m_Palette)
        c = RandomColor();
    m_iEthnicPcent = RandomIntBetween(5, 25);
}

bool CEthnic::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    SetPercent(start.progress, 0, 5, 100, "dream...");
    const SIZE size = start.size;
    const int W = size.cx;
    const int H = size.cy;
    const PooledField field(CreateForceField(start.input, &args->m_HsvColor));
    if (!field)
        return false;
    SetPercent(start.progress, 0, 10, 100, "time...");
    const PooledField pattern(CreateBlankForceField(&size));
    if (!pattern)
        return false;

    // More repeats than pixels would give tiles of no size: a tile is at
    // least one pixel.
    const int w = std::max(1, W / Accepted(&CEthnic::m_iNumXRepeats));
    // The width need not divide evenly. With W = 1000 and 3 repeats, w = 333, and column 999 wraps
    // to tile column 0, starting a fourth partial tile.
    const int h = std::max(1, H / Accepted(&CEthnic::m_iNumYRepeats));
    std::vector<BYTE> tile(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            tile[static_cast<size_t>(y) * w + x] = static_cast<BYTE>(TileLevel(x, y, w, h, m_ePattern));

    // The pattern blended with the intensity.
    SetPercent(start.progress, 0, 15, 100, "the...");
    // Each pixel is a * tile / 100 + level * (100 - a) / 100, with both terms truncated, so the
    // sum stays within a byte. For a = 20, a tile value of 200 and a field level of 100, the
    // result is 40 + 80 = 120.
    const unsigned a = static_cast<unsigned>(Accepted(&CEthnic::m_iEthnicPcent));
    for (int y = 0; y < H && !bAbort; ++y) {
        const BYTE* tileRow = tile.data() + static_cast<size_t>(y % h) * w;
        const BYTE* f = field.get() + static_cast<size_t>(y) * W;
        BYTE* p = pattern.get() + static_cast<size_t>(y) * W;
        for (int x = 0; x < W; ++x)
            p[x] = static_cast<BYTE>(a * tileRow[x % w] / 100 + f[x] * (100 - a) / 100);
    }

    SetPercent(start.progress, 0, 20, 100, ".the...dream...time..");
    LevelColorTable bands{};
    // Colours repeat in bands: with a palette of n colours, level n + 5 takes colour 5.
    for (int level = 0; level < 256; ++level)
        bands.Set(level, m_Palette[level % kPaletteSize]);
    const CBlockCanvas canvas(*start.filter, start.scale);
    for (int y = 0; y < H && !bAbort; ++y) {
        PaintLevelRow(bands, pattern.get() + static_cast<size_t>(y) * W, W, canvas, y);
        SetPercent(start.progress, 20, 100, y * 100 / H);
    }
    SetPercent(start.progress, 0, 20, 100, "wakeup...");
    SetPercent(start.progress, 0, 10, 101, "");
    return !bAbort;
}
