// The Liquid Drops settings dialog: drop size, count and variability, how
// clear the drops are, their shadows, and the three colours.
#pragma once

#include "effects/LiquidDrops.h"
#include "engine/ui/EffectDlg.h"

class CLiquidDropsDlg : public CEffectDlgOf<CLiquidDrops> {
    Q_OBJECT
public:
    static constexpr int IDC_RADIUS_EDIT = 1631;
    static constexpr int IDC_RADIUS_SLIDER = 1592;
    static constexpr int IDC_DROPS_EDIT = 1696;
    static constexpr int IDC_DROPS_SLIDER = 1695;
    static constexpr int IDC_VARIABILITY_EDIT = 1464;
    static constexpr int IDC_VARIABILITY_SLIDER = 1249;
    static constexpr int IDC_TRANSPARENCY_EDIT = 1465;
    static constexpr int IDC_TRANSPARENCY_SLIDER = 1250;
    static constexpr int IDC_HARDNESS_EDIT = 1466;
    static constexpr int IDC_HARDNESS_SLIDER = 1251;
    static constexpr int IDC_SHADOW_SIZE_EDIT = 1467;
    static constexpr int IDC_SHADOW_SIZE_SLIDER = 1252;
    static constexpr int IDC_LIQUID_COLOR = 1697;
    static constexpr int IDC_HIGHLIGHT_COLOR = 1698;
    static constexpr int IDC_SHADOW_COLOR = 1699;

    explicit CLiquidDropsDlg(CFilSpec* spec, QWidget* parent = nullptr);
};
