// Ragged Edges: the picture framed by a border painted in a background
// design, the border's inner edge torn (a jagged line), hairy (short
// strokes reaching in and out), or both.
#pragma once

#include "engine/Filter.h"
#include "imaging/Bkg.h"
#include "imaging/Geometry.h"

class CDC;

class CRaggedEdges : public CFilterImpl<CRaggedEdges> {
public:
    static constexpr int kType = 92;
    static constexpr const char* kName = "Ragged Edges";
    static constexpr bool kVectorOutput = false;

    static constexpr double kMinEdgeWidth = 0.5;
    static constexpr double kMaxEdgeWidth = 20.0;
    static constexpr int kMinJaggedness = 10;
    static constexpr int kMaxJaggedness = 200;
    static constexpr int kMinHairyness = 50;
    static constexpr int kMaxHairyness = 1000;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Paints the mask black where the border lies, white where the picture
    // shows: w is the frame width in pixels, scale the hairs' pen width.
    void DrawEdgeMask(CDC* mask, const SIZE& size, double w, int scale) const;

    // Settings; the member names are the keys of the settings lines.
    CBkg m_Bkg;                      // the border's design
    double m_EdgeWidthPcent = 10.25; // frame width, percent of the diagonal
    int m_iJaggedness = 105;         // steps of the jagged line along each side
    int m_iHairyness = 525;          // hair strokes per side, less one
    bool m_bHairyEdges = true;
    bool m_bJaggedEdges = true;

    static constexpr SettingDecl<CRaggedEdges> kSettings[] = {
        setting::Record<&CRaggedEdges::m_Bkg, CRaggedEdges>(),
        setting::Real("m_EdgeWidthPcent", &CRaggedEdges::m_EdgeWidthPcent, kMinEdgeWidth, kMaxEdgeWidth,
                      "Frame Width"),
        setting::Int("m_iJaggedness", &CRaggedEdges::m_iJaggedness, kMinJaggedness, kMaxJaggedness, "Jaggedness"),
        setting::Int("m_iHairyness", &CRaggedEdges::m_iHairyness, kMinHairyness, kMaxHairyness, "Hairyness"),
        setting::Flag("m_bHairyEdges", &CRaggedEdges::m_bHairyEdges),
        setting::Flag("m_bJaggedEdges", &CRaggedEdges::m_bJaggedEdges),
    };

private:
    void DrawJaggedSide(const CVec& a, const CVec& b, CDC* mask, double w) const;
    void DrawHairySide(const CVec& a, const CVec& b, CDC* mask, double w) const;
};
