// The Miss Registration settings dialog: threshold and width of the edges,
// the background, and the shading colour (a click on its swatch).
#pragma once

#include "effects/MissReg.h"
#include "engine/ui/BkgGroup.h"
#include "engine/ui/EffectDlg.h"

class CHighPassDlg : public CEffectDlgOf<CMissReg> {
    Q_OBJECT
public:
    static constexpr int IDC_THRESHOLD_SLIDER = 1707;
    static constexpr int IDC_THRESHOLD_EDIT = 1706;
    static constexpr int IDC_WIDTH_SLIDER = 1709;
    static constexpr int IDC_WIDTH_EDIT = 1263;
    static constexpr int IDC_COLOR_SWATCH = 1705;
    static constexpr BkgGroupIds kBkgIds = {1400, 1401, 1130, 1017};

    explicit CHighPassDlg(CFilSpec* spec, QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;
};
