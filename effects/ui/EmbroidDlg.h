// The Embroidery settings dialog: detail, coverage and age on plain
// sliders, the border, the thread colour and the cloth.
#pragma once

#include "effects/Embroid.h"
#include "engine/ui/EffectDlg.h"

class CEmbDlg : public CEffectDlgOf<CEmbroid> {
    Q_OBJECT
public:
    static constexpr int IDC_DETAIL = 1001;
    static constexpr int IDC_COVERAGE = 1002;
    static constexpr int IDC_AGE = 1003;
    static constexpr int IDC_BORDERED = 1004;
    static constexpr int IDC_THREAD_COLOR = 1005;
    static constexpr int IDC_THREAD_SWATCH = 1006;
    static constexpr int IDC_BKG_BUTTON = 1007;
    static constexpr int IDC_BKG_SAMPLE = 1008;

    explicit CEmbDlg(CFilSpec* spec, QWidget* parent = nullptr);

    // The background designer on a copy of the cloth, kept on OK.
    void OnBackground();
};
