// How the effect's picture is mixed with the original image in the final
// mix, and the random choice of a mix for an effect.
#pragma once

#include <cstdio>

class CFilter;

// The mix geometries, in the order of their names (GetMixTypeDesc).
enum eMixGeom {
    MIX_OFF = 0,
    MIX_EVEN,
    MIX_LEFT_RIGHT,
    MIX_RIGHT_LEFT,
    MIX_TOP_BOTTOM,
    MIX_BOTTOM_TOP,
    MIX_CIRCULAR_IN_OUT,
    MIX_CIRCULAR_VIGNETTE,
    MIX_ELLIPTICAL_IN_OUT,
    MIX_ELLIPTICAL_VIGNETTE,
    MIX_RECTANGULAR_IN_OUT,
    MIX_RECTANGULAR_VIGNETTE,
    kNumMixGeoms
};

class CMixSpec {
public:
    int m_eMixGeom = MIX_OFF;  // eMixGeom
    int m_iSharp = 50;         // sharpness of the mask's edge, percent (100 = hard)
    int m_iMargin = 50;        // how far the mask reaches, percent ("Mix")

    bool operator==(const CMixSpec&) const = default;

    // "MIX_Sharp", "MIX_Margin", "MIX_Geom"; values read are brought into
    // range (percentages 0..100, an unknown geometry becomes 0).
    void ParamIO(FILE* file, int bWrite);
    // A random mix suited to the effect's type; a null effect changes nothing.
    void ChooseRandomMix(const CFilter* effect);
    // A random elliptical or rectangular vignette.
    void ChooseVignetteMix();
};

// The geometry's display name; "Off (no mixing)", after a message, for an
// unknown one.
const char* GetMixTypeDesc(int geometry);
