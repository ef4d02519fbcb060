// The Crazy Paving settings dialog: border mode, tile size, grass,
// crazyness, the three colours and the merge with the tile colour.
#pragma once

#include "effects/CrazyP.h"
#include "engine/ui/EffectDlg.h"

class CCrazyDlg : public CEffectDlgOf<CCrazyP> {
    Q_OBJECT
public:
    static constexpr int IDC_BORDER_COMBO = 1301;
    static constexpr int IDC_TILE_SIZE_EDIT = 1302;
    static constexpr int IDC_TILE_SIZE_SLIDER = 1303;
    static constexpr int IDC_GRASS_EDIT = 1304;
    static constexpr int IDC_GRASS_SLIDER = 1305;
    static constexpr int IDC_CRAZY_EDIT = 1306;
    static constexpr int IDC_CRAZY_SLIDER = 1307;
    static constexpr int IDC_GRASS_COLOR = 1308;
    static constexpr int IDC_GRASS_SWATCH = 1309;
    static constexpr int IDC_EARTH_COLOR = 1310;
    static constexpr int IDC_EARTH_SWATCH = 1311;
    static constexpr int IDC_TILE_COLOR = 1312;
    static constexpr int IDC_TILE_SWATCH = 1313;
    static constexpr int IDC_MERGE_SLIDER = 1314;

    explicit CCrazyDlg(CFilSpec* spec, QWidget* parent = nullptr);
};
