// Zerev: parallel horizontal sine waves in the op-art manner, each wave's
// phase pushed forward or back by the brightness under it, so the picture
// shows as a disturbance of the pattern; the line colours run from a top
// to a bottom colour over a background design or the picture.
#pragma once

#include "engine/Filter.h"
#include "imaging/Bkg.h"

class CDC;

class CZerev : public CFilterImpl<CZerev> {
public:
    static constexpr int kType = 98;
    static constexpr const char* kName = "Zerev";
    static constexpr bool kVectorOutput = false;

    // The dialog's ranges.
    static constexpr double kMinAmpli = 0.25;
    static constexpr double kMaxAmpli = 5.0;
    static constexpr double kMinWaves = 1.0;
    static constexpr double kMaxWaves = 25.0;
    static constexpr int kMinLines = 10;
    static constexpr int kMaxLines = 100;
    // Lines drawn beyond each edge, so large waves reach in from outside.
    static constexpr int kExtraLines = 15;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    CBkg m_Bkg;  // image type 1 puts the picture between the lines
    COLORREF m_colTop = RGB(0, 255, 255);
    COLORREF m_colBottom = RGB(0, 128, 255);
    double m_ImageForce = 0.5;  // 1: the picture shifts the phase by up to half a period either way
    double m_AmpliPcent = 2.625;  // percent of the input's diagonal
    double m_NumWaves = 13.0;     // periods across the width
    int m_iNumLines = 55;

    static constexpr SettingDecl<CZerev> kSettings[] = {
        setting::Record<&CZerev::m_Bkg, CZerev>(),
        setting::Real("m_AmpliPcent", &CZerev::m_AmpliPcent, kMinAmpli, kMaxAmpli),
        setting::Color("m_colBottom", &CZerev::m_colBottom),
        setting::Color("m_colTop", &CZerev::m_colTop),
        setting::Real("m_ImageForce", &CZerev::m_ImageForce, 0.0, 1.0),
        setting::Int("m_iNumLines", &CZerev::m_iNumLines, kMinLines, kMaxLines),
        setting::Real("m_NumWaves", &CZerev::m_NumWaves, kMinWaves, kMaxWaves),
    };

    // One wave line through the row y0 of the filter canvas, with the DC's
    // current pen; the phase is read from the field's row y0 / s (held
    // within the picture).
    void DrawWaveLine(CDC* dc, int y0, const BYTE* field, SIZE input, int s, POINT* points) const;
};
