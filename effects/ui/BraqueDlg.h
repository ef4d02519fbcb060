// The Braque settings dialog: quad size and variation, the shading colour,
// its variation, depth and strength, the line width and the background.
#pragma once

#include "effects/Braque.h"
#include "engine/ui/BkgGroup.h"
#include "engine/ui/EffectDlg.h"

class CBraqueDlg : public CEffectDlgOf<CBraque> {
    Q_OBJECT
public:
    static constexpr int IDC_QUAD_SIZE_EDIT = 1401;
    static constexpr int IDC_QUAD_SIZE_SLIDER = 1402;
    static constexpr int IDC_WOBBLE_EDIT = 1403;
    static constexpr int IDC_WOBBLE_SLIDER = 1404;
    static constexpr int IDC_BASE_SWATCH = 1405;
    static constexpr int IDC_COLOR_WOBBLE_EDIT = 1406;
    static constexpr int IDC_COLOR_WOBBLE_SLIDER = 1407;
    static constexpr int IDC_SHADE_EDIT = 1408;
    static constexpr int IDC_SHADE_SLIDER = 1409;
    static constexpr int IDC_STRENGTH_EDIT = 1410;
    static constexpr int IDC_STRENGTH_SLIDER = 1411;
    static constexpr int IDC_LINE_EDIT = 1412;
    static constexpr int IDC_LINE_SLIDER = 1413;
    static constexpr BkgGroupIds kBkgIds = {1414, 1415, 1416, 1417};

    explicit CBraqueDlg(CFilSpec* spec, QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;
};
