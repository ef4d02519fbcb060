// One sparkle of the Sparkle effect: where it sits, how it is turned, how
// big it is and the shape file it is drawn from.
#pragma once

#include "imaging/Geometry.h"

struct CSparkleItem {
    static constexpr unsigned kFileChars = 260;

    CVec m_Center;                   // x and y each in -1..1 across the canvas; (0, 0, 0, 0) at first
    double m_DegsAngle = 0.0;        // turn of the shape, degrees
    double m_DiamPcent = 5.0;        // size, percent of the canvas diagonal
    char m_szFile[kFileChars] = {};  // full path of the shape file; empty at first
};
