#include "effects/ColoredChrome.h"

#include <algorithm>
#include <vector>

#include "engine/ApplyStart.h"
#include "engine/FilterFactory.h"
#include "engine/Pooled.h"
#include "engine/helpers/ForceField.h"
#include "engine/helpers/PixelBlocks.h"
#include "engine/helpers/PixelColumns.h"
#include "imaging/ColorHelpers.h"
#include "imaging/DADC.h"
#include "imaging/HsvColor.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CColoredChrome> gRegistrar;

// What the wave makes of every intensity, so the pixel loop only looks up.
struct WaveTable {
    bool setSat = false;
    bool setVal = false;
    bool mixChrome = false;
    double sat[256];    // the saturation a pixel takes (setSat)
    double val[256];    // the value a pixel takes (setVal)
    double share[256];  // the chrome colour's share (mixChrome)
};

WaveTable MakeWaveTable(const CColoredChrome& chrome, const CHsvColor& block)
{
    WaveTable table;
    table.setSat = chrome.m_SatBoost > 0.0;
    table.setVal = chrome.m_ValBoost > 0.0;
    table.mixChrome = chrome.m_ChromeEffect > 0.0;
    const int period = chrome.GetPeriod();
    for (int v = 0; v < 256; ++v) {
        const double t = CColoredChrome::Wave(v, period);
        table.sat[v] = std::clamp(block.GetSat() + t * chrome.m_SatBoost, 0.0, 1.0);
        table.val[v] = std::clamp(block.GetVal() + t * chrome.m_ValBoost, 0.0, 1.0);
        table.share[v] = chrome.m_ChromeEffect * t * t;
    }
    return table;
}

// The pixel (blue, green, red) under the wave at intensity v: its own hue,
// the boosted saturation and value, then the chrome colour mixed in; the
// same as the pixel made a CHsvColor, boosted and turned back (truncated).
COLORREF ChromePixel(const BYTE* bgr, int v, const WaveTable& table, COLORREF chromeColour)
{
    double h = 0.0, s = 0.0, value = 0.0;
    RgbToHsv(bgr[2] / 255.0, bgr[1] / 255.0, bgr[0] / 255.0, h, s, value);
    if (table.setSat)
        s = table.sat[v];
    if (table.setVal)
        value = table.val[v];
    double r = 0.0, g = 0.0, b = 0.0;
    HsvToRgb(WrapDegrees(h), s, value, r, g, b);
    const COLORREF colour = RGB(TruncToInt(r * 255.0), TruncToInt(g * 255.0), TruncToInt(b * 255.0));
    return table.mixChrome ? MixColors(table.share[v], chromeColour, colour) : colour;
}

}  // namespace

void CColoredChrome::AutoChooseFilterParams(CHsvColor* hsv, const SIZE* /*imageSize*/)
{
    // The lower bounds are the middles of the dialog's ranges.
    m_iRippleFreq = RandomInt((kMinRippleFreq + kMaxRippleFreq) / 2, 240);
    m_ChromeEffect = RandomReal(kMaxChromeEffect / 2.0, kMaxChromeEffect);
    m_SatBoost = RandomReal(kMaxSatBoost / 2.0, kMaxSatBoost);
    m_ValBoost = RandomReal(kMaxValBoost / 2.0, kMaxValBoost);
    m_colChrome = RGB(255, 255, 255);
    // A smoothed intensity map gives smooth bands.
    if (hsv)
        hsv->SetSmooth(3);
}

int CColoredChrome::GetPeriod() const
{
    // Wide, so no setting overflows; a period below 1 has no wave.
    const long long period = 255LL - m_iRippleFreq;
    return static_cast<int>(std::clamp(period, 1LL, 1LL << 30));
}

double CColoredChrome::Wave(int v, int period)
{
    const double half = period / 2.0;
    int d = v % period;
    if (d > half)
        d = period - d;
    return d / half;
}

bool CColoredChrome::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    const int scale = start.scale;
    ProgressValue* progress = start.progress;
    const CHsvColor block = args->m_HsvColor;
    const CDADC& input = *start.input;
    SetStatusText("C h r o m i n g . . . ");
    SetPercent(progress, 0, 5, 100);

    const PooledField field(CreateForceField(&input, &block));
    if (!field)
        return false;
    SetPercent(progress, 0, 10, 100);

    const WaveTable table = MakeWaveTable(*this, block);
    const SIZE size = input.GetSize();
    const COLORREF chrome = m_colChrome;
    // Each band fills its own row of colours.
    PaintRowBands(size.cy, progress, 10, 100, [&] {
        return [&, row = std::vector<BYTE>(static_cast<size_t>(size.cx) * 3)](int y) mutable {
            const BYTE* in = input.Row(y);
            const BYTE* values = field.get() + static_cast<size_t>(y) * size.cx;
            BYTE* out = row.data();
            for (int x = 0; x < size.cx; ++x, in += 3, out += 3) {
                const COLORREF c = ChromePixel(in, values[x], table, chrome);
                out[0] = GetBValue(c);
                out[1] = GetGValue(c);
                out[2] = GetRValue(c);
            }
            PutBlockRow(*start.filter, y, row.data(), size.cx, scale);
        };
    });
    SetStatusText("");
    return !bAbort;
}
