// Explosion: the picture blasted apart from a centre. Thousands of tracers
// start at random points and fly straight away from the centre, widening as
// they go and sagging under gravity, each shading from a start colour to an
// end colour, fixed or taken from the picture.
#pragma once

#include "engine/Filter.h"
#include "imaging/Bkg.h"
#include "imaging/Geometry.h"

class CDC;

class CExplode : public CFilterImpl<CExplode> {
public:
    static constexpr int kType = 39;
    static constexpr const char* kName = "Explosion";
    static constexpr bool kVectorOutput = false;

    // The dialog's ranges.
    static constexpr int kMinTracers = 100;
    static constexpr int kMaxTracers = 5000;
    static constexpr int kMinGrav = 0;
    static constexpr int kMaxGrav = 100;
    static constexpr double kMinTracerSize = 1.5;
    static constexpr double kMaxTracerSize = 15.0;
    static constexpr double kMinTracerWide = 0.5;
    static constexpr double kMaxTracerWide = 4.0;
    static constexpr int kSegments = 20;  // straight pieces of one tracer

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    CBkg m_Bkg;
    bool m_bStartIsImage = true;  // a tracer starts in the picture's colour
    bool m_bEndIsImage = true;    // and ends in it
    int m_iNumTracers = (kMinTracers + kMaxTracers) / 2;
    int m_iGrav = 50;             // how far each segment sags below the one before
    double m_TracerSize = (kMinTracerSize + kMaxTracerSize) / 2.0;  // percent of half the diagonal
    double m_TracerWide = (kMinTracerWide + kMaxTracerWide) / 2.0;  // end width, percent of half the diagonal
    COLORREF m_colStart = RGB(255, 0, 0);
    COLORREF m_colEnd = RGB(255, 128, 255);
    CVec m_colCenter;             // the centre (not a colour), -1..1 across the picture, y upwards

    static constexpr SettingDecl<CExplode> kSettings[] = {
        setting::Record<&CExplode::m_Bkg, CExplode>(),
        setting::Flag("m_bStartIsImage", &CExplode::m_bStartIsImage),
        setting::Flag("m_bEndIsImage", &CExplode::m_bEndIsImage),
        setting::Int("m_iNumTracers", &CExplode::m_iNumTracers, kMinTracers, kMaxTracers, "Number of traces"),
        setting::Int("m_iGrav", &CExplode::m_iGrav, kMinGrav, kMaxGrav, "Gravity effect"),
        setting::Real("m_TracerSize", &CExplode::m_TracerSize, kMinTracerSize, kMaxTracerSize, "Trace length"),
        setting::Real("m_TracerWide", &CExplode::m_TracerWide, kMinTracerWide, kMaxTracerWide,
                      "Trace ending width"),
        setting::Color("m_colStart", &CExplode::m_colStart),
        setting::Color("m_colEnd", &CExplode::m_colEnd),
        setting::Vec("m_colCenter", &CExplode::m_colCenter, -1.0, 1.0),
    };
};

// A tracer of kSegments straight pieces from `from` to `to`, shading from
// colour a to b, widening to about the end width, each piece sagging by sag
// more than the one before. The context's pen is put back.
void DrawTracer(CDC* dc, POINT from, POINT to, COLORREF a, COLORREF b, double endWidth, double sag);
