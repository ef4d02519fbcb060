// The Dice settings dialog: dice across, the share of the picture they
// cover, the die and pip colours and the background.
#pragma once

#include "effects/Dice.h"
#include "engine/ui/BkgGroup.h"
#include "engine/ui/EffectDlg.h"

class CDiceDlg : public CEffectDlgOf<CDice> {
    Q_OBJECT
public:
    static constexpr int IDC_DICE_EDIT = 1001;
    static constexpr int IDC_DICE_SLIDER = 1002;
    static constexpr int IDC_AREA_EDIT = 1003;
    static constexpr int IDC_AREA_SLIDER = 1004;
    static constexpr int IDC_DICE_COLOR = 1005;
    static constexpr int IDC_DICE_SWATCH = 1006;
    static constexpr int IDC_DOT_COLOR = 1007;
    static constexpr int IDC_DOT_SWATCH = 1008;
    static constexpr int IDC_HELP_HINT = 1009;
    static constexpr BkgGroupIds kBkgIds = {1010, 1011, 1012, 1013};

    explicit CDiceDlg(CFilSpec* spec, QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;
};
