// The Colored Balls settings dialog: count, size and size variation of the
// balls, the highlight's direction and colour, and the background.
#pragma once

#include "effects/ColoredBalls.h"
#include "engine/ui/BkgGroup.h"
#include "engine/ui/EffectDlg.h"

class CBallsDlg : public CEffectDlgOf<CColoredBalls> {
    Q_OBJECT
public:
    static constexpr int IDC_BALLS_EDIT = 1001;
    static constexpr int IDC_BALLS_SLIDER = 1002;
    static constexpr int IDC_SIZE_EDIT = 1003;
    static constexpr int IDC_SIZE_SLIDER = 1004;
    static constexpr int IDC_VAR_EDIT = 1005;
    static constexpr int IDC_VAR_SLIDER = 1006;
    static constexpr int IDC_HILITE_DIR = 1007;
    static constexpr int IDC_HILITE_COLOR = 1008;
    static constexpr int IDC_HILITE_SWATCH = 1009;
    static constexpr BkgGroupIds kBkgIds = {1010, 1011, 1012, 1013};

    explicit CBallsDlg(CFilSpec* spec, QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;
};
