// The Transparent Split settings dialog: the shift distance and the number
// of copies.
#pragma once

#include "effects/Blur2.h"
#include "engine/ui/EffectDlg.h"

class CBlur2Dlg : public CEffectDlgOf<CBlur2> {
    Q_OBJECT
public:
    static constexpr int IDC_RADIUS_EDIT = 1001;
    static constexpr int IDC_RADIUS_SLIDER = 1002;
    static constexpr int IDC_SPLITS_EDIT = 1003;
    static constexpr int IDC_SPLITS_SLIDER = 1004;
    static constexpr int IDC_HELP_HINT = 1005;

    explicit CBlur2Dlg(CFilSpec* spec, QWidget* parent = nullptr);
};
