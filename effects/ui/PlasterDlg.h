// The Peeling Plaster settings dialog: the area covered, the plaster's
// thickness and colour, and the brick wall under it.
#pragma once

#include "effects/Plaster.h"
#include "engine/ui/EffectDlg.h"

class CPlastDlg : public CEffectDlgOf<CPlaster> {
    Q_OBJECT
public:
    static constexpr int IDC_AREA_SLIDER = 1258;
    static constexpr int IDC_AREA_EDIT = 1261;
    static constexpr int IDC_THICK_SLIDER = 1259;
    static constexpr int IDC_THICK_EDIT = 1262;
    static constexpr int IDC_COLOR = 1131;
    static constexpr int IDC_COLOR_SWATCH = 1013;
    static constexpr int IDC_WALL = 1133;

    explicit CPlastDlg(CFilSpec* spec, QWidget* parent = nullptr);
};
