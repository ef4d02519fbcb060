// The Cylindrical Mirror settings dialog: the circle's radius, the ring's
// width and colour; a click on the preview moves the circle's centre.
#pragma once

#include "effects/CylMirr.h"
#include "engine/ui/EffectDlg.h"

class CCylMirrDlg : public CEffectDlgOf<CCylMirr> {
    Q_OBJECT
public:
    static constexpr int IDC_RADIUS_EDIT = 1641;
    static constexpr int IDC_RADIUS_SLIDER = 1642;
    static constexpr int IDC_BORDER_EDIT = 1643;
    static constexpr int IDC_BORDER_SLIDER = 1644;
    static constexpr int IDC_COLOR_BUTTON = 1645;
    static constexpr int IDC_COLOR_SWATCH = 1646;

    explicit CCylMirrDlg(CFilSpec* spec, QWidget* parent = nullptr);

protected:
    void OnPreviewClick(double x, double y) override;
};
