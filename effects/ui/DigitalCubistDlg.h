// The Digital Cubist settings dialog: how many rectangles, their size and
// how much their sides vary.
#pragma once

#include "effects/DigitalCubist.h"
#include "engine/ui/EffectDlg.h"

class CDigiCubDlg : public CEffectDlgOf<CDigitalCubist> {
    Q_OBJECT
public:
    static constexpr int IDC_NUM_RECTANGLES_EDIT = 1601;
    static constexpr int IDC_NUM_RECTANGLES_SLIDER = 1602;
    static constexpr int IDC_RECT_SIZE_EDIT = 1603;
    static constexpr int IDC_RECT_SIZE_SLIDER = 1604;
    static constexpr int IDC_SIZE_VAR_EDIT = 1605;
    static constexpr int IDC_SIZE_VAR_SLIDER = 1606;

    explicit CDigiCubDlg(CFilSpec* spec, QWidget* parent = nullptr);
};
