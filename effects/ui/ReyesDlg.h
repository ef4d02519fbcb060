// The Reyes settings dialog: number of stars and branches, branch length
// and width, and the background.
#pragma once

#include "effects/Reyes.h"
#include "engine/ui/BkgGroup.h"
#include "engine/ui/EffectDlg.h"

class CReyesDlg : public CEffectDlgOf<CReyes> {
    Q_OBJECT
public:
    static constexpr int IDC_NUM_SLIDER = 1589;
    static constexpr int IDC_NUM_EDIT = 1590;
    static constexpr int IDC_BRANCHES_SLIDER = 1591;
    static constexpr int IDC_BRANCHES_EDIT = 1121;
    static constexpr int IDC_RADIUS_SLIDER = 1592;
    static constexpr int IDC_RADIUS_EDIT = 1122;
    static constexpr int IDC_WIDTH_SLIDER = 1259;
    static constexpr int IDC_WIDTH_EDIT = 1263;
    static constexpr BkgGroupIds kBkgIds = {1400, 1401, 1130, 1017};

    explicit CReyesDlg(CFilSpec* spec, QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;
};
