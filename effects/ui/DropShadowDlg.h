// The Double Gradient settings dialog: the band's width and level and the
// two designs.
#pragma once

#include "effects/DropShadow.h"
#include "engine/ui/EffectDlg.h"

class CDropShadowDlg : public CEffectDlgOf<CDropShadow> {
    Q_OBJECT
public:
    static constexpr int IDC_WIDTH_EDIT = 1271;
    static constexpr int IDC_WIDTH_SLIDER = 1272;
    static constexpr int IDC_LEVEL_EDIT = 1273;
    static constexpr int IDC_LEVEL_SLIDER = 1274;
    static constexpr int IDC_BKG1_BUTTON = 1275;
    static constexpr int IDC_BKG1_SAMPLE = 1276;
    static constexpr int IDC_BKG2_BUTTON = 1277;
    static constexpr int IDC_BKG2_SAMPLE = 1278;

    explicit CDropShadowDlg(CFilSpec* spec, QWidget* parent = nullptr);
};
