// A ramp of three colours over the levels from a threshold T up: the
// levels above T are split into thirds (c = 255 - T, c / 3 whole levels
// each); the first band runs from T to T + c/3 and fades from the first
// colour to the second, the second band from there to T + 2 (c/3) and
// fades from the second colour to the third. Levels outside both bands are
// not on the ramp. Edge effects paint their edge maps with it.
#pragma once

#include "engine/helpers/PixelBlocks.h"
#include "platform/sys/WinTypes.h"

struct CThreeBandRamp {
    // T is kept within 0..255. At T = 255 there is nothing to split: the
    // first band is the single level 0 and the second runs from 0 to 255.
    explicit CThreeBandRamp(int threshold);

    // 1 or 2 for a level in a band (a level on both, the middle one, counts
    // as the first), 0 for a level outside both.
    int BandOf(unsigned level) const;
    // The weight of the band's first colour at the level: 1 at the band's
    // start falling by 1 / (c / 3) a level, held within 0..1. Bands of no
    // width (T = 255) give their start level the weight 1, any other 0, so
    // nothing is ever divided by zero.
    double StartWeight(unsigned level, int band) const;
    // The colour of a level in a band (MixColors of the band's two colours).
    COLORREF ColorOf(unsigned level, COLORREF first, COLORREF second, COLORREF third) const;

    unsigned lo = 0;     // the first band's first level
    unsigned mid = 0;    // where the bands meet
    unsigned hi = 0;     // the second band's last level
    double width = 0.0;  // c / 3 as a real: the fading distance of each band
};

// Every level's ramp colour, and which levels are on the ramp, for pixel
// loops that only look up.
struct ThreeBandTable {
    LevelColorTable colors{};
    bool onRamp[256] = {};
};
ThreeBandTable MakeThreeBandTable(int threshold, COLORREF first, COLORREF second, COLORREF third);
