// The Indigo settings dialog: the two colours, the background level and
// pattern, the colour variation, the dot size and the two densities.
#pragma once

#include "effects/Indigo.h"
#include "engine/ui/EffectDlg.h"

class CIndiDlg : public CEffectDlgOf<CIndigo> {
    Q_OBJECT
public:
    static constexpr int IDC_BKG_COLOR = 1398;
    static constexpr int IDC_BKG_SWATCH = 1400;
    static constexpr int IDC_DECOR_COLOR = 1399;
    static constexpr int IDC_DECOR_SWATCH = 1401;
    static constexpr int IDC_LEVEL_SLIDER = 1328;
    static constexpr int IDC_LEVEL_EDIT = 1327;
    static constexpr int IDC_PATTERN = 1406;
    static constexpr int IDC_VAR_SLIDER = 1324;
    static constexpr int IDC_VAR_EDIT = 1323;
    static constexpr int IDC_DOT_SLIDER = 1326;
    static constexpr int IDC_DOT_EDIT = 1325;
    static constexpr int IDC_TILES_SLIDER = 1403;
    static constexpr int IDC_TILES_EDIT = 1402;
    static constexpr int IDC_LINE_SLIDER = 1405;
    static constexpr int IDC_LINE_EDIT = 1404;

    explicit CIndiDlg(CFilSpec* spec, QWidget* parent = nullptr);
};
