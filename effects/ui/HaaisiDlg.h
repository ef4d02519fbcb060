// The Haaisi settings dialog: the two foreground colours, the background
// colour and the detail (rings).
#pragma once

#include "effects/Haaisi.h"
#include "engine/ui/EffectDlg.h"

class CHaaisiDlg : public CEffectDlgOf<CHaaisi> {
    Q_OBJECT
public:
    static constexpr int IDC_FORE1_COLOR = 1132;
    static constexpr int IDC_FORE1_SWATCH = 1014;
    static constexpr int IDC_FORE2_COLOR = 1133;
    static constexpr int IDC_FORE2_SWATCH = 1018;
    static constexpr int IDC_BKG_COLOR = 1214;
    static constexpr int IDC_BKG_SWATCH = 1213;
    static constexpr int IDC_DETAIL_SLIDER = 1215;
    static constexpr int IDC_DETAIL_EDIT = 1623;
    static constexpr int IDC_HELP_HINT = 1624;

    explicit CHaaisiDlg(CFilSpec* spec, QWidget* parent = nullptr);
};
