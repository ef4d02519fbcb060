/*
 * Turns an 8-bit force field into a blocky colour image. A 256-entry table gives every field value
 * its band colour, and each field row is expanded into one row of scaled pixels. That row is
 * copied into the clip's visible spans on scale canvas rows.
 */
#include "engine/helpers/FieldBands.h"

#include <cstring>
#include <vector>

#include "imaging/ColorHelpers.h"
#include "imaging/Logger.h"
#include "imaging/Progress.h"
#include "platform/gdi/DC.h"

namespace {

// The blue-green-red bytes of the band colour of every field value.
void MakeBandTable(BYTE table[256][3], int period, COLORREF colourA, COLORREF colourB)
{
    // A period below 2 has no half-way point; every value then lies at the
    // band's start (t = 0) instead of dividing by zero.
    const unsigned p = period > 0 ? static_cast<unsigned>(period) : 1u;
    // With period 16, half is 8. Value 37 gives g = 5, t = 0.625 and a mix of 0.39; value 44 gives
    // g = 12, folded to 4, so t = 0.5. Multiples of the period get colourA, and values half-way
    // between them get colourB.
    const unsigned half = p / 2;
    for (unsigned v = 0; v < 256; ++v) {
        unsigned g = v % p;
        if (g > half)
            g = p - g;
        const double t = half > 0 ? static_cast<double>(g) / half : 0.0;
        const COLORREF c = MixColors(t * t, colourA, colourB);
        // Stored as blue, green, red to match the 24-bit surface rows the copy writes into.
        table[v][0] = GetBValue(c);
        table[v][1] = GetGValue(c);
        table[v][2] = GetRValue(c);
    }
}

}  // namespace

void DrawLevelsFromForceField(CDC* dc, int scale, int period, COLORREF colourA, COLORREF colourB,
                              const BYTE* field, const SIZE* size, ProgressValue* progress, int low, int high,
                              const char* status)
{
    if (!field) {
        gLogger.Log(1, "DLFF with NUL force field");
        return;
    }
    if (!dc || !size || size->cx <= 0 || size->cy <= 0 || scale < 1)
        return;
    if (status)
        SetStatusText(status);
    BYTE table[256][3];
    MakeBandTable(table, period, colourA, colourB);

    const DibSurface& surface = dc->GetSurface();
    const ClipArea& clip = dc->GetClipArea();
    const int rowPixels = size->cx * scale;
    std::vector<BYTE> row(static_cast<size_t>(rowPixels) * 3);
    for (int y = 0; y < size->cy; ++y) {
        const BYTE* values = field + static_cast<size_t>(y) * size->cx;
        BYTE* out = row.data();
        for (int x = 0; x < size->cx; ++x) {
            const BYTE* c = table[values[x]];
            for (int k = 0; k < scale; ++k, out += 3) {
                out[0] = c[0];
                out[1] = c[1];
                out[2] = c[2];
            }
        }
        for (int k = 0; k < scale; ++k) {
            const int yy = y * scale + k;
            clip.ForEachSpan(yy, 0, rowPixels, [&](int a, int b) {
                // Only columns 0..rowPixels-1 inside the clip are written. The row buffer is
                // indexed by the same canvas column, so a span copies straight across.
                std::memcpy(surface.Row(yy) + 3 * static_cast<size_t>(a), row.data() + 3 * static_cast<size_t>(a),
                            3 * static_cast<size_t>(b - a));
            });
        }
        // Reports the share of field rows done: row 50 of 200 reports 25 inside low..high.
        SetPercent(progress, low, high, y * 100 / size->cy);
        if (bAbort)
            break;
    }
}
