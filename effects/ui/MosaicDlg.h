// The Mosaic settings dialog: the geometry, the floor's design, tile size
// and spacing, and the light that highlights the tiles' edges.
#pragma once

#include "effects/Mosaic.h"
#include "engine/ui/EffectDlg.h"

class CMosDlg : public CEffectDlgOf<CMosaic> {
    Q_OBJECT
public:
    static constexpr int IDC_GEOM_FIRST = 1028;  // the three geometry radios, 1028 + geometry
    static constexpr int IDC_TILE_SIZE_EDIT = 1031;
    static constexpr int IDC_SPACING_EDIT = 1032;
    static constexpr int IDC_BKG_SAMPLE = 1033;
    static constexpr int IDC_BKG_BUTTON = 1034;
    static constexpr int IDC_HILITE_COLOR = 1035;
    static constexpr int IDC_HILITE_SWATCH = 1036;
    static constexpr int IDC_TILE_SIZE_SLIDER = 1091;
    static constexpr int IDC_SPACING_SLIDER = 1092;
    static constexpr int IDC_LIGHT_FIRST = 1100;  // the nine light radios, 1100 + direction

    explicit CMosDlg(CFilSpec* spec, QWidget* parent = nullptr);

    // The background designer on a copy of the floor, kept on OK.
    void OnBackground();
};
