// Captioned Photo: the picture as a photograph lying on a table: a reduced
// copy with an optional border, turned by a small angle, its edges nibbled
// like a stamp, on a plain or picture background, with a line of caption.
#pragma once

#include "engine/Filter.h"

class CDC;

class CCapPhoto : public CFilterImpl<CCapPhoto> {
public:
    static constexpr int kType = 10;
    static constexpr const char* kName = "Captioned Photo";
    static constexpr bool kVectorOutput = false;

    static constexpr int kTextSize = 257;      // both texts, with the terminator
    static constexpr int kCaptionChars = 200;  // what the dialog's edit box takes

    CCapPhoto();

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    double m_DegsRot = 15.0;          // turn of the photo, clockwise
    double m_SizePcent = 65.0;        // of the picture's width and height
    double m_NibbleSizePcent = 0.25;  // nibble radius, of the filter diagonal
    double m_BorderSizePcent = 0.0;   // of the photo's diagonal
    double m_TextHeightPcent = 0.5;   // of the filter diagonal
    double m_Posx = 0.0;              // caption position, -1 left .. 1 right
    double m_Posy = 0.0;              // -1 bottom .. 1 top
    COLORREF m_colBorder = RGB(255, 255, 255);
    COLORREF m_colBkg = RGB(150, 150, 150);  // table, turned-out corners and nibbles
    COLORREF m_colText = RGB(0, 0, 0);
    bool m_bBkgIsImage = false;  // the picture instead of the table colour
    char m_szFaceName[kTextSize];
    int m_iCharSet = 0;
    char m_szCaption[kTextSize];

    static constexpr SettingDecl<CCapPhoto> kSettings[] = {
        setting::Real("m_DegsRot", &CCapPhoto::m_DegsRot, -90.0, 90.0, "Angle"),
        setting::Real("m_SizePcent", &CCapPhoto::m_SizePcent, 5.0, 125.0, "Size"),
        setting::Real("m_NibbleSizePcent", &CCapPhoto::m_NibbleSizePcent, 0.25, 10.0, "Nibble Size"),
        setting::Real("m_BorderSizePcent", &CCapPhoto::m_BorderSizePcent, 0.0, 10.0, "Border Size"),
        setting::Color("m_colBkg", &CCapPhoto::m_colBkg),
        setting::Flag("m_bBkgIsImage", &CCapPhoto::m_bBkgIsImage),
        setting::Color("m_colBorder", &CCapPhoto::m_colBorder),
        setting::Color("m_colText", &CCapPhoto::m_colText),
        setting::Real("m_Posx", &CCapPhoto::m_Posx, -1.0, 1.0, "Text X Pos"),
        setting::Real("m_Posy", &CCapPhoto::m_Posy, -1.0, 1.0, "Text Y Pos"),
        setting::Real("m_TextHeightPcent", &CCapPhoto::m_TextHeightPcent, 0.5, 15.0, "Text Height"),
        setting::Text<&CCapPhoto::m_szFaceName, CCapPhoto>("m_szFaceName"),
        setting::Text<&CCapPhoto::m_szCaption, CCapPhoto>("m_szCaption"),
        setting::Int("m_iCharSet", &CCapPhoto::m_iCharSet, 0, 255),
    };

private:
    // Discs of the table colour along the turned photo's edges.
    void NibbleEdges(CDC* dc, const SIZE& filterSize, int photoWidth, int photoHeight) const;
    // The caption; false when its font cannot be made.
    bool WriteCaption(CDC* dc, const SIZE& filterSize) const;
};
