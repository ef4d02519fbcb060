// Sepia: recolours the picture through a ramp of five colours chosen by each
// pixel's intensity (dark brown to pale cream by default) and can lay a
// soft-edged frame of one colour around it: a rectangle, an octagon or an
// oval. The factory falls back on it, and a fresh default preset holds it.
#pragma once

#include "engine/Filter.h"
#include "engine/helpers/ValueTables.h"
#include "imaging/Progress.h"

class CDADC;

class CSepia : public CFilterImpl<CSepia> {
public:
    static constexpr int kType = 102;
    static constexpr const char* kName = "Sepia";
    static constexpr bool kVectorOutput = false;

    static constexpr int kNumColors = 5;
    // The range of both percentages (the dialog's sliders).
    static constexpr double kMinPcent = 0.0;
    static constexpr double kMaxPcent = 30.0;

    CSepia();

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Puts the five default ramp colours back (not the frame colour).
    void SetDefaultColors();
    // Blends the frame colour over the canvas through the frame's soft mask.
    void DrawFrame(CDADC* canvas, ProgressValue* progress) const;

    // Settings; the member names are the keys of the settings lines.
    int m_eFrameType = FRAME_NONE;                              // eFrameType
    double m_FrameWidthPcent = (kMinPcent + kMaxPcent) / 3.0;  // how far the frame reaches in
    double m_SmoothingPcent = (kMinPcent + kMaxPcent) / 3.0;   // softness of its inner edge
    COLORREF m_Colors[kNumColors];                              // the ramp, dark (0) to light (255)
    COLORREF m_colFrame = kDefaultFrameColor;

    static constexpr SettingDecl<CSepia> kSettings[] = {
        setting::Color("m_colFrame", &CSepia::m_colFrame),
        setting::Colors<&CSepia::m_Colors, CSepia>("m_Colors"),
        setting::Int("m_eFrameType", &CSepia::m_eFrameType, FRAME_RECTANGLE, FRAME_NONE),
        setting::Real("m_FrameWidthPcent", &CSepia::m_FrameWidthPcent, kMinPcent, kMaxPcent, "Frame Width"),
        setting::Real("m_SmoothingPcent", &CSepia::m_SmoothingPcent, kMinPcent, kMaxPcent, "Frame Smoothing"),
    };

private:
    static constexpr COLORREF kDefaultFrameColor = RGB(253, 240, 210);
};
