// The Psychedelic Watercolor settings dialog: the saturation boost and the
// two value limits.
#pragma once

#include "effects/Watercolor.h"
#include "engine/ui/EffectDlg.h"

class CWatColDlg : public CEffectDlgOf<CWatercolor> {
    Q_OBJECT
public:
    static constexpr int IDC_SAT_EDIT = 1632;
    static constexpr int IDC_SAT_SLIDER = 1633;
    static constexpr int IDC_VALBOOST_EDIT = 1634;
    static constexpr int IDC_VALBOOST_SLIDER = 1635;
    static constexpr int IDC_VALLIMIT_EDIT = 1636;
    static constexpr int IDC_VALLIMIT_SLIDER = 1637;

    explicit CWatColDlg(CFilSpec* spec, QWidget* parent = nullptr);
};
