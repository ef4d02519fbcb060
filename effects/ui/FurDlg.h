// The Fur settings dialog: spots, hair length, thickness and number, the
// four colours and the background.
#pragma once

#include "effects/Fur.h"
#include "engine/ui/BkgGroup.h"
#include "engine/ui/EffectDlg.h"

// Settings dialog for CFur. Its rows and colour buttons bind to CFur fields, and its background
// group edits m_Work.m_Bkg.
class CFurDlg : public CEffectDlgOf<CFur> {
    Q_OBJECT
public:
    // IDs for the four edit/slider pairs and the four colour button/swatch pairs. Edit and slider
    // numbers come in no fixed order, so match pairs by name.
    static constexpr int IDC_SPOTS_SLIDER = 1384;
    static constexpr int IDC_SPOTS_EDIT = 1385;
    static constexpr int IDC_LENGTH_SLIDER = 1296;
    static constexpr int IDC_LENGTH_EDIT = 1297;
    static constexpr int IDC_THICKNESS_SLIDER = 1389;
    static constexpr int IDC_THICKNESS_EDIT = 1388;
    static constexpr int IDC_FURRINESS_SLIDER = 1391;
    static constexpr int IDC_FURRINESS_EDIT = 1390;
    static constexpr int IDC_SPOT1 = 1131;
    static constexpr int IDC_SPOT1_SWATCH = 1018;
    static constexpr int IDC_SPOT2 = 1132;
    static constexpr int IDC_SPOT2_SWATCH = 1019;
    static constexpr int IDC_MAIN1 = 1133;
    static constexpr int IDC_MAIN1_SWATCH = 1020;
    static constexpr int IDC_MAIN2 = 1134;
    static constexpr int IDC_MAIN2_SWATCH = 1021;
    // IDs of the shared background group. CGraddDlg uses the same four values.
    static constexpr BkgGroupIds kBkgIds = {1400, 1401, 1130, 1017};

    explicit CFurDlg(CFilSpec* spec, QWidget* parent = nullptr);

protected:
    // Overrides the base hook to refresh the background group's image-type display.
    void OnInitDialog() override;
};
