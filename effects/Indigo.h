// Indigo: indigo dye printing in two colours. The dark zone of the picture
// is printed with a regular grid of small dot decorations, the light zone
// shows the cloth with the picture's contour lines drawn as rows of dots.
#pragma once

#include "engine/Filter.h"

struct ValueTable;

// The decorations of the dark zone, in value order.
enum eIndDecType { IND_DEC_SINGLE = 0, IND_DEC_HORIZONTAL, IND_DEC_VERTICAL, IND_DEC_DIAMOND };
extern const ValueTable kIndDecTypeTable;
const char* GetIndDecTypeDesc(int value);
int GetIndDecTypeFromDesc(const char* text);

class CIndigo : public CFilterImpl<CIndigo> {
public:
    static constexpr int kType = 54;
    static constexpr const char* kName = "Indigo";
    static constexpr bool kVectorOutput = false;
    static constexpr int kRandomDraws = 8;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    COLORREF m_colBkg = RGB(47, 72, 145);     // the cloth
    COLORREF m_colDecor = RGB(217, 255, 255);  // decorations and contour dots
    int m_iBkgLevel = 32;                      // intensity where the patterned zone ends
    int m_iNumBkgTiles = 30;                   // decoration columns across
    int m_iLineDen = 5;                        // a contour dot every 11 - m_iLineDen points
    double m_ColorVar = 0.0;                   // each dot's colour variation
    double m_DotRadius = 1.05;                 // percent of the canvas diagonal
    int m_eDecoration = IND_DEC_DIAMOND;

    static constexpr SettingDecl<CIndigo> kSettings[] = {
        setting::Color("m_colBkg", &CIndigo::m_colBkg),
        setting::Color("m_colDecor", &CIndigo::m_colDecor),
        setting::Real("m_ColorVar", &CIndigo::m_ColorVar, 0.0, 0.4, "Color Variation"),
        setting::Int("m_iBkgLevel", &CIndigo::m_iBkgLevel, 0, 255, "Background Level"),
        setting::Int("m_iNumBkgTiles", &CIndigo::m_iNumBkgTiles, 10, 50, "Background \"Density\""),
        setting::Int("m_iLineDen", &CIndigo::m_iLineDen, 1, 10, "\"Line\" Density"),
        setting::Real("m_DotRadius", &CIndigo::m_DotRadius, 0.1, 2.0, "Dot Size"),
        setting::Int("m_eDecoration", &CIndigo::m_eDecoration, IND_DEC_SINGLE, IND_DEC_DIAMOND),
    };
};
