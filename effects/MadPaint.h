// Mad Painter: thousands of curved strokes over a background, each in the
// colour of a random input pixel snapped to a palette of 60 random colours,
// lying across (circling) or along (radiating) the line to a centre of
// madness. The madness varies the strokes' direction, width, length and
// curvature and brightens the palette.
#pragma once

#include "engine/Filter.h"
#include "imaging/Bkg.h"
#include "imaging/ParamIO.h"

class CDC;

class CMadPaint : public CFilterImpl<CMadPaint> {
public:
    static constexpr int kType = 63;
    static constexpr const char* kName = "Mad Painter";
    static constexpr bool kVectorOutput = false;

    static constexpr int kRadiating = 2;  // fleck type: strokes along the line to the centre
    static constexpr int kPaletteSize = 60;

    CMadPaint() { m_Fleck.m_iType = kRadiating; }

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    CFleck m_Fleck;  // orientation of the strokes
    CBkg m_Bkg;      // what lies under the strokes
    int m_iNumStrokes = 11500;
    double m_AvgWidth = 1.5;       // percent of the canvas width
    double m_StrokeLength = 5.05;  // percent of the canvas width
    double m_Madness = 0.0;        // 0 steady .. 1
    double m_Posx = 0.0;           // centre of madness, -1 left .. 1 right
    double m_Posy = 0.0;           // -1 bottom .. 1 top

    // The fleck pair's lines ("Fleck_Angle", "Fleck_iType").
    static void FleckIO(const SettingInfo& info, CMadPaint& e, FILE* file, int write);
    static bool SameFleck(const CMadPaint& a, const CMadPaint& b);
    static void KeepFleckSound(CMadPaint& e);

    static constexpr SettingDecl<CMadPaint> kSettings[] = {
        setting::Record<&CMadPaint::m_Bkg, CMadPaint>(),
        setting::Block<CMadPaint>(nullptr, &FleckIO, &SameFleck, &KeepFleckSound),
        setting::Int("m_iNumStrokes", &CMadPaint::m_iNumStrokes, 3000, 20000, "Number of brush strokes"),
        setting::Real("m_Madness", &CMadPaint::m_Madness, 0.0, 1.0, "Madness of painter"),
        setting::Real("m_StrokeLength", &CMadPaint::m_StrokeLength, 0.1, 10.0, "Average stroke length"),
        setting::Real("m_AvgWidth", &CMadPaint::m_AvgWidth, 0.5, 2.5, "Average stroke width"),
        setting::Real("m_Posx", &CMadPaint::m_Posx, -1.0, 1.0),
        setting::Real("m_Posy", &CMadPaint::m_Posy, -1.0, 1.0),
    };

    // One curved stroke about P on the filter canvas of width W: its Bezier
    // points and pen width, from the stroke's random draws in their order.
    struct Stroke {
        POINT points[4];
        int width = 0;
    };
    Stroke LayStroke(POINT P, POINT C, int W) const;
    // The stroke drawn with a pen of its width in the colour.
    void DrawStroke(CDC* dc, POINT P, POINT C, int W, COLORREF colour) const;

};
