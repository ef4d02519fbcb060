// Peeling Plaster: a brick wall under a coat of plaster that has flaked off
// where the picture is dark. Plaster lies where a mix of the picture's
// intensity and the wall's brightness reaches a threshold, shaded down each
// column and speckled; a line of the darkened picture edges each stretch.
#pragma once

#include "engine/Filter.h"
#include "engine/helpers/BrickWall.h"

class CPlaster : public CFilterImpl<CPlaster> {
public:
    static constexpr int kType = 84;
    static constexpr const char* kName = "Peeling Plaster";
    static constexpr bool kVectorOutput = false;

    static constexpr int kNumPlasterColors = 3;
    static const COLORREF kPlasterColors[kNumPlasterColors];

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    int m_iAreaPcent = 50;   // share of the picture to plaster (the threshold's top percentage)
    int m_iThickPcent = 55;  // weight of the picture's intensity against the wall's brightness
    CBrickWall m_Wall;
    COLORREF m_Color = RGB(183, 173, 198);  // the plaster

    static constexpr SettingDecl<CPlaster> kSettings[] = {
        setting::Record<&CPlaster::m_Wall, CPlaster>(),
        setting::Int("m_iAreaPcent", &CPlaster::m_iAreaPcent, 0, 100, "Area covered"),
        setting::Int("m_iThickPcent", &CPlaster::m_iThickPcent, 10, 100, "Plaster Thickness"),
        setting::Color("m_Color", &CPlaster::m_Color),
    };
};
