// The Liquid Energy settings dialog: the ripple width and the energy and
// liquid colours.
#pragma once

#include "effects/LiquidEnergy.h"
#include "engine/ui/EffectDlg.h"

class CWaterDlg : public CEffectDlgOf<CLiquidEnergy> {
    Q_OBJECT
public:
    static constexpr int IDC_WIDTH_SLIDER = 1181;
    static constexpr int IDC_WIDTH_EDIT = 1182;
    static constexpr int IDC_ENERGY = 1131;
    static constexpr int IDC_ENERGY_SWATCH = 1013;
    static constexpr int IDC_LIQUID = 1130;
    static constexpr int IDC_LIQUID_SWATCH = 1017;

    explicit CWaterDlg(CFilSpec* spec, QWidget* parent = nullptr);
};
