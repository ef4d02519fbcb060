// Textured: the picture coloured with crayons on textured paper. Every
// pixel takes the nearest of 25 crayon colours, shaded by a tiled texture,
// and is laid on white paper with an opacity that grows with the darkness
// of the input, so light areas stay white.
#pragma once

#include "engine/Filter.h"
#include "engine/helpers/DefaultPalette.h"
#include "engine/helpers/TextureNames.h"
#include "imaging/ParamIO.h"

class CTextured : public CFilterImpl<CTextured> {
public:
    static constexpr int kType = 118;
    static constexpr const char* kName = "Textured";
    static constexpr bool kVectorOutput = false;

    static constexpr int kPaletteSize = kDefaultPaletteSize;
    static constexpr const char* kDefaultTexture = "Texture-1";

    CTextured();

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    int m_iWhiteThreshPcent = 25;             // darkness below which a pixel stays white
    char m_szTexture[kParamStringCapacity];   // texture picture, without folder and extension
    COLORREF m_Palette[kPaletteSize];         // crayon colours

    static constexpr SettingDecl<CTextured> kSettings[] = {
        setting::Int("m_iWhiteThreshPcent", &CTextured::m_iWhiteThreshPcent, 0, 50, "Lightness"),
        setting::TextureName<&CTextured::m_szTexture, CTextured>("m_szTexture"),
        setting::Colors<&CTextured::m_Palette, CTextured>("m_Palette"),
    };
};
