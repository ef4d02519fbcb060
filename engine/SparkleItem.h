// One sparkle of the Sparkle effect: where it sits, how it is turned, how
// big it is and the shape file it is drawn from.
#pragma once

#include "imaging/Geometry.h"

struct CSparkleItem {
    CVec m_Center;             // (0, 0, 0, 0) at first
    double m_DegsAngle = 0.0;  // degrees
    double m_DiamPcent = 5.0;  // size, percent of the image diagonal
    char m_szFile[260] = {};   // shape file name; empty at first
};
