// The Spiralize settings dialog: the shape, its border, the arms, shapes
// per arm, radial speed and shape size, and the background.
#pragma once

#include "effects/Spiralize.h"
#include "engine/ui/BkgGroup.h"
#include "engine/ui/EffectDlg.h"

class CSpiraDlg : public CEffectDlgOf<CSpiralize> {
    Q_OBJECT
public:
    static constexpr int IDC_SHAPE = 1477;
    static constexpr int IDC_BORDER = 1487;
    static constexpr int IDC_NO_BORDER = 1488;
    static constexpr int IDC_BORDER_COLOR = 1294;
    static constexpr int IDC_BORDER_SWATCH = 1295;
    static constexpr int IDC_ARMS_EDIT = 1478;
    static constexpr int IDC_ARMS_SLIDER = 1479;
    static constexpr int IDC_SHAPES_EDIT = 1481;
    static constexpr int IDC_SHAPES_SLIDER = 1480;
    static constexpr int IDC_SPEED_EDIT = 1483;
    static constexpr int IDC_SPEED_SLIDER = 1482;
    static constexpr int IDC_SIZE_EDIT = 1485;
    static constexpr int IDC_SIZE_SLIDER = 1484;
    static constexpr int IDC_HELP_HINT = 1486;
    static constexpr BkgGroupIds kBkgIds = {1400, 1401, 1130, 1017};

    explicit CSpiraDlg(CFilSpec* spec, QWidget* parent = nullptr);

public slots:
    // The background is the picture when "Image" is chosen, else the design.
    void accept() override;

protected:
    void OnInitDialog() override;
    // The border radios set the outline flag at once.
    void OnControl(int id, CtlEvent event) override;
};
