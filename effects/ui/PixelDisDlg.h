// The Pixel Disintegration settings dialog: the centre (also by a click on
// the preview), the intact circle's size, blocks across, randomness, force
// and the background.
#pragma once

#include "effects/PixelDis.h"
#include "engine/ui/BkgGroup.h"
#include "engine/ui/EffectDlg.h"

class CPixelDisDlg : public CEffectDlgOf<CPixelDis> {
    Q_OBJECT
public:
    static constexpr int IDC_POSX_EDIT = 1654;
    static constexpr int IDC_POSX_SLIDER = 1655;
    static constexpr int IDC_POSY_EDIT = 1656;
    static constexpr int IDC_POSY_SLIDER = 1657;
    static constexpr int IDC_SIZE_EDIT = 1122;
    static constexpr int IDC_SIZE_SLIDER = 1592;
    static constexpr int IDC_PIXELS_EDIT = 1253;
    static constexpr int IDC_PIXELS_SLIDER = 1254;
    static constexpr int IDC_WOBBLE_EDIT = 1419;
    static constexpr int IDC_WOBBLE_SLIDER = 1418;
    static constexpr int IDC_FORCE_EDIT = 1433;
    static constexpr int IDC_FORCE_SLIDER = 1434;
    static constexpr int IDC_HELP_HINT = 1435;
    static constexpr BkgGroupIds kBkgIds = {1400, 1401, 1130, 1017};

    explicit CPixelDisDlg(CFilSpec* spec, QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;
    // The clicked point becomes the centre.
    void OnPreviewClick(double x, double y) override;
};
