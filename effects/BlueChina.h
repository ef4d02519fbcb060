// Blue China: the picture as blue-and-white pottery decoration. The
// intensities are cut into four bands: the darkest solid blue, then a blue
// cross pattern on white, a single blue hatch on white, and plain white. A
// frame of blue diagonal hatching may surround it, its inner edge a
// rectangle, an octagon or an ellipse.
#pragma once

#include "engine/Filter.h"
#include "engine/helpers/ValueTables.h"

class CDADC;
class CDC;

// The hatch kinds.
enum eHatchGeom { HATCH_DIAGONAL = 0, HATCH_SQUARE };

class CBlueChina : public CFilterImpl<CBlueChina> {
public:
    static constexpr int kType = 6;
    static constexpr const char* kName = "Blue China";
    static constexpr bool kVectorOutput = false;
    static constexpr int kSmoothLevel = 1;

    // The dialog's ranges.
    static constexpr double kMinFrameWidthPcent = 0.25;
    static constexpr double kMaxFrameWidthPcent = 25.0;
    static constexpr double kMinCenterLevel = 0.2;
    static constexpr double kMaxCenterLevel = 0.8;
    static constexpr int kNumBands = 4;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // The upper intensity of each band (the last one unused), from the
    // density.
    void GetBandLevels(int levels[kNumBands]) const;
    // The band's pattern over the whole canvas of that size; s is the scale
    // of the filter canvas over the input.
    void FillBandPattern(int band, CDADC* pattern, const SIZE* size, int s) const;

    // Settings; the member names are the keys of the settings lines.
    double m_FrameWidthPcent = kMinFrameWidthPcent;  // percent of the filter canvas's diagonal
    double m_CenterLevel = 0.5;                      // density: higher turns more of the picture blue
    int m_eFrameGeom = FRAME_RECTANGLE;              // inner edge of the frame (eFrameType)
    int m_eHatchGeom = HATCH_DIAGONAL;               // eHatchGeom
    COLORREF m_colWhite = RGB(240, 240, 255);
    COLORREF m_colBlue = RGB(100, 100, 255);

    static constexpr SettingDecl<CBlueChina> kSettings[] = {
        setting::Real("m_FrameWidthPcent", &CBlueChina::m_FrameWidthPcent, kMinFrameWidthPcent, kMaxFrameWidthPcent,
                      "Frame Width (% of image diag.)"),
        setting::Real("m_CenterLevel", &CBlueChina::m_CenterLevel, kMinCenterLevel, kMaxCenterLevel, "Density"),
        setting::Int("m_eFrameGeom", &CBlueChina::m_eFrameGeom, FRAME_RECTANGLE, FRAME_NONE),
        setting::Int("m_eHatchGeom", &CBlueChina::m_eHatchGeom, HATCH_DIAGONAL, HATCH_SQUARE),
        setting::Color("m_colWhite", &CBlueChina::m_colWhite),
        setting::Color("m_colBlue", &CBlueChina::m_colBlue),
    };

private:
    // The hatched frame through the mask, over the filter canvas.
    void DrawHatchedFrame(CDADC* filter, CDADC* pattern, CDC* mask, int s) const;
};
