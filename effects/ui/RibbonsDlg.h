// The Ribbons settings dialog: density, width, the outline and two ribbon
// colours, and the background.
#pragma once

#include "effects/Ribbons.h"
#include "engine/ui/BkgGroup.h"
#include "engine/ui/EffectDlg.h"

// Settings dialog for CRibbons. Its ids name the controls its constructor builds, each edit paired
// with a slider and each colour button with a swatch.
class CJapDlg : public CEffectDlgOf<CRibbons> {
    Q_OBJECT
public:
    static constexpr int IDC_DENSITY_SLIDER = 1549;
    static constexpr int IDC_DENSITY_EDIT = 1548;
    static constexpr int IDC_WIDTH_SLIDER = 1551;
    static constexpr int IDC_WIDTH_EDIT = 1550;
    static constexpr int IDC_OUTLINE = 1553;
    static constexpr int IDC_OUTLINE_SWATCH = 1552;
    static constexpr int IDC_COLOR1 = 1296;
    static constexpr int IDC_COLOR1_SWATCH = 1297;
    static constexpr int IDC_COLOR2 = 1298;
    static constexpr int IDC_COLOR2_SWATCH = 1299;
    // The background group's four ids, the same values used by the Polka, Psyche, Reyes and
    // Segmented dialogs.
    static constexpr BkgGroupIds kBkgIds = {1400, 1401, 1130, 1017};

    explicit CJapDlg(CFilSpec* spec, QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;
};
