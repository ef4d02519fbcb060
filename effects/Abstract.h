// Abstract: the picture turned into abstract art. Over a background (a
// design or the picture) it draws a frame of four trapezoids, soft-edged
// disks at the darkest spots of the picture and ten-cornered polygons at its
// brightest, each coloured from the picture or at random. The spots are the
// darkest and brightest of 100 points scattered over the picture.
#pragma once

#include "engine/Filter.h"
#include "imaging/Bkg.h"

class CAbstract : public CFilterImpl<CAbstract> {
public:
    static constexpr int kType = 0;
    static constexpr const char* kName = "Abstract";
    static constexpr bool kVectorOutput = false;

    // Disks and polygons at most, and the spots of each kind Apply collects.
    static constexpr int kMaxSpots = 40;
    static constexpr int kMaxFramePcent = 60;
    // Where the disks and polygons take their colours.
    static constexpr int kColorsFromImage = 0;
    static constexpr int kRandomColors = 1;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    int m_eColSource = kColorsFromImage;
    int m_iFramePcent = 20;  // frame width, percent of the canvas's width and height
    int m_iNumPolys = 20;
    int m_iNumDisks = 20;
    CBkg m_Bkg;
    COLORREF m_colFrame = RGB(120, 120, 120);

    static constexpr SettingDecl<CAbstract> kSettings[] = {
        setting::Record<&CAbstract::m_Bkg, CAbstract>(),
        setting::Color("m_colFrame", &CAbstract::m_colFrame),
        setting::Int("m_eColSource", &CAbstract::m_eColSource, kColorsFromImage, kRandomColors),
        setting::Int("m_iFramePcent", &CAbstract::m_iFramePcent, 0, kMaxFramePcent),
        // More than the spot tables hold are cut to 40.
        setting::Int("m_iNumDisks", &CAbstract::m_iNumDisks, 0, kMaxSpots),
        setting::Int("m_iNumPolys", &CAbstract::m_iNumPolys, 0, kMaxSpots),
    };
};
