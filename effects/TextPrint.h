// Text Print: the picture as the letters of a phrase printed on paper, one
// letter at the centre of each square tile, the phrase running on from tile
// to tile: typed over and over on dark tiles in one colour, or once per tile
// in the image's colour.
#pragma once

#include "engine/Filter.h"
#include "imaging/Bkg.h"

class CTextPrint : public CFilterImpl<CTextPrint> {
public:
    static constexpr int kType = 117;
    static constexpr const char* kName = "Text Print";
    static constexpr bool kVectorOutput = false;

    static constexpr int kPhraseSize = 256;
    static constexpr int kFaceNameSize = 257;
    static constexpr int kPhraseChars = 200;  // what the dialog's edit box takes
    // Colouring types.
    static constexpr int kSolidOvertype = 0;
    static constexpr int kImageColors = 1;

    CTextPrint();

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    CBkg m_Bkg;              // the paper
    int m_iNumXTiles = 255;  // letters across the picture
    char m_szPhrase[kPhraseSize];
    int m_eColoringType = kSolidOvertype;
    COLORREF m_colFore = RGB(255, 255, 255);
    char m_FaceName[kFaceNameSize];
    int m_iCharSet = 0;

    static constexpr SettingDecl<CTextPrint> kSettings[] = {
        setting::Record<&CTextPrint::m_Bkg, CTextPrint>(),
        setting::Color("m_colFore", &CTextPrint::m_colFore),
        setting::Int("m_eColoringType", &CTextPrint::m_eColoringType, kSolidOvertype, kImageColors),
        setting::Int("m_iNumXTiles", &CTextPrint::m_iNumXTiles, 10, 500, "Number of letters (in width of image)"),
        setting::Text<&CTextPrint::m_FaceName, CTextPrint>("m_FaceName"),
        setting::Text<&CTextPrint::m_szPhrase, CTextPrint>("m_szPhrase"),
        setting::Int("m_iCharSet", &CTextPrint::m_iCharSet, 0, 255),
    };
};
