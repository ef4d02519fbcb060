// Relief Map: the picture's intensity read as height and painted as a map:
// water, plain, hill, rock and snow, shaded by the slope to the pixel above
// and varied slightly at random, with optional (numbered) contour lines.
#pragma once

#include <cstdio>

#include "engine/Filter.h"
#include "imaging/ParamIO.h"

class CRelief : public CFilterImpl<CRelief> {
public:
    static constexpr int kType = 95;
    static constexpr const char* kName = "Relief Map";
    static constexpr bool kVectorOutput = false;
    static constexpr int kSmoothLevel = 2;

    static constexpr int kMaxHeight = 255;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // The four heights brought into 0..255 and into the order sea <= hill <=
    // rock <= snow that the classification relies on.
    void KeepHeightsInOrder();

    // Settings; the member names are the keys of the settings lines.
    COLORREF m_colWater = RGB(58, 207, 224);
    COLORREF m_colPlain = RGB(117, 215, 106);
    COLORREF m_colHill = RGB(117, 215, 106);
    COLORREF m_colBarren = RGB(225, 193, 64);  // rock
    COLORREF m_colSnow = RGB(255, 255, 255);
    bool m_bContours = false;
    bool m_bNumbered = false;  // label the contour lines with their height
    int m_iSnowLine = 204;     // heights are intensities 0..255
    int m_iBarrenStart = 153;
    int m_iHillStart = 102;
    int m_iSeaLevel = 51;

    static constexpr SettingDecl<CRelief> kSettings[] = {
        setting::Flag("m_bContours", &CRelief::m_bContours),
        setting::Flag("m_bNumbered", &CRelief::m_bNumbered),
        setting::Color("m_colBarren", &CRelief::m_colBarren),
        setting::Color("m_colPlain", &CRelief::m_colPlain),
        setting::Color("m_colHill", &CRelief::m_colHill),
        setting::Color("m_colSnow", &CRelief::m_colSnow),
        setting::Color("m_colWater", &CRelief::m_colWater),
        setting::Int("m_iBarrenStart", &CRelief::m_iBarrenStart, 0, kMaxHeight, "Rock"),
        setting::Int("m_iHillStart", &CRelief::m_iHillStart, 0, kMaxHeight, "Hill"),
        setting::Int("m_iSeaLevel", &CRelief::m_iSeaLevel, 0, kMaxHeight, "Sea Level"),
        // The last height line also puts the four heights back in order.
        setting::Int("m_iSnowLine", &CRelief::m_iSnowLine, 0, kMaxHeight, "Snow Line")
            .KeepWith([](CRelief& e) { e.KeepHeightsInOrder(); }),
    };
};
