// The Noise settings dialog: the amount and the strength of the noise.
#pragma once

#include "effects/Noise.h"
#include "engine/ui/EffectDlg.h"

class CNoiseDlg : public CEffectDlgOf<CNoise> {
    Q_OBJECT
public:
    static constexpr int IDC_AMOUNT_SLIDER = 1489;
    static constexpr int IDC_AMOUNT_EDIT = 1488;
    static constexpr int IDC_STRENGTH_SLIDER = 1726;
    static constexpr int IDC_STRENGTH_EDIT = 1725;

    explicit CNoiseDlg(CFilSpec* spec, QWidget* parent = nullptr);
};
