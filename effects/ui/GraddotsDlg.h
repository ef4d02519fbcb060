// The Graded Dots settings dialog: dot size, outline width and level, the
// two colours and the background.
#pragma once

#include "effects/Graddots.h"
#include "engine/ui/BkgGroup.h"
#include "engine/ui/EffectDlg.h"

// Settings dialog for CGraddots. Like CFurDlg, it adds the shared background group bound to
// m_Work.m_Bkg.
class CGraddDlg : public CEffectDlgOf<CGraddots> {
    Q_OBJECT
public:
    // Edit/slider ID pairs for dot size, edge width and edge level. Slider and edit numbers swap
    // order from pair to pair.
    static constexpr int IDC_DOT_SLIDER = 1499;
    static constexpr int IDC_DOT_EDIT = 1498;
    static constexpr int IDC_EDGE_WIDTH_SLIDER = 1496;
    static constexpr int IDC_EDGE_WIDTH_EDIT = 1497;
    static constexpr int IDC_EDGE_LEVEL_SLIDER = 1495;
    static constexpr int IDC_EDGE_LEVEL_EDIT = 1494;
    // Colour button and swatch IDs, passed in pairs to ctl::ColorButton.
    static constexpr int IDC_DOT_COLOR = 1132;
    static constexpr int IDC_DOT_SWATCH = 1019;
    static constexpr int IDC_EDGE_COLOR = 1133;
    static constexpr int IDC_EDGE_SWATCH = 1020;
    // Same background IDs as CFurDlg.
    static constexpr BkgGroupIds kBkgIds = {1400, 1401, 1130, 1017};

    explicit CGraddDlg(CFilSpec* spec, QWidget* parent = nullptr);

protected:
    // Shows the background's image type when the dialog opens.
    void OnInitDialog() override;
};
