// The Sonar settings dialog: the area percentage, the noise and the two
// colours.
#pragma once

#include "effects/Sonar.h"
#include "engine/ui/EffectDlg.h"

class CSonarDlg : public CEffectDlgOf<CSonar> {
    Q_OBJECT
public:
    static constexpr int IDC_AREA_EDIT = 1261;
    static constexpr int IDC_AREA_SLIDER = 1258;
    static constexpr int IDC_NOISE_EDIT = 1472;
    static constexpr int IDC_NOISE_SLIDER = 1473;
    static constexpr int IDC_COLOR1 = 1296;
    static constexpr int IDC_SWATCH1 = 1297;
    static constexpr int IDC_COLOR2 = 1298;
    static constexpr int IDC_SWATCH2 = 1299;
    static constexpr int IDC_HELP_HINT = 1300;

    explicit CSonarDlg(CFilSpec* spec, QWidget* parent = nullptr);
};
