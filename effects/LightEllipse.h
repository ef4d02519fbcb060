// Ellipse of Light: a soft ring of coloured light in the shape of an
// ellipse over the picture, brightest on the ellipse and fading linearly to
// nothing a given distance inside and outside it; the light's colours come
// from a background design (or the picture), blended through the ring.
#pragma once

#include "engine/Filter.h"
#include "imaging/Bkg.h"

class CDADC;

class CLightEllipse : public CFilterImpl<CLightEllipse> {
public:
    static constexpr int kType = 33;
    static constexpr const char* kName = "Ellipse of Light";
    static constexpr bool kVectorOutput = false;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines. The
    // lengths are percent of the filter canvas's diagonal.
    CVec m_Center;                 // x -1 left .. 1 right, y -1 top .. 1 bottom
    CBkg m_Bkg;                    // the light's colours
    double m_HRadiusPcent = 26.0;
    double m_VRadiusPcent = 26.0;
    double m_WidthPcent = 12.75;   // fade on each side of the brightest ellipse

    static constexpr SettingDecl<CLightEllipse> kSettings[] = {
        setting::Vec("m_Center", &CLightEllipse::m_Center, -1.0, 1.0),
        setting::Real("m_HRadiusPcent", &CLightEllipse::m_HRadiusPcent, 2.0, 50.0, "Horizontal Radius Percent"),
        setting::Real("m_VRadiusPcent", &CLightEllipse::m_VRadiusPcent, 2.0, 50.0, "Vertical Radius Percent"),
        setting::Real("m_WidthPcent", &CLightEllipse::m_WidthPcent, 0.5, 25.0, "Width Percent"),
        setting::Record<&CLightEllipse::m_Bkg, CLightEllipse>(),
    };

    // The rings into the mask: 255 on the ellipse, falling to 0 at the half
    // width inside and outside it.
    void DrawLightRings(CDADC* mask) const;
};
