// Banya: the picture as a tiled bath-house wall. A grid of diamonds shaded
// by the picture's intensity between two background colours, a second grid
// of diamonds centred on the first grid's corners in alternating odd and
// even colours, and in each of those a square or a circle in a shape colour,
// all shaded by the intensity at the tile. Every tile is mirrored into the
// vector output.
#pragma once

#include "engine/Filter.h"

class CBanya : public CFilterImpl<CBanya> {
public:
    static constexpr int kType = 2;
    static constexpr const char* kName = "Banya";
    static constexpr bool kVectorOutput = true;

    // The range of grid columns.
    static constexpr int kMinGrids = 10;
    static constexpr int kMaxGrids = 200;
    // Shapes: circles for kCircle, squares for any other value.
    static constexpr int kSquare = 1;
    static constexpr int kCircle = 2;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    int m_eShape = kSquare;
    double m_ShapeSize = 0.8;  // circle size factor
    COLORREF m_colBkg1 = RGB(255, 0, 0);
    COLORREF m_colBkg2 = RGB(0, 155, 155);
    COLORREF m_colShape = RGB(255, 0, 255);
    COLORREF m_colOdd = RGB(0, 255, 0);
    COLORREF m_colEven = RGB(0, 255, 255);
    int m_ixGrids = 10;  // grid columns

    static constexpr SettingDecl<CBanya> kSettings[] = {
        setting::Color("m_colBkg1", &CBanya::m_colBkg1),
        setting::Color("m_colBkg2", &CBanya::m_colBkg2),
        setting::Color("m_colEven", &CBanya::m_colEven),
        setting::Color("m_colOdd", &CBanya::m_colOdd),
        setting::Color("m_colShape", &CBanya::m_colShape),
        // A preset's count below 10 would leave cells of no size.
        setting::Int("m_ixGrids", &CBanya::m_ixGrids, kMinGrids, kMaxGrids, "Number of Squares"),
        setting::Int("m_eShape", &CBanya::m_eShape, 1, 3),
        // Not in the dialog; held where the circles stay within reach of their tile.
        setting::Real("m_ShapeSize", &CBanya::m_ShapeSize, 0.0, 10.0),
    };
};
