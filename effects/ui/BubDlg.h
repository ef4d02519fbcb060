// The Bubbles settings dialog: the number and size of the bubbles, their
// colour, the side and colour of the highlight, and the background.
#pragma once

#include "effects/Bubbles.h"
#include "engine/ui/BkgGroup.h"
#include "engine/ui/EffectDlg.h"

class CBubDlg : public CEffectDlgOf<CBubbles> {
    Q_OBJECT
public:
    static constexpr int IDC_NUM_EDIT = 2461;
    static constexpr int IDC_NUM_SLIDER = 2462;
    static constexpr int IDC_SIZE_EDIT = 2463;
    static constexpr int IDC_SIZE_SLIDER = 2464;
    static constexpr int IDC_BUBBLE_COLOR = 2465;
    static constexpr int IDC_BUBBLE_SWATCH = 2466;
    static constexpr int IDC_DIR_FIRST = 2470;  // the nine highlight radios, 2470 + direction
    static constexpr int IDC_HILITE_COLOR = 2480;
    static constexpr int IDC_HILITE_SWATCH = 2481;
    static constexpr int IDC_BKG_COLORED = 2482;
    static constexpr int IDC_BKG_IMAGE = 2483;
    static constexpr int IDC_BKG_SELECT = 2484;
    static constexpr int IDC_BKG_SAMPLE = 2485;

    explicit CBubDlg(CFilSpec* spec, QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;

private:
    static constexpr BkgGroupIds kBkgIds{IDC_BKG_COLORED, IDC_BKG_IMAGE, IDC_BKG_SELECT, IDC_BKG_SAMPLE};
};
