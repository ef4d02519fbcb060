// The Blur settings dialog: the window width.
#pragma once

#include "effects/Blur.h"
#include "engine/ui/EffectDlg.h"

class CBlurDlg : public CEffectDlgOf<CBlur> {
    Q_OBJECT
public:
    static constexpr int IDC_RADIUS_EDIT = 1001;
    static constexpr int IDC_RADIUS_SLIDER = 1002;

    explicit CBlurDlg(CFilSpec* spec, QWidget* parent = nullptr);
};
