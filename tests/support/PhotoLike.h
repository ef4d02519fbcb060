// A photo-like test picture made in code: smooth gradients, hard edges,
// a few discs and some fine texture, so effects meet every kind of region.
// Header-only, for the tests and the benchmarks.
#pragma once

#include <cstdint>

#include "imaging/DADC.h"

inline void PaintPhotoLike(CDADC& canvas)
{
    const int w = canvas.Width();
    const int h = canvas.Height();
    struct Disc {
        double cx, cy, r;
        BYTE b, g, r8;
    };
    const Disc discs[] = {
        {0.30, 0.35, 0.18, 40, 200, 230},
        {0.70, 0.60, 0.22, 200, 60, 50},
        {0.55, 0.25, 0.10, 250, 250, 250},
    };
    for (int y = 0; y < h; ++y) {
        BYTE* p = canvas.Row(y);
        for (int x = 0; x < w; ++x, p += 3) {
            const double u = w > 1 ? static_cast<double>(x) / (w - 1) : 0.5;
            const double v = h > 1 ? static_cast<double>(y) / (h - 1) : 0.5;
            // Sky-like gradient above, ground-like below a hard horizon.
            int blue = v < 0.55 ? static_cast<int>(230 - 120 * v) : static_cast<int>(40 + 60 * u);
            int green = v < 0.55 ? static_cast<int>(150 + 60 * u) : static_cast<int>(90 + 50 * v);
            int red = v < 0.55 ? static_cast<int>(90 + 80 * v) : static_cast<int>(70 + 30 * u);
            for (const Disc& d : discs) {
                const double dx = (u - d.cx) * w;
                const double dy = (v - d.cy) * h;
                const double radius = d.r * (w < h ? w : h);
                if (dx * dx + dy * dy <= radius * radius) {
                    blue = d.b;
                    green = d.g;
                    red = d.r8;
                }
            }
            // Fine deterministic texture.
            const std::uint32_t hash = (static_cast<std::uint32_t>(x) * 73856093u) ^ (static_cast<std::uint32_t>(y) * 19349663u);
            const int grain = static_cast<int>(hash % 13) - 6;
            auto clamp = [](int c) { return static_cast<BYTE>(c < 0 ? 0 : c > 255 ? 255 : c); };
            p[0] = clamp(blue + grain);
            p[1] = clamp(green + grain);
            p[2] = clamp(red + grain);
        }
    }
}
