// Fallen Letters: single characters scattered over a background as if
// letters had fallen on the picture: each taken at random from a short text,
// turned by a random angle, put at a random point (on light areas more
// often, when asked), sized from an average or from the brightness under it,
// and coloured with one colour, the image's colour or at random.
#pragma once

#include "engine/Filter.h"
#include "imaging/Bkg.h"

class CDC;

class CFletters : public CFilterImpl<CFletters> {
public:
    static constexpr int kType = 42;
    static constexpr const char* kName = "Fallen Letters";
    static constexpr bool kVectorOutput = false;

    static constexpr int kLettersSize = 27;  // 26 characters and the terminator
    static constexpr int kFontNameSize = 257;
    // Letter colour modes.
    static constexpr int kSingleSolid = 0;
    static constexpr int kBasedOnImage = 1;
    static constexpr int kRandomColor = 2;

    CFletters();

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // The 26 capital letters.
    void ResetLetters();
    // One to ten characters between 'A' and 'z'.
    void ChooseRandomLetters();

    // Settings; the member names are the keys of the settings lines.
    BYTE m_bIntensity = 1;  // a point is used when its intensity beats a random level
    BYTE m_bSize = 0;       // letters sized by the intensity under them
    COLORREF m_colFore = RGB(255, 255, 255);
    CBkg m_Bkg;
    int m_iNumLetters = 1050;
    int m_iLetCol = kSingleSolid;
    double m_AvgSizePcent = 8.75;  // letter height, of the filter diagonal
    char m_szLetters[kLettersSize];
    char m_szFontname[kFontNameSize];
    int m_iCharSet = 0;

    static constexpr SettingDecl<CFletters> kSettings[] = {
        setting::Record<&CFletters::m_Bkg, CFletters>(),
        setting::Bool("m_bIntensity", &CFletters::m_bIntensity),
        setting::Bool("m_bSize", &CFletters::m_bSize),
        setting::Color("m_colFore", &CFletters::m_colFore),
        setting::Int("m_iLetCol", &CFletters::m_iLetCol, kSingleSolid, kRandomColor),
        setting::Int("m_iNumLetters", &CFletters::m_iNumLetters, 100, 2000, "Total Number of Letters"),
        setting::Real("m_AvgSizePcent", &CFletters::m_AvgSizePcent, 2.5, 15.0, "Average Letter Size (% of diagonal)"),
        setting::Text<&CFletters::m_szLetters, CFletters>("m_szLetters"),
        setting::Text<&CFletters::m_szFontname, CFletters>("m_szFontname"),
        setting::Int("m_iCharSet", &CFletters::m_iCharSet, 0, 255),
    };
};
