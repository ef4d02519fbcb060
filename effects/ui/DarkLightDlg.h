// The Dark Light settings dialog: the frame's width, the fan's direction,
// spread and number of rays, and the beam and frame colours.
#pragma once

#include "effects/DarkLight.h"
#include "engine/ui/EffectDlg.h"

class CDarkLightDlg : public CEffectDlgOf<CDarkLight> {
    Q_OBJECT
public:
    static constexpr int IDC_BORDER_EDIT = 1001;
    static constexpr int IDC_BORDER_SLIDER = 1002;
    static constexpr int IDC_DIR_EDIT = 1003;
    static constexpr int IDC_DIR_SLIDER = 1004;
    static constexpr int IDC_SPREAD_EDIT = 1005;
    static constexpr int IDC_SPREAD_SLIDER = 1006;
    static constexpr int IDC_BEAMS_EDIT = 1007;
    static constexpr int IDC_BEAMS_SLIDER = 1008;
    static constexpr int IDC_BEAM_COLOR = 1009;
    static constexpr int IDC_BORDER_COLOR = 1010;

    explicit CDarkLightDlg(CFilSpec* spec, QWidget* parent = nullptr);
};
