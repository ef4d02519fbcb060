// The Mondrian settings dialog: tiles across, borders and their colour, and
// the five palette colours.
#pragma once

#include "effects/Mondrian.h"
#include "engine/ui/EffectDlg.h"

// Declares the Mondrian dialog over CMondrian together with its control ids. It adds only a
// constructor, so all other behaviour comes from CEffectDlgOf.
class CMondDlg : public CEffectDlgOf<CMondrian> {
    Q_OBJECT
public:
    static constexpr int IDC_TILES_SLIDER = 1291;
    static constexpr int IDC_TILES_EDIT = 1292;
    static constexpr int IDC_OUTLINE = 1007;
    static constexpr int IDC_BORDER_COLOR = 1294;
    static constexpr int IDC_BORDER_SWATCH = 1295;
    // Each button's swatch id is the button id plus one, for example 1298 and 1299. The ids for
    // Color 1 and Color 2 are in swapped order, with Color 2 holding the lower pair.
    static constexpr int IDC_COLOR1 = 1298;
    static constexpr int IDC_COLOR1_SWATCH = 1299;
    static constexpr int IDC_COLOR2 = 1296;
    static constexpr int IDC_COLOR2_SWATCH = 1297;
    static constexpr int IDC_COLOR3 = 1300;
    static constexpr int IDC_COLOR3_SWATCH = 1301;
    static constexpr int IDC_COLOR4 = 1302;
    static constexpr int IDC_COLOR4_SWATCH = 1303;
    static constexpr int IDC_COLOR5 = 1304;
    static constexpr int IDC_COLOR5_SWATCH = 1305;

    explicit CMondDlg(CFilSpec* spec, QWidget* parent = nullptr);
};
