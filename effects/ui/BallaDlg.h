// The Balla settings dialog: number, thickness, radius and angle of the
// arcs, their colour wobble, and the background.
#pragma once

#include "effects/Balla.h"
#include "engine/ui/BkgGroup.h"
#include "engine/ui/EffectDlg.h"

class CBallaDlg : public CEffectDlgOf<CBalla> {
    Q_OBJECT
public:
    static constexpr int IDC_NUM_ARCS_EDIT = 1001;
    static constexpr int IDC_NUM_ARCS_SLIDER = 1002;
    static constexpr int IDC_THICKNESS_EDIT = 1003;
    static constexpr int IDC_THICKNESS_SLIDER = 1004;
    static constexpr int IDC_RADIUS_EDIT = 1005;
    static constexpr int IDC_RADIUS_SLIDER = 1006;
    static constexpr int IDC_ANGLE_EDIT = 1007;
    static constexpr int IDC_ANGLE_SLIDER = 1008;
    static constexpr int IDC_COLOR_VAR_EDIT = 1009;
    static constexpr int IDC_COLOR_VAR_SLIDER = 1010;
    static constexpr BkgGroupIds kBkgIds = {1011, 1012, 1013, 1014};

    explicit CBallaDlg(CFilSpec* spec, QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;
};
