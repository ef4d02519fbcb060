// The Fallen Leaves settings dialog: leaf type, number, piled area and size,
// piling, shading and angling, and the background.
#pragma once

#include "effects/Fleaves.h"
#include "engine/ui/BkgGroup.h"
#include "engine/ui/EffectDlg.h"

class CFlevsDlg : public CEffectDlgOf<CFleaves> {
    Q_OBJECT
public:
    static constexpr int IDC_LEAF_TYPE = 1274;
    static constexpr int IDC_NUM_SLIDER = 1268;
    static constexpr int IDC_NUM_EDIT = 1269;
    static constexpr int IDC_AREA_SLIDER = 1258;
    static constexpr int IDC_AREA_EDIT = 1261;
    static constexpr int IDC_SIZE_SLIDER = 1262;
    static constexpr int IDC_SIZE_EDIT = 1263;
    static constexpr int IDC_PILING = 1271;
    static constexpr int IDC_SHADING = 1272;
    static constexpr int IDC_ANGLING = 1273;
    static constexpr BkgGroupIds kBkgIds = {1400, 1401, 1130, 1017};

    explicit CFlevsDlg(CFilSpec* spec, QWidget* parent = nullptr);

public slots:
    // Stays open until one of piling, shading and angling is ticked.
    void accept() override;

protected:
    void OnInitDialog() override;
};
