// Klee: the picture as a grid of skewed four-sided colour patches on a grey
// ground, each in the colour under its centre varied at random, some with a
// smaller inner patch of a nearby colour. The patches fall in four random
// layers so they overlap unevenly; every patch is mirrored into the vector
// output.
#pragma once

#include "engine/Filter.h"

class CKlee : public CFilterImpl<CKlee> {
public:
    static constexpr int kType = 58;
    static constexpr const char* kName = "Klee";
    static constexpr bool kVectorOutput = true;
    static constexpr int kRandomDraws = 2;

    static constexpr int kMinStrokes = 10;
    static constexpr int kMaxStrokes = 100;
    static constexpr int kLayers = 4;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    int m_iNumStrokes = 55;     // patches across; the rows follow the picture's proportions
    double m_ColFreedom = 0.25; // strength of each patch's colour variation

    static constexpr SettingDecl<CKlee> kSettings[] = {
        setting::Real("m_ColFreedom", &CKlee::m_ColFreedom, 0.0, 0.5, "Klee Color Freedom"),
        // A preset's count of 0 would make patches of no width.
        setting::Int("m_iNumStrokes", &CKlee::m_iNumStrokes, kMinStrokes, kMaxStrokes, "Number of strokes (width)"),
    };
};
