// The Color Enhancer settings dialog: the power of the saturation curve and
// the boost on it.
#pragma once

#include "effects/Enhancer.h"
#include "engine/ui/EffectDlg.h"

class CEnhancerDlg : public CEffectDlgOf<CEnhancer> {
    Q_OBJECT
public:
    static constexpr int IDC_POWER_EDIT = 1611;
    static constexpr int IDC_POWER_SLIDER = 1612;
    static constexpr int IDC_BOOST_EDIT = 1613;
    static constexpr int IDC_BOOST_SLIDER = 1614;

    explicit CEnhancerDlg(CFilSpec* spec, QWidget* parent = nullptr);
};
