// The Bevel settings dialog: band width, the light's angle, intensity,
// distance and colour.
#pragma once

#include "effects/Bevel.h"
#include "engine/ui/EffectDlg.h"

class CBevelDlg : public CEffectDlgOf<CBevel> {
    Q_OBJECT
public:
    // Other dialogs, such as the Abstract one, use the same 1601 range for their own controls.
    static constexpr int IDC_WIDTH_EDIT = 1601;
    static constexpr int IDC_WIDTH_SLIDER = 1602;
    static constexpr int IDC_ANGLE_EDIT = 1603;
    static constexpr int IDC_ANGLE_SLIDER = 1604;
    static constexpr int IDC_INTENSITY_EDIT = 1605;
    static constexpr int IDC_INTENSITY_SLIDER = 1606;
    static constexpr int IDC_DISTANCE_EDIT = 1607;
    static constexpr int IDC_DISTANCE_SLIDER = 1608;
    // The button and its swatch take separate ids, and BevelDlg.cpp passes both to a single
    // ColorButton.
    static constexpr int IDC_COLOR_BUTTON = 1609;
    static constexpr int IDC_COLOR_SWATCH = 1610;

    explicit CBevelDlg(CFilSpec* spec, QWidget* parent = nullptr);
};
