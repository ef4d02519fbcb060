// Spiralize: the picture sampled along spiral arms that wind out from its
// centre, a small shape (square, disk, diamond, triangle or a mix) stamped
// at each sample point in the colour of the picture there, optionally
// outlined, over a background design or the stretched picture.
#pragma once

#include "engine/Filter.h"
#include "imaging/Bkg.h"

class CDC;

// The shapes, in the shape table's order; SPIRAL_NONE draws a square.
enum eSpiralShape {
    SPIRAL_NONE = 0,
    SPIRAL_SQUARE = 1,
    SPIRAL_DISK = 2,
    SPIRAL_DIAMOND = 3,
    SPIRAL_TRIANGLE = 4,
    SPIRAL_MIXED = 5,
};

// The shape table's text of a value ("None", after a level-0 message, for
// one not in the table) and the value of a text (case ignored; 0 after a
// level-0 message for none).
const char* GetShapeDesc(int value);
int GetShapeFromDesc(const char* text);

// The shape of the kind about (x, y) with radius r, filled with the fill
// colour and outlined one pixel wide in the outline colour (with outline)
// or the fill colour; nothing for r <= 0. Mixed draws its kind first.
void DrawSpiralShape(CDC* dc, int x, int y, COLORREF fill, COLORREF outline, bool withOutline, int r, int kind);

class CSpiralize : public CFilterImpl<CSpiralize> {
public:
    static constexpr int kType = 106;
    static constexpr const char* kName = "Spiralize";
    static constexpr bool kVectorOutput = false;

    // The dialog's ranges.
    static constexpr int kMaxArms = 24;
    static constexpr int kMaxShapesPerArm = 150;
    static constexpr double kMinRadialSpeed = 0.1;
    static constexpr double kMaxRadialSpeed = 20.0;
    static constexpr double kMinShapeDiam = 1.0;
    static constexpr double kMaxShapeDiam = 10.0;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    bool m_bOutlines = true;
    int m_iNumArms = 12;
    int m_iNumShapesPerArm = 75;
    double m_RadialSpeed = 10.05;  // turns of the angle between two arms over one arm's length
    double m_ShapeDiam = 5.5;      // percent of the filter canvas's diagonal
    int m_eShape = SPIRAL_SQUARE;
    CBkg m_Bkg;
    COLORREF m_ColOutline = RGB(255, 255, 255);

    static constexpr SettingDecl<CSpiralize> kSettings[] = {
        setting::Record<&CSpiralize::m_Bkg, CSpiralize>(),
        setting::Flag("m_bOutlines", &CSpiralize::m_bOutlines),
        setting::Color("m_ColOutline", &CSpiralize::m_ColOutline),
        // The dialog offers Square to Mixed; None (a square too) still reads.
        setting::Int("m_eShape", &CSpiralize::m_eShape, SPIRAL_SQUARE, SPIRAL_MIXED).Accept(SPIRAL_NONE, SPIRAL_MIXED),
        setting::Int("m_iNumArms", &CSpiralize::m_iNumArms, 1, kMaxArms),
        setting::Int("m_iNumShapesPerArm", &CSpiralize::m_iNumShapesPerArm, 1, kMaxShapesPerArm),
        setting::Real("m_RadialSpeed", &CSpiralize::m_RadialSpeed, kMinRadialSpeed, kMaxRadialSpeed),
        setting::Real("m_ShapeDiam", &CSpiralize::m_ShapeDiam, kMinShapeDiam, kMaxShapeDiam),
    };
};
