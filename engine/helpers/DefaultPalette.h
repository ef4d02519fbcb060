// The palette several effects start their colours from: 25 fixed colours
// ((255, 128, 0) stands twice), of which some effects take only the first
// ones and one adds black entries after them.
#pragma once

#include "platform/sys/WinTypes.h"

inline constexpr int kDefaultPaletteSize = 25;

inline constexpr COLORREF kDefaultPalette[kDefaultPaletteSize] = {
    RGB(0, 0, 0),       RGB(0, 0, 255),     RGB(0, 255, 0),     RGB(0, 255, 255),   RGB(255, 0, 0),
    RGB(255, 0, 255),   RGB(255, 255, 0),   RGB(255, 255, 255), RGB(255, 128, 64),  RGB(255, 255, 128),
    RGB(128, 255, 128), RGB(128, 255, 0),   RGB(0, 128, 0),     RGB(0, 64, 0),      RGB(255, 128, 0),
    RGB(128, 128, 255), RGB(255, 0, 128),   RGB(128, 0, 255),   RGB(192, 192, 192), RGB(128, 255, 255),
    RGB(255, 128, 255), RGB(255, 128, 0),   RGB(64, 0, 0),      RGB(128, 128, 0),   RGB(64, 0, 128),
};

// The first count entries of the default palette; entries beyond its 25
// are black.
void SetDefaultPalette(COLORREF* palette, int count);
