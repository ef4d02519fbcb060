// The Phases settings dialog: planets across, their size, the planet,
// texture and background colours and whether the planet is textured.
#pragma once

#include "effects/Phases.h"
#include "engine/ui/EffectDlg.h"

class CPhasDlg : public CEffectDlgOf<CPhases> {
    Q_OBJECT
public:
    static constexpr int IDC_TILES_SLIDER = 1249;
    static constexpr int IDC_TILES_EDIT = 1250;
    static constexpr int IDC_OCCU_SLIDER = 1251;
    static constexpr int IDC_OCCU_EDIT = 1252;
    static constexpr int IDC_SOLID_COLOR = 1131;
    static constexpr int IDC_SOLID_SWATCH = 1013;
    static constexpr int IDC_TEXTURED = 1255;
    static constexpr int IDC_DETAIL_COLOR = 1253;
    static constexpr int IDC_DETAIL_SWATCH = 1254;
    static constexpr int IDC_BACK_COLOR = 1130;
    static constexpr int IDC_BACK_SWATCH = 1017;
    static constexpr int IDC_HELP_HINT = 1256;

    explicit CPhasDlg(CFilSpec* spec, QWidget* parent = nullptr);
};
