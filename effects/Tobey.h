// Tobey (Mark): white writing. The canvas is first covered with small
// irregular four-sided patches whose colour follows the picture's
// brightness between two background colours; then many small calligraphic
// marks (strokes, bent strokes, scribbles with a small triangle, some with
// a dot) are scattered in one colour over the picture's brighter parts.
#pragma once

#include "engine/Filter.h"

class CDC;

class CTobey : public CFilterImpl<CTobey> {
public:
    static constexpr int kType = 120;
    static constexpr const char* kName = "Tobey (Mark)";
    static constexpr bool kVectorOutput = false;

    static constexpr int kGridCells = 60;  // patch cells across the canvas

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    int m_iNumMarks = 1000;               // 0: none
    int m_iAreaPcent = 50;                // for the mid-tone level marks must pass
    COLORREF m_colMarks = RGB(0, 0, 0);
    COLORREF m_colBkg1 = RGB(200, 200, 200);  // the brightest parts, and the first fill
    COLORREF m_colBkg2 = RGB(255, 255, 255);  // the darkest parts

    static constexpr SettingDecl<CTobey> kSettings[] = {
        setting::Color("m_colBkg1", &CTobey::m_colBkg1),
        setting::Color("m_colBkg2", &CTobey::m_colBkg2),
        setting::Color("m_colMarks", &CTobey::m_colMarks),
        setting::Int("m_iAreaPcent", &CTobey::m_iAreaPcent, 5, 95, "Area Percent"),
        setting::Int("m_iNumMarks", &CTobey::m_iNumMarks, 0, 2000, "Number of \"marks\""),
    };
};

// The pieces, drawn with the context's pen and brush; each draws its random
// numbers x before y.
// A filled quadrilateral about (a, b), each corner c/2..c from it.
void DrawBkgPatch(CDC* dc, int a, int b, int c);
// One of a stroke, a bent stroke or a scribble, of size c about (x, y).
void DrawMark(CDC* dc, int x, int y, int c);
