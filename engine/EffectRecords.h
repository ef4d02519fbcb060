// Per-item records that two effects keep in arrays during their Apply: all
// fields start at their zero state when made.
#pragma once

#include "imaging/Geometry.h"

// One star of the Stardust effect, in filter canvas pixels.
struct CStarRec {
    int x = 0;
    int y = 0;
    int spike = 0;  // spike length; 0 for a plain dot star
    int waist = 0;  // spike waist
    int halo = 0;   // halo radius
};

// One sparkle of the Sparkle effect.
struct CSparkleItem {
    static constexpr unsigned kFileChars = 260;

    CVec m_Center;             // x and y each in -1..1 across the canvas
    double m_DegsAngle = 0.0;  // turn of the shape
    double m_DiamPcent = 5.0;  // size, percent of the canvas diagonal
    char m_szFile[kFileChars] = {};  // full path of the shape file
};
