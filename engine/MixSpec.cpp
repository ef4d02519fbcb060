/*
 * Names the mix geometries, reads and writes the three mix settings, and picks a random mix for an
 * effect type. ChooseRandomMix first sets a random sharpness and a margin of 50. A type rule may
 * then replace the geometry and either percentage. Types without a rule go through ChooseOtherMix,
 * which always sets the geometry and may change the margin or sharpness. Reading clamps the
 * values, so later code sees percentages within 0..100 and a known geometry.
 */
#include "engine/MixSpec.h"

#include <initializer_list>

#include "engine/Filter.h"
#include "imaging/Logger.h"
#include "imaging/ParamIO.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const char* const kMixTypeNames[kNumMixGeoms] = {
    "Off (no mixing)",    "Even (all over)",     "Left-Right",          "Right-Left",
    "Top-Bottom",         "Bottom-Top",          "Circular In-Out",     "Circular Vignette",
    "Elliptical In-Out",  "Elliptical Vignette", "Rectangular In-Out",  "Rectangular Vignette",
};

bool IsOneOf(int type, std::initializer_list<int> types)
{
    for (int t : types)
        if (t == type)
            return true;
    return false;
}

// The mix of every effect without a rule of its own: mostly none, else a
// soft elliptical vignette, else a split, a circle or a wide rectangle.
void ChooseOtherMix(CMixSpec& mix)
{
    if (RandomInt(0, 100) <= 55) {
        mix.m_eMixGeom = MIX_OFF;
        return;
    }
    // This second draw only happens after the first came out above 55, and it is compared against
    // the same 55.
    if (RandomInt(0, 100) > 55) {
        mix.m_eMixGeom = MIX_ELLIPTICAL_VIGNETTE;
        mix.m_iSharp = RandomInt(80, 95);
        mix.m_iMargin = RandomInt(40, 50);
        return;
    }
    // MIX_LEFT_RIGHT is listed twice, so r = 1 and r = 5 both give it.
    static constexpr int kGeoms[] = {MIX_LEFT_RIGHT, MIX_RIGHT_LEFT, MIX_TOP_BOTTOM,
                                     MIX_BOTTOM_TOP, MIX_LEFT_RIGHT, MIX_CIRCULAR_VIGNETTE};
    // A draw of 7 gives a rectangular vignette with margin 70, leaving the sharpness
    // ChooseRandomMix already set; 1 to 6 index kGeoms.
    const int r = RandomInt(1, 7);
    if (r == 7) {
        mix.m_eMixGeom = MIX_RECTANGULAR_VIGNETTE;
        mix.m_iMargin = 70;
    } else {
        mix.m_eMixGeom = kGeoms[r - 1];
    }
}

}  // namespace

const char* GetMixTypeDesc(int geometry)
{
    if (geometry >= 0 && geometry < kNumMixGeoms)
        return kMixTypeNames[geometry];
    gLogger.Log(0, "GetMixTypeDesc could not match type%d\n", geometry);
    // An unknown geometry gets the name at index 0 (MIX_OFF).
    return kMixTypeNames[MIX_OFF];
}

void CMixSpec::ParamIO(FILE* file, int bWrite)
{
    ParamIOInt(file, "MIX_Sharp", &m_iSharp, bWrite);
    ParamIOInt(file, "MIX_Margin", &m_iMargin, bWrite);
    ParamIOEnum(file, "MIX_Geom", &m_eMixGeom, bWrite);
    // Clamping happens only on reading; writing sends the values as they stand.
    if (!bWrite) {
        m_iSharp = KeepWithinRange(m_iSharp, 0, 100);
        m_iMargin = KeepWithinRange(m_iMargin, 0, 100);
        if (m_eMixGeom < 0 || m_eMixGeom >= kNumMixGeoms)
            m_eMixGeom = MIX_OFF;
    }
}

void CMixSpec::ChooseVignetteMix()
{
    const int r = RandomInt(0, 1);
    if (r == 1) {
        m_eMixGeom = MIX_RECTANGULAR_VIGNETTE;
        m_iSharp = RandomInt(70, 85);
        m_iMargin = RandomInt(62, 80);
    } else {
        m_eMixGeom = MIX_ELLIPTICAL_VIGNETTE;
        m_iSharp = RandomInt(70, 90);
        m_iMargin = RandomInt(48, 55);
    }
}

void CMixSpec::ChooseRandomMix(const CFilter* effect)
{
    if (!effect)
        return;
    // These defaults stay for the rules that only set the geometry, such as the split-or-off rule
    // and the MIX_OFF list.
    m_iSharp = RandomInt(35, 75);
    m_iMargin = 50;
    const int type = effect->GetType();
    // The numbers are effect types as returned by GetType.
    if (IsOneOf(type, {68, 84})) {  // Mondrian, Peeling Plaster
        if (RandomBool()) {
            m_eMixGeom = MIX_OFF;
        } else {
            static constexpr int kSplits[] = {MIX_LEFT_RIGHT, MIX_RIGHT_LEFT, MIX_TOP_BOTTOM, MIX_BOTTOM_TOP};
            m_eMixGeom = kSplits[RandomInt(1, 4) - 1];
        }
    } else if (IsOneOf(type, {3, 5, 10, 14, 19, 23, 25, 30, 32, 33, 47, 51, 52, 59, 65, 73, 79, 81, 91, 102, 109,
                              113, 114, 118, 122})) {
        m_eMixGeom = MIX_OFF;
    } else if (IsOneOf(type, {7, 44, 127})) {  // Blur, Fur, Web Fader
        static constexpr int kGeoms[] = {MIX_CIRCULAR_VIGNETTE, MIX_RECTANGULAR_VIGNETTE, MIX_ELLIPTICAL_VIGNETTE};
        m_eMixGeom = kGeoms[RandomInt(1, 3) - 1];
        m_iSharp = RandomInt(75, 95);
        m_iMargin = RandomInt(40, 50);
    } else if (IsOneOf(type, {90, 112})) {  // Primitive Art, Striations
        static constexpr int kGeoms[] = {MIX_CIRCULAR_VIGNETTE, MIX_RECTANGULAR_VIGNETTE, MIX_ELLIPTICAL_VIGNETTE,
                                         MIX_OFF};
        m_eMixGeom = kGeoms[RandomInt(1, 4) - 1];
        m_iSharp = RandomInt(40, 70);
        m_iMargin = RandomInt(45, 60);
    } else if (type == 93) {  // Rainbow Circles
        m_eMixGeom = MIX_TOP_BOTTOM;
        m_iSharp = RandomInt(60, 80);
        m_iMargin = RandomInt(20, 50);
    } else if (IsOneOf(type, {50, 87})) {  // Haaisi, Polka dots
        // This replaces both the default sharpness and margin.
        ChooseVignetteMix();
    } else if (type == 0) {  // Abstract
        m_eMixGeom = RandomBool() ? MIX_ELLIPTICAL_VIGNETTE : MIX_RECTANGULAR_VIGNETTE;
        m_iSharp = RandomInt(40, 60);
        m_iMargin = RandomInt(40, 60);
    } else {
        ChooseOtherMix(*this);
    }
}
