// Charcoal Sketch: the picture as a charcoal drawing on white paper. A
// tiled texture shows through in proportion to the darkness of the picture:
// light parts stay white, dark parts show the full texture; part of the
// picture's own brightness can be mixed into the texture first.
#pragma once

#include "engine/Filter.h"
#include "engine/helpers/TextureNames.h"
#include "imaging/ParamIO.h"

class CCharcoalSketch : public CFilterImpl<CCharcoalSketch> {
public:
    static constexpr int kType = 11;
    static constexpr const char* kName = "Charcoal Sketch";
    static constexpr bool kVectorOutput = false;

    static constexpr const char* kDefaultTexture = "Charcoal-Type-I";

    CCharcoalSketch();

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    int m_iWhiteThreshPcent = 25;  // darkness below this percent of 255 stays white paper
    int m_iBlackThreshPcent = 75;  // darkness above it shows the full texture
    int m_iBkgForcePcent = 25;     // percent of the picture's grey mixed into the texture
    char m_szTexture[kParamStringCapacity];

    static constexpr SettingDecl<CCharcoalSketch> kSettings[] = {
        setting::Int("m_iWhiteThreshPcent", &CCharcoalSketch::m_iWhiteThreshPcent, 0, 50, "Lightness"),
        setting::Int("m_iBlackThreshPcent", &CCharcoalSketch::m_iBlackThreshPcent, 50, 100, "Smoothing"),
        setting::Int("m_iBkgForcePcent", &CCharcoalSketch::m_iBkgForcePcent, 0, 50, "Original Percent"),
        setting::TextureName<&CCharcoalSketch::m_szTexture, CCharcoalSketch>("m_szTexture"),
    };
};
