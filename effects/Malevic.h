// Malevic: random rectangular areas laid over the picture, each with its own
// 32 colours drawn from a palette of 64; thousands of small flat dabs, each a
// tenth of its area's size, take the area colour nearest the picture's there.
// Points outside every area keep the background.
#pragma once

#include <vector>

#include "engine/Filter.h"
#include "imaging/Bkg.h"

class CDADC;

class CMalevic : public CFilterImpl<CMalevic> {
public:
    static constexpr int kType = 64;
    static constexpr const char* kName = "Malevic";
    static constexpr bool kVectorOutput = false;

    static constexpr int kPaletteSize = 64;
    static constexpr int kBoxColors = 32;

    CMalevic();

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    double m_RadiusPcent = 15.0;  // size of the areas, percent of the input's diagonal
    double m_RadiusVar = 0.5;     // variation of the areas' sides, 0..1
    int m_iNumBoxes = 130;
    int m_iNumDabs = 10000;
    COLORREF m_Palette[kPaletteSize];  // the 25 default colours, then black
    CBkg m_Bkg;

    // An area: input pixels, inclusive, and its colours.
    struct Box {
        int left, top, right, bottom;
        COLORREF colors[kBoxColors];
    };

    // The background's lines, optional after the others.
    static void BkgLines(const SettingInfo& info, CMalevic& e, FILE* file, int write);
    static bool SameBkg(const CMalevic& a, const CMalevic& b);

    // The line "m_RadiusVar" carries the area size, as stored presets have
    // it; the variation, the number of dabs and the background follow as
    // optional lines so a preset keeps them too.
    static constexpr SettingDecl<CMalevic> kSettings[] = {
        setting::Int("m_iNumBoxes", &CMalevic::m_iNumBoxes, 10, 250, "Number of areas"),
        setting::Real("m_RadiusPcent", &CMalevic::m_RadiusPcent, 5.0, 25.0, "Area size"),
        setting::Real("m_RadiusVar", &CMalevic::m_RadiusPcent, 5.0, 25.0),
        setting::Colors<&CMalevic::m_Palette, CMalevic>("m_Palette"),
        setting::Real("m_RadiusVariation", &CMalevic::m_RadiusVar, 0.0, 1.0, "Size Variation").Optional(),
        setting::Int("m_iNumDabs", &CMalevic::m_iNumDabs, 1, 100000).Optional(),
        setting::Block<CMalevic>("BKG_Geom", BkgLines, SameBkg).Optional(),
    };

private:

    void MakeBoxes(std::vector<Box>& boxes, const SIZE& size) const;
    static void PaintDab(CDADC& filter, const CDADC& input, const Box& box, int x, int y, int scale);
};
