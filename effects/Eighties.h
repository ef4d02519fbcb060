// Eighties Photo: the picture aged like a print from the 1980s: specks and
// hairs of dirt, a soft blur, a blue cast, light strongest in the middle
// and fading toward the corners, and a white border.
#pragma once

#include "engine/Filter.h"

class CDADC;

class CEighties : public CFilterImpl<CEighties> {
public:
    static constexpr int kType = 32;
    static constexpr const char* kName = "Eighties Photo";
    static constexpr bool kVectorOutput = false;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    double m_BorderPcent = 2.5;       // white border and dirt-free margin, of the diagonal
    double m_BlueShiftPcent = 150.0;  // extra blue
    double m_FadePcent = 150.0;       // extra light in the middle
    double m_BlurPcent = 0.2;         // blur window, of the input's diagonal
    double m_DirtPcent = 5.0;         // 50 marks per unit

    static constexpr SettingDecl<CEighties> kSettings[] = {
        setting::Real("m_BorderPcent", &CEighties::m_BorderPcent, 0.0, 5.0),
        setting::Real("m_BlueShiftPcent", &CEighties::m_BlueShiftPcent, 0.0, 800.0),
        setting::Real("m_FadePcent", &CEighties::m_FadePcent, 0.0, 500.0),
        setting::Real("m_BlurPcent", &CEighties::m_BlurPcent, 0.0, 2.0),
        setting::Real("m_DirtPcent", &CEighties::m_DirtPcent, 0.0, 100.0),
    };

private:
    // Specks and hairs on the copy of the input, outside the margin.
    void DrawDirt(CDADC* copy) const;
};
