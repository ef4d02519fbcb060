// The Pointillism settings dialog: density and size of the line and fill
// dots, colour variation, the 25 paint colours as a 5 x 5 grid and the
// background.
#pragma once

#include "effects/Pointilism.h"
#include "engine/ui/BkgGroup.h"
#include "engine/ui/EffectDlg.h"

class CPntDlg : public CEffectDlgOf<CPointism> {
    Q_OBJECT
public:
    static constexpr int IDC_LINE_DEN_EDIT = 1445;
    static constexpr int IDC_LINE_DEN_SLIDER = 1446;
    static constexpr int IDC_LINE_RAD_EDIT = 1447;
    static constexpr int IDC_LINE_RAD_SLIDER = 1448;
    static constexpr int IDC_FILL_DEN_EDIT = 1449;
    static constexpr int IDC_FILL_DEN_SLIDER = 1450;
    static constexpr int IDC_FILL_RAD_EDIT = 1451;
    static constexpr int IDC_FILL_RAD_SLIDER = 1452;
    static constexpr int IDC_COLVAR_EDIT = 1453;
    static constexpr int IDC_COLVAR_SLIDER = 1454;
    static constexpr int IDC_COLORFRM = 1390;
    static constexpr int IDC_HELP_HINT = 1392;
    static constexpr BkgGroupIds kBkgIds = {1400, 1401, 1130, 1017};

    explicit CPntDlg(CFilSpec* spec, QWidget* parent = nullptr);

public slots:
    // Refuses to close while neither kind of dot would be drawn.
    void accept() override;

protected:
    void OnInitDialog() override;
};
