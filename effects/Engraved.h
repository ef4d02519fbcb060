// Engraved: the picture as a line engraving: parallel horizontal lines,
// waved by a sine, that swell where the picture is dark, thin where it is
// light and vanish where it is lighter than a threshold; the brightness can
// also push the line up or down. Every segment is also written as vector
// output.
#pragma once

#include "engine/Filter.h"

class CDC;
class CDxfPline;
class CPsOp;

class CEngraved : public CFilterImpl<CEngraved> {
public:
    static constexpr int kType = 34;
    static constexpr const char* kName = "Engraved";
    static constexpr bool kVectorOutput = true;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    double m_SpacingPcent = 2.125;  // between lines, of the filter diagonal
    double m_ThreshPcent = 52.5;    // segments under (100 - this) percent of the width are left out
    double m_WidthPcent = 0.55;     // greatest line width, of the filter diagonal
    COLORREF m_colPaper = RGB(255, 255, 255);
    COLORREF m_colPen = RGB(0, 0, 0);
    double m_Freq = 25.0;           // wave, radians across the picture
    double m_AmpPcent = 2.5;        // wave height, of the picture's height
    double m_ExtraPcent = 0.0;      // how far brightness moves the line, of the diagonal

    static constexpr SettingDecl<CEngraved> kSettings[] = {
        setting::Real("m_SpacingPcent", &CEngraved::m_SpacingPcent, 0.25, 4.0, "Line Spacing"),
        setting::Real("m_WidthPcent", &CEngraved::m_WidthPcent, 0.1, 1.0, "Line Width"),
        setting::Real("m_AmpPcent", &CEngraved::m_AmpPcent, 0.0, 5.0, "Wave Size"),
        setting::Real("m_ExtraPcent", &CEngraved::m_ExtraPcent, -5.0, 5.0, "Image Influence"),
        setting::Real("m_ThreshPcent", &CEngraved::m_ThreshPcent, 5.0, 100.0, "White Threshold"),
        setting::Real("m_Freq", &CEngraved::m_Freq, 0.0, 50.0, "Wave Frequency"),
        setting::Color("m_colPaper", &CEngraved::m_colPaper),
        setting::Color("m_colPen", &CEngraved::m_colPen),
    };

private:
    // The polyline's segments whose end is at least least wide.
    void DrawPline(CDC* dc, CPsOp* ps, const CDxfPline& pline, double least) const;
};
