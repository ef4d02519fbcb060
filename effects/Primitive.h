// Primitive Art: a network of nodes and glowing links over a speckled flat
// background. Nodes lie at the bright places of the picture on concentric
// rings; each may be marked by a circle, a square or a triangle sized by
// the brightness there.
#pragma once

#include "engine/Filter.h"

// Node markers; 3 is not used.
enum ePrimShape { PRIM_SHAPE_NONE = 0, PRIM_SHAPE_SQUARE = 1, PRIM_SHAPE_CIRCLE = 2, PRIM_SHAPE_TRIANGLE = 4 };

class CPrimitive : public CFilterImpl<CPrimitive> {
public:
    static constexpr int kType = 90;
    static constexpr const char* kName = "Primitive Art";
    static constexpr bool kVectorOutput = false;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // The list text a shape is shown as, and the shape a list text stands
    // for (by its first letter).
    static const char* GetShapeText(int shape);
    static int GetShapeFromText(const char* text);

    // Settings; the member names are the keys of the settings lines.
    int m_iNumNodes = 190;            // nodes aimed at ("Density")
    int m_iAreaPcent = 50;            // top share for the threshold when the histogram has no middle
    double m_NodeWidthPcent = 3.5;    // links' width and markers' size, percent of the diagonal
    int m_eNodeShape = PRIM_SHAPE_CIRCLE;
    COLORREF m_colLine = RGB(15, 15, 255);
    COLORREF m_colBkg = RGB(0, 0, 0);  // the background and the markers' fill

    static constexpr SettingDecl<CPrimitive> kSettings[] = {
        setting::Color("m_colBkg", &CPrimitive::m_colBkg),
        setting::Color("m_colLine", &CPrimitive::m_colLine),
        // The random choice goes down to 5.
        setting::Int("m_iAreaPcent", &CPrimitive::m_iAreaPcent, 10, 90, "Area Covered (%)").Accept(5, 90),
        setting::Int("m_iNumNodes", &CPrimitive::m_iNumNodes, 80, 300, "Density"),
        setting::Int("m_eNodeShape", &CPrimitive::m_eNodeShape, PRIM_SHAPE_NONE, PRIM_SHAPE_TRIANGLE),
        setting::Real("m_NodeWidthPcent", &CPrimitive::m_NodeWidthPcent, 1.0, 6.0, "Feature width (% of diagonal)"),
    };
};
