// Colored Contours: the outlines of the picture's intensity levels drawn as
// coloured crayon lines over a background. The intensity range is cut at
// evenly spaced levels, and every pixel on the border between darker and
// lighter regions at a level is stamped with a disc in that level's colour.
#pragma once

#include "engine/Filter.h"
#include "imaging/Bkg.h"

class CColConts : public CFilterImpl<CColConts> {
public:
    static constexpr int kType = 16;
    static constexpr const char* kName = "Colored Contours";
    static constexpr bool kVectorOutput = false;
    static constexpr int kSmoothLevel = 2;

    static constexpr int kMaxContours = 8;
    static constexpr double kMinWidthPcent = 0.025;
    static constexpr double kMaxWidthPcent = 2.5;

    CColConts();

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    CBkg m_Bkg;                      // what lies under the contours
    double m_EdgeWidthPcen = 1.2625; // line width, percent of the filter canvas's diagonal
    COLORREF m_Colors[kMaxContours]; // colour of contour 1..8
    int m_iNumContours = 4;

    static constexpr SettingDecl<CColConts> kSettings[] = {
        setting::Record<&CColConts::m_Bkg, CColConts>(),
        setting::Colors<&CColConts::m_Colors, CColConts>("m_Colors"),
        setting::Int("m_iNumContours", &CColConts::m_iNumContours, 1, kMaxContours, "Number of contours"),
        setting::Real("m_EdgeWidthPcen", &CColConts::m_EdgeWidthPcen, kMinWidthPcent, kMaxWidthPcent,
                      "Width (% of diagonal)"),
    };
};
