// The Emboss settings dialog: width, direction and colour of each light,
// and the background.
#pragma once

#include "effects/Emboss.h"
#include "engine/ui/BkgGroup.h"
#include "engine/ui/EffectDlg.h"

class CEmbossDlg : public CEffectDlgOf<CEmboss> {
    Q_OBJECT
public:
    static constexpr int IDC_WIDTH1_EDIT = 1241;
    static constexpr int IDC_WIDTH1_SLIDER = 1242;
    static constexpr int IDC_DIR1 = 1243;
    static constexpr int IDC_COLOR1 = 1244;
    static constexpr int IDC_SWATCH1 = 1245;
    static constexpr int IDC_WIDTH2_EDIT = 1251;
    static constexpr int IDC_WIDTH2_SLIDER = 1252;
    static constexpr int IDC_DIR2 = 1253;
    static constexpr int IDC_COLOR2 = 1254;
    static constexpr int IDC_SWATCH2 = 1255;
    static constexpr BkgGroupIds kBkgIds = {1400, 1401, 1130, 1017};

    explicit CEmbossDlg(CFilSpec* spec, QWidget* parent = nullptr);

public slots:
    // Refused while both lights are off.
    void accept() override;

protected:
    void OnInitDialog() override;
};
