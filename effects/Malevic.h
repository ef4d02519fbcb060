// Malevic: the picture as dabs of flat colour grouped into rectangular
// areas. Random rectangles each get 32 colours drawn from a palette of 64;
// ten thousand small dabs at random points take the colour of their area's
// palette nearest to the picture there. Points outside every area keep the
// background.
#pragma once

#include "engine/Filter.h"
#include "imaging/Bkg.h"

class CMalevic : public CFilterImpl<CMalevic> {
public:
    static constexpr int kType = 64;
    static constexpr const char* kName = "Malevic";
    static constexpr bool kVectorOutput = false;

    static constexpr int kPaletteSize = 64;
    static constexpr int kBoxColours = 32;

    // The default palette's 25 colours, then black.
    CMalevic();

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    double m_RadiusPcent = 15.0;  // size of the areas, percent of the input's diagonal
    double m_RadiusVar = 0.5;     // variation of the areas' sides, 0..1
    int m_iNumBoxes = 130;        // number of areas
    int m_iNumDabs = 10000;
    COLORREF m_Palette[kPaletteSize];
    CBkg m_Bkg;

    // The line "m_RadiusVar" has always carried the area size: presets keep
    // it so. The variation, the dab count and the background follow on lines
    // of their own, which older presets lack.
    static void SizeUnderVarKeyIO(const SettingInfo& info, CMalevic& e, FILE* file, int write);
    static bool SameSize(const CMalevic& a, const CMalevic& b);
    static void BkgIO(const SettingInfo& info, CMalevic& e, FILE* file, int write);
    static bool SameBkg(const CMalevic& a, const CMalevic& b);

    static constexpr SettingDecl<CMalevic> kSettings[] = {
        setting::Int("m_iNumBoxes", &CMalevic::m_iNumBoxes, 10, 250, "Number of areas"),
        setting::Real("m_RadiusPcent", &CMalevic::m_RadiusPcent, 5.0, 25.0, "Area size"),
        setting::Block<CMalevic>("m_RadiusVar", &SizeUnderVarKeyIO, &SameSize),
        setting::Colors<&CMalevic::m_Palette, CMalevic>("m_Palette"),
        setting::Real("m_RadiusVariation", &CMalevic::m_RadiusVar, 0.0, 1.0, "Size Variation").Optional(),
        setting::Int("m_iNumDabs", &CMalevic::m_iNumDabs, 0, 1000000).Optional(),
        setting::Block<CMalevic>("BKG_Geom", &BkgIO, &SameBkg).Optional(),
    };
};
