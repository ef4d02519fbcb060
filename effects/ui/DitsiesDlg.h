// The Ditsies settings dialog: density, area, leaf size, line width, the 16
// palette colours as a 4 x 4 grid and the background.
#pragma once

#include "effects/Ditsies.h"
#include "engine/ui/BkgGroup.h"
#include "engine/ui/EffectDlg.h"

class CPaletteGridControl;

class CDitDlg : public CEffectDlgOf<CDitsies> {
    Q_OBJECT
public:
    static constexpr int IDC_NODES_EDIT = 1501;
    static constexpr int IDC_NODES_SLIDER = 1502;
    static constexpr int IDC_AREA_EDIT = 1503;
    static constexpr int IDC_AREA_SLIDER = 1504;
    static constexpr int IDC_SIZE_EDIT = 1505;
    static constexpr int IDC_SIZE_SLIDER = 1506;
    static constexpr int IDC_LINE_EDIT = 1507;
    static constexpr int IDC_LINE_SLIDER = 1508;
    static constexpr int IDC_COLORFRM = 1509;
    static constexpr BkgGroupIds kBkgIds = {1400, 1401, 1130, 1017};

    explicit CDitDlg(CFilSpec* spec, QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;
};
