// Emboss: the picture's relief lit from one or two directions. Each light
// filters the intensity with a directional ramp and lays its colour over a
// background in proportion to the response; where both lights act their
// colours are mixed by their strengths.
#pragma once

#include "engine/Filter.h"
#include "imaging/Bkg.h"

class CEmboss : public CFilterImpl<CEmboss> {
public:
    static constexpr int kType = 35;
    static constexpr const char* kName = "Emboss";
    static constexpr bool kVectorOutput = false;

    static constexpr int kMinWidth = 1;
    static constexpr int kMaxWidth = 10;
    // Light directions (the light-direction table).
    enum { kNone = 0, kUp = 1, kDown = 2, kLeft = 3, kRight = 4 };

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    int m_iEmbossWidth1 = 5;  // reach of each light's ramp in pixels
    int m_iEmbossWidth2 = 5;
    COLORREF m_colEmboss1 = RGB(0, 0, 255);
    COLORREF m_colEmboss2 = RGB(0, 255, 0);
    int m_eLightDir1 = kUp;  // kNone switches a light off
    int m_eLightDir2 = kDown;
    CBkg m_Bkg;

    static constexpr SettingDecl<CEmboss> kSettings[] = {
        setting::Color("m_colEmboss1", &CEmboss::m_colEmboss1),
        setting::Color("m_colEmboss2", &CEmboss::m_colEmboss2),
        setting::Int("m_eLightDir1", &CEmboss::m_eLightDir1, kNone, kRight),
        setting::Int("m_eLightDir2", &CEmboss::m_eLightDir2, kNone, kRight),
        setting::Int("m_iEmbossWidth1", &CEmboss::m_iEmbossWidth1, kMinWidth, kMaxWidth, "Width (Pixels)"),
        setting::Int("m_iEmbossWidth2", &CEmboss::m_iEmbossWidth2, kMinWidth, kMaxWidth, "Width (Pixels)"),
        // Older presets lack the background; they leave it at its default.
        setting::Block<CEmboss>(
            "BKG_Geom", [](const SettingInfo&, CEmboss& e, FILE* file, int write) { e.m_Bkg.ParamIO(file, write); },
            [](const CEmboss& a, const CEmboss& b) { return a.m_Bkg == b.m_Bkg; })
            .Optional(),
    };
};
