// The Abstract settings dialog: disks, polygons, frame width and colour,
// the colour source and the background.
#pragma once

#include "effects/Abstract.h"
#include "engine/ui/BkgGroup.h"
#include "engine/ui/EffectDlg.h"

class CAbsDlg : public CEffectDlgOf<CAbstract> {
    Q_OBJECT
public:
    static constexpr int IDC_DISKS_EDIT = 1601;
    static constexpr int IDC_DISKS_SLIDER = 1602;
    static constexpr int IDC_POLYS_EDIT = 1603;
    static constexpr int IDC_POLYS_SLIDER = 1604;
    static constexpr int IDC_FRAME_EDIT = 1605;
    static constexpr int IDC_FRAME_SLIDER = 1606;
    static constexpr int IDC_FROM_IMAGE = 1607;
    static constexpr int IDC_RANDOM_COLORS = 1608;
    static constexpr int IDC_FRAME_COLOR = 1609;
    static constexpr int IDC_FRAME_SWATCH = 1610;
    static constexpr BkgGroupIds kBkgIds = {1611, 1612, 1613, 1614};

    explicit CAbsDlg(CFilSpec* spec, QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;
    // Settings edited by hand are no longer the program's to choose.
    void OnControl(int id, CtlEvent event) override;
};
