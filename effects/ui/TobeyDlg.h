// The Tobey (Mark) settings dialog: number of marks, the area they may go
// to, and the three colours.
#pragma once

#include "effects/Tobey.h"
#include "engine/ui/EffectDlg.h"

class CTobeyDlg : public CEffectDlgOf<CTobey> {
    Q_OBJECT
public:
    static constexpr int IDC_MARKS_EDIT = 1424;
    static constexpr int IDC_MARKS_SLIDER = 1425;
    static constexpr int IDC_AREA_EDIT = 1261;
    static constexpr int IDC_AREA_SLIDER = 1258;
    static constexpr int IDC_MARK_COLOR = 1117;
    static constexpr int IDC_MARK_SWATCH = 1124;
    static constexpr int IDC_BKG1_COLOR = 1422;
    static constexpr int IDC_BKG1_SWATCH = 1426;
    static constexpr int IDC_BKG2_COLOR = 1123;
    static constexpr int IDC_BKG2_SWATCH = 1122;

    explicit CTobeyDlg(CFilSpec* spec, QWidget* parent = nullptr);
};
