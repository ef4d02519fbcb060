// The Ethnic settings dialog: repeats across and down, pattern power, the
// pattern and the 25 band colours as a 5 x 5 grid.
#pragma once

#include "effects/Ethnic.h"
#include "engine/ui/EffectDlg.h"

class CEthnicDlg : public CEffectDlgOf<CEthnic> {
    Q_OBJECT
public:
    static constexpr int IDC_XREP_EDIT = 1601;
    static constexpr int IDC_XREP_SLIDER = 1602;
    static constexpr int IDC_YREP_EDIT = 1603;
    static constexpr int IDC_YREP_SLIDER = 1604;
    static constexpr int IDC_POWER_EDIT = 1605;
    static constexpr int IDC_POWER_SLIDER = 1606;
    static constexpr int IDC_PATTERN = 1607;
    static constexpr int IDC_COLORFRM = 1608;

    explicit CEthnicDlg(CFilSpec* spec, QWidget* parent = nullptr);
};
