// The Stardust settings dialog: number of stars, spiked share and spike
// size, background energy, halos and the three colours.
#pragma once

#include "effects/StarDust.h"
#include "engine/ui/EffectDlg.h"

class CSDDlg : public CEffectDlgOf<CStarDust> {
    Q_OBJECT
public:
    static constexpr int IDC_STARS_SLIDER = 1004;
    static constexpr int IDC_STARS_EDIT = 1061;
    static constexpr int IDC_SPIKED_SLIDER = 1005;
    static constexpr int IDC_SPIKED_EDIT = 1062;
    static constexpr int IDC_SPIKE_SLIDER = 1007;
    static constexpr int IDC_SPIKE_EDIT = 1064;
    static constexpr int IDC_ENERGY_SLIDER = 1006;
    static constexpr int IDC_ENERGY_EDIT = 1063;
    static constexpr int IDC_HALOS = 1143;
    static constexpr int IDC_STAR_COLOR = 1507;
    static constexpr int IDC_STAR_SWATCH = 1508;
    static constexpr int IDC_HALO_COLOR = 1509;
    static constexpr int IDC_HALO_SWATCH = 1510;
    static constexpr int IDC_BKG_COLOR = 1398;
    static constexpr int IDC_BKG_SWATCH = 1512;

    explicit CSDDlg(CFilSpec* spec, QWidget* parent = nullptr);
};
