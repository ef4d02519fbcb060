// The Pop Art settings dialog: pattern, colours and feature size of each of
// the four bands, the outline dots and the shade.
#pragma once

#include "effects/PopArt.h"
#include "engine/ui/EffectDlg.h"

class CPopDlg : public CEffectDlgOf<CPopArt> {
    Q_OBJECT
public:
    struct PanelIds {
        int geom, fore, foreSwatch, back, backSwatch, sizeSlider, sizeEdit, editChars;
    };
    static constexpr PanelIds kPanelIds[CPopArt::kNumPanels] = {
        {1329, 1331, 1341, 1330, 1342, 1343, 1347, 12},
        {1333, 1334, 1014, 1332, 1122, 1344, 1348, 12},
        {1336, 1337, 1018, 1335, 1124, 1345, 1349, 11},
        {1339, 1340, 1127, 1338, 1126, 1346, 1350, 10},
    };
    static constexpr int IDC_OUTLINE_SLIDER = 1728;
    static constexpr int IDC_OUTLINE_EDIT = 1727;
    static constexpr int IDC_SHADE_SLIDER = 1730;
    static constexpr int IDC_SHADE_EDIT = 1729;

    explicit CPopDlg(CFilSpec* spec, QWidget* parent = nullptr);
};
