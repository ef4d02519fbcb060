// The Mist settings dialog: the two colours of the mist.
#pragma once

#include "effects/Mist.h"
#include "engine/ui/EffectDlg.h"

class CMistDlg : public CEffectDlgOf<CMist> {
    Q_OBJECT
public:
    static constexpr int IDC_COLOR_A = 1131;
    static constexpr int IDC_COLOR_A_SWATCH = 1013;
    static constexpr int IDC_COLOR_B = 1130;
    static constexpr int IDC_COLOR_B_SWATCH = 1017;

    explicit CMistDlg(CFilSpec* spec, QWidget* parent = nullptr);
};
