// The Duzevirad settings dialog: how much is inked, which half is kept, the
// ink colour and the background design.
#pragma once

#include "effects/Rorsch.h"
#include "engine/ui/EffectDlg.h"

class CRorDlg : public CEffectDlgOf<CRorsch> {
    Q_OBJECT
public:
    static constexpr int IDC_AREA_SLIDER = 1258;
    static constexpr int IDC_AREA_EDIT = 1261;
    static constexpr int IDC_LEFT = 1438;
    static constexpr int IDC_RIGHT = 1439;
    static constexpr int IDC_FORE_BUTTON = 1117;
    static constexpr int IDC_FORE_SWATCH = 1013;
    static constexpr int IDC_BKG_BUTTON = 1130;
    static constexpr int IDC_BKG_SAMPLE = 1017;

    explicit CRorDlg(CFilSpec* spec, QWidget* parent = nullptr);

private:
    void OnBackground();
};
