// Lightning: jagged lightning bolts leaving a light source (a point of the
// picture or a circle around it) in directions spread around the full
// circle, forking at random up to three levels deep, drawn as grey strokes
// into a glow canvas (a bright core in a fading halo) that then tints the
// picture with the lightning colour.
#pragma once

#include <cstdio>
#include <vector>

#include "engine/Filter.h"
#include "imaging/Geometry.h"

class CDADC;

// The light source of the bolts.
class CEffSrc {
public:
    static constexpr int kMaxSides = 12;

    // x and y of the centre, -1 left (bottom) .. 1 right (top).
    static constexpr double kMaxPos = 1.5;

    double m_RadiusPcent = 50.0;  // circle the bolts start on, percent of the canvas diagonal
    double m_DegsAngle = 0.0;     // turn of the whole star of bolts
    double m_Posx = 0.0;
    double m_Posy = 0.0;
    int m_eSrcGeom = 0;           // only the circle (0) is drawn
    int m_iNumSides = 5;
    CVec m_Corners[kMaxSides];

    // The lines "EFFSRC_m_RadiusPcent" .. "EFFSRC_m_iNumSides"; values read
    // are kept in range, and the geometry read as the circle.
    void ParamIO(FILE* file, int write);
    bool operator==(const CEffSrc& other) const;
    bool operator!=(const CEffSrc& other) const { return !(*this == other); }
    void Randomize();

    // The unit direction at t (0..1): straight up at t 0 for angle 0,
    // turning clockwise on the screen as t grows.
    CVec GetDirection(double t) const;
    // Where the bolt at t starts on a canvas of the size.
    CVec GetPoint(double t, const SIZE& size) const;
};

class CLightening : public CFilterImpl<CLightening> {
public:
    static constexpr int kType = 59;
    static constexpr const char* kName = "Lightning";
    static constexpr bool kVectorOutput = false;

    CLightening() { m_EffSrc.m_RadiusPcent = 0.0; }

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    CEffSrc m_EffSrc;
    COLORREF m_Color = RGB(100, 120, 255);
    int m_iNumSources = 10;        // bolts
    double m_LengthPcent = 20.0;   // straight length of a bolt, percent of the canvas diagonal
    double m_WidthPcent = 0.5;     // widest glow stroke, percent of the canvas diagonal

    static constexpr SettingDecl<CLightening> kSettings[] = {
        setting::Record<&CLightening::m_EffSrc, CLightening>(),
        setting::Int("m_iNumSources", &CLightening::m_iNumSources, 1, 20, "Number of sources"),
        setting::Color("m_Color", &CLightening::m_Color),
        setting::Real("m_LengthPcent", &CLightening::m_LengthPcent, 5.0, 125.0, "Length %"),
        setting::Real("m_WidthPcent", &CLightening::m_WidthPcent, 0.01, 2.0, "Width %"),
    };

    // The segments of one bolt from P along D, with its forks.
    void BuildBolt(std::vector<CVecPair>& bolt, const CVec& P, const CVec& D, int depth) const;
    // The bolt's strokes merged into the glow canvas; box grows to cover them.
    static void DrawBolt(CDADC* glow, const std::vector<CVecPair>& bolt, int w0, int s, RECT* box);
};
