// Rough Sketch: the picture as a pencil sketch on tinted paper. Short
// straight strokes are scattered over the dark areas in a dark colour and
// over the light areas in a light colour, each family with its own
// direction and length; every stroke is mirrored into the vector output.
#pragma once

#include "engine/Filter.h"
#include "imaging/Bkg.h"
#include "imaging/Progress.h"

class CDC;
class CPsOp;

class CRoughSketch : public CFilterImpl<CRoughSketch> {
public:
    static constexpr int kType = 100;
    static constexpr const char* kName = "Rough Sketch";
    static constexpr bool kVectorOutput = true;

    // A pass gives up after this many tries, however few strokes it drew.
    static constexpr int kMaxTries = 100000;

    CRoughSketch();

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    CBkg m_Bkg;                  // the paper (image type 1: the input instead)
    int m_iStrokes0 = 15000;     // dark-area strokes asked for
    int m_iStrokes1 = 15000;     // light-area strokes asked for
    int m_iDir0 = 89;            // degrees
    int m_iDir1 = 89;
    double m_AreaPcent0 = 50.0;  // share of the image counted as dark
    double m_AreaPcent1 = 50.0;  // share counted as light
    double m_LengthPcent0 = 2.55;  // percent of the diagonal
    double m_LengthPcent1 = 2.55;
    COLORREF m_col0 = RGB(0, 0, 0);
    COLORREF m_col1 = RGB(255, 255, 255);

    static constexpr SettingDecl<CRoughSketch> kSettings[] = {
        setting::Record<&CRoughSketch::m_Bkg, CRoughSketch>(),
        setting::Real("m_AreaPcent0", &CRoughSketch::m_AreaPcent0, 5.0, 95.0, "Area (%)"),
        setting::Color("m_col0", &CRoughSketch::m_col0),
        setting::Int("m_iDir0", &CRoughSketch::m_iDir0, 0, 179, "Direction"),
        setting::Int("m_iStrokes0", &CRoughSketch::m_iStrokes0, 0, 30000, "Strokes"),
        setting::Real("m_LengthPcent0", &CRoughSketch::m_LengthPcent0, 0.1, 5.0, "Length (%)"),
        setting::Real("m_AreaPcent1", &CRoughSketch::m_AreaPcent1, 5.0, 95.0, "Area (%)"),
        setting::Color("m_col1", &CRoughSketch::m_col1),
        setting::Int("m_iDir1", &CRoughSketch::m_iDir1, 0, 179, "Direction"),
        setting::Int("m_iStrokes1", &CRoughSketch::m_iStrokes1, 0, 30000, "Strokes"),
        setting::Real("m_LengthPcent1", &CRoughSketch::m_LengthPcent1, 0.1, 5.0, "Length (%)"),
    };

private:
    // One family of strokes: the dark one over values at or below the
    // threshold, the light one above it.
    struct Pass {
        bool dark;
        int strokes;
        int degrees;
        double lengthPcent;
        COLORREF colour;
        int threshold;
        int lo, hi;  // progress range
    };
    void DrawPass(const Pass& pass, const BYTE* field, const SIZE& size, int s, CDC* dc, CPsOp* ps,
                  ProgressValue* progress) const;
};
