// The Rainbow Circles settings dialog: the centre, the rainbow's frequency,
// the saturation boost and the ring's radii; a click on the preview moves
// the centre.
#pragma once

#include "effects/RainbowCircles.h"
#include "engine/ui/EffectDlg.h"

class CRainCircDlg : public CEffectDlgOf<CRainbowCircles> {
    Q_OBJECT
public:
    static constexpr int IDC_HORZ_SLIDER = 1655;
    static constexpr int IDC_HORZ_EDIT = 1654;
    static constexpr int IDC_VERT_SLIDER = 1657;
    static constexpr int IDC_VERT_EDIT = 1656;
    static constexpr int IDC_FREQ_SLIDER = 1490;
    static constexpr int IDC_FREQ_EDIT = 1491;
    static constexpr int IDC_BOOST_SLIDER = 1633;
    static constexpr int IDC_BOOST_EDIT = 1632;
    static constexpr int IDC_START_SLIDER = 1493;
    static constexpr int IDC_START_EDIT = 1492;
    static constexpr int IDC_END_SLIDER = 1635;
    static constexpr int IDC_END_EDIT = 1634;

    explicit CRainCircDlg(CFilSpec* spec, QWidget* parent = nullptr);

protected:
    void OnPreviewClick(double x, double y) override;
};
