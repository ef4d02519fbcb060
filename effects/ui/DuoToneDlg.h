// The Duo Tone settings dialog: the luminance window's centre and half
// width, and the two inks (a click on a swatch opens the colour dialog).
#pragma once

#include "effects/DuoTone.h"
#include "engine/ui/EffectDlg.h"

class CDuoToneDlg : public CEffectDlgOf<CDuoTone> {
    Q_OBJECT
public:
    static constexpr int IDC_BRIGHTNESS_EDIT = 1621;
    static constexpr int IDC_BRIGHTNESS_SLIDER = 1622;
    static constexpr int IDC_SHADING_EDIT = 1623;
    static constexpr int IDC_SHADING_SLIDER = 1624;
    static constexpr int IDC_COLOR_A = 1625;
    static constexpr int IDC_COLOR_B = 1626;

    explicit CDuoToneDlg(CFilSpec* spec, QWidget* parent = nullptr);
};
