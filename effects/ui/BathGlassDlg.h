// The Bathroom Glass settings dialog: the glass type and the rib width.
#pragma once

#include "effects/BathGlass.h"
#include "engine/ui/EffectDlg.h"

class CBathGlassDlg : public CEffectDlgOf<CBathGlass> {
    Q_OBJECT
public:
    static constexpr int IDC_GLASS_TYPE = 1001;
    static constexpr int IDC_FEATURE_SIZE_EDIT = 1002;
    static constexpr int IDC_FEATURE_SIZE_SLIDER = 1003;

    explicit CBathGlassDlg(CFilSpec* spec, QWidget* parent = nullptr);
};
