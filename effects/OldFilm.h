// Old Film: the picture as a frame of worn, tinted cinema film: a one-colour
// print of its intensity in a tint, optional sprocket bands with rounded
// holes, specks, scratches and hairs of dirt, long black vertical scratches
// with dust, and a final darkening or brightening.
#pragma once

#include "engine/Filter.h"

class CDC;

class COldFilm : public CFilterImpl<COldFilm> {
public:
    static constexpr int kType = 76;
    static constexpr const char* kName = "Old Film";
    static constexpr bool kVectorOutput = false;

    // The dialog's ranges.
    static constexpr int kMaxVertScratches = 40;
    static constexpr int kMaxDirt = 150;
    static constexpr double kMinDarkBright = -1.0;
    static constexpr double kMaxDarkBright = 1.0;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    bool m_bSprockets = false;  // sprocket bands and holes at both sides
    bool m_bProcErrs = true;    // develop through a random colour match
    int m_iVertScratches = 20;
    COLORREF m_colTint = RGB(255, 255, 255);
    double m_DarkBright = 0.5;  // 100 x this is added to every channel
    int m_iDirt = 75;           // 4 x this many dirt marks

    static constexpr SettingDecl<COldFilm> kSettings[] = {
        setting::Flag("m_bProcErrs", &COldFilm::m_bProcErrs),
        setting::Flag("m_bSprockets", &COldFilm::m_bSprockets),
        setting::Color("m_colTint", &COldFilm::m_colTint),
        setting::Int("m_iDirt", &COldFilm::m_iDirt, 0, kMaxDirt, "Dirtiness of film"),
        setting::Real("m_DarkBright", &COldFilm::m_DarkBright, kMinDarkBright, kMaxDarkBright, "Darken - Brighten"),
        setting::Int("m_iVertScratches", &COldFilm::m_iVertScratches, 0, kMaxVertScratches, "Vertical scratches"),
    };
};

// Rounded sprocket holes down both bands of width band, with the context's
// pen and brush.
void DrawSprocketHoles(CDC* dc, int band, int width, int height);
// n long black scratches at columns left..right, each with up to ten dust
// dots beside it; s is the quality factor.
void DrawVertScratches(CDC* dc, const SIZE& size, int n, int left, int right, int s);
