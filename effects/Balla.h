// Balla: the picture as a mass of feathered arcs. Each arc is a row of short
// strokes standing out from a circular arc about a random centre, its colour
// running between the picture's colours at the arc's two ends (each varied
// at random); the strokes swell and shrink three times per turn. Every
// stroke is mirrored into the vector output.
#pragma once

#include <vector>

#include "engine/Filter.h"
#include "engine/helpers/BandPaint.h"
#include "imaging/Bkg.h"

class CDADC;
class CDC;
class CPsOp;

class CBalla : public CFilterImpl<CBalla> {
public:
    static constexpr int kType = 1;
    static constexpr const char* kName = "Balla";
    static constexpr bool kVectorOutput = true;

    // The arc count's range, shared with the dialog.
    static constexpr int kMinArcs = 100;
    static constexpr int kMaxArcs = 1500;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    int m_iNumArcs = 500;
    double m_Radius = 25.5;       // arc radius, percent of the input's diagonal
    double m_ArcThickness = 2.0;  // stroke length scale, percent of the input's diagonal
    double m_DegsAngle = 90.0;    // angle an arc sweeps
    double m_ColorVar = 0.25;     // variation of the two end colours
    CBkg m_Bkg;                   // what lies under the arcs

    static constexpr SettingDecl<CBalla> kSettings[] = {
        setting::Record<&CBalla::m_Bkg, CBalla>(),
        setting::Int("m_iNumArcs", &CBalla::m_iNumArcs, kMinArcs, kMaxArcs, "Number of arcs"),
        setting::Real("m_ArcThickness", &CBalla::m_ArcThickness, 0.5, 5.0, "Thickness"),
        setting::Real("m_ColorVar", &CBalla::m_ColorVar, 0.0, 0.5, "Color Wobble"),
        setting::Real("m_DegsAngle", &CBalla::m_DegsAngle, 5.0, 180.0, "Angle"),
        setting::Real("m_Radius", &CBalla::m_Radius, 1.0, 50.0, "Radius of arcs"),
    };

private:
    // One arc: its strokes added to those of the canvas (painted with a pen
    // of width 3A) and written to the vector file.
    void LayArc(const CDADC* input, std::vector<PenStroke>& strokes, CPsOp* ps, int A) const;
};
