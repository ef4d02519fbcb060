// Futurist: the picture broken into a jittered mesh of cells, each one
// quadrilateral or two triangles filled flat with the colour at a corner and
// crossed by darker strokes in varied colours of the picture; a triangle
// sometimes carries a circle instead. Every shape is mirrored into the
// vector output.
#pragma once

#include "engine/Filter.h"

class CFuturist : public CFilterImpl<CFuturist> {
public:
    static constexpr int kType = 45;
    static constexpr const char* kName = "Futurist";
    static constexpr bool kVectorOutput = true;
    static constexpr int kRandomDraws = 3;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    double m_ColFreedom = 0.25;  // colour variation of the strokes
    double m_Triangles = 0.5;    // share of cells drawn as two triangles
    double m_FeatureSize = 5.5;  // cell size, percent of the input's diagonal

    static constexpr SettingDecl<CFuturist> kSettings[] = {
        setting::Real("m_ColFreedom", &CFuturist::m_ColFreedom, 0.0, 0.5, "Color freedom"),
        setting::Real("m_FeatureSize", &CFuturist::m_FeatureSize, 1.0, 10.0, "Feature size"),
        setting::Real("m_Triangles", &CFuturist::m_Triangles, 0.0, 1.0, "Quadrilaterals    ------------    Triangles"),
    };
};
