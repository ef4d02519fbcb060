// The Glow settings dialog: the neighbourhood's size and the brightness
// threshold.
#pragma once

#include "effects/Glow.h"
#include "engine/ui/EffectDlg.h"

class CGlowDlg : public CEffectDlgOf<CGlow> {
    Q_OBJECT
public:
    static constexpr int IDC_RADIUS_SLIDER = 1734;
    static constexpr int IDC_RADIUS_EDIT = 1735;
    static constexpr int IDC_THRESHOLD_SLIDER = 1005;
    static constexpr int IDC_THRESHOLD_EDIT = 1062;

    explicit CGlowDlg(CFilSpec* spec, QWidget* parent = nullptr);
};
