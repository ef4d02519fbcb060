// The Ellipse of Light settings dialog: the ellipse's radii and the ring's
// width, the light's colours; a click on the preview moves the centre.
#pragma once

#include "effects/LightEllipse.h"
#include "engine/ui/EffectDlg.h"

class CLightEllipseDlg : public CEffectDlgOf<CLightEllipse> {
    Q_OBJECT
public:
    static constexpr int IDC_HRADIUS_EDIT = 1122;
    static constexpr int IDC_HRADIUS_SLIDER = 1592;
    static constexpr int IDC_VRADIUS_EDIT = 1123;
    static constexpr int IDC_VRADIUS_SLIDER = 1593;
    static constexpr int IDC_WIDTH_EDIT = 1444;
    static constexpr int IDC_WIDTH_SLIDER = 1447;
    static constexpr int IDC_LIGHTING = 1398;
    static constexpr int IDC_LIGHTING_SAMPLE = 1662;

    explicit CLightEllipseDlg(CFilSpec* spec, QWidget* parent = nullptr);

protected:
    void OnPreviewClick(double x, double y) override;

private:
    void OnLighting();
};
