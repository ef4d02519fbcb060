// Per-item records that effects keep in arrays during their Apply: all
// fields start at their zero state when made.
#pragma once

#include "engine/helpers/SparkleItem.h"

// One star of the Stardust effect, in filter canvas pixels.
struct CStarRec {
    int x = 0;
    int y = 0;
    int spike = 0;  // spike length; 0 for a plain dot star
    int waist = 0;  // spike waist
    int halo = 0;   // halo radius
};
