// Bubbles: columns of rising bubbles: outline circles that start at random
// bright points of the picture and climb with growing gaps while it stays
// bright enough, each optionally lit by a highlight arc on one side. Every
// circle and arc is also written as vector output.
#pragma once

#include "engine/Filter.h"
#include "imaging/Bkg.h"

class CDC;
class CPsOp;

class CBubbles : public CFilterImpl<CBubbles> {
public:
    static constexpr int kType = 9;
    static constexpr const char* kName = "Bubbles";
    static constexpr bool kVectorOutput = true;

    // The highlight's side, in the order of the direction table: 0 none,
    // then clockwise from the upper left.
    static constexpr int kDirNone = 0;
    static constexpr int kMaxDir = 8;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    COLORREF m_colFore = RGB(255, 255, 255);   // bubble outlines
    COLORREF m_colHilite = RGB(0, 255, 0);     // highlight arcs
    CBkg m_Bkg;                                // under the bubbles
    int m_iNumBubbles = 4025;                  // bubbles and columns to make
    int m_eDir = kDirNone;                     // side of the highlight
    double m_BubbleDiam = 5.25;                // of the filter canvas's width

    static constexpr SettingDecl<CBubbles> kSettings[] = {
        setting::Record<&CBubbles::m_Bkg, CBubbles>(),
        setting::Real("m_BubbleDiam", &CBubbles::m_BubbleDiam, 0.5, 10.0, "Size (% of x)"),
        setting::Color("m_colFore", &CBubbles::m_colFore),
        setting::Color("m_colHilite", &CBubbles::m_colHilite),
        setting::Int("m_eDir", &CBubbles::m_eDir, kDirNone, kMaxDir),
        setting::Int("m_iNumBubbles", &CBubbles::m_iNumBubbles, 50, 8000, "# Bubbles").Optional(),
    };

private:
    struct Pens;
    // One column of bubbles rising from (x, y) while the map stays at least
    // threshold; the number of bubbles drawn.
    int DrawColumn(CDC* dc, CPsOp* ps, Pens& pens, const BYTE* map, const SIZE& size, int x, int y,
                   int threshold, double radius, int scale) const;
    // The highlight arc of the side on the bubble's box.
    void DrawHighlight(CDC* dc, CPsOp* ps, Pens& pens, const RECT& box, int scale) const;
};
