// The Engraved settings dialog: line spacing and width, the wave, the
// image's influence, the white threshold, and the paper and pen colours
// (a click on a swatch opens the colour dialog).
#pragma once

#include "effects/Engraved.h"
#include "engine/ui/EffectDlg.h"

class CEngravedDlg : public CEffectDlgOf<CEngraved> {
    Q_OBJECT
public:
    static constexpr int IDC_SPACING_EDIT = 2431;
    static constexpr int IDC_SPACING_SLIDER = 2432;
    static constexpr int IDC_WIDTH_EDIT = 2433;
    static constexpr int IDC_WIDTH_SLIDER = 2434;
    static constexpr int IDC_FREQ_EDIT = 2435;
    static constexpr int IDC_FREQ_SLIDER = 2436;
    static constexpr int IDC_AMP_EDIT = 2437;
    static constexpr int IDC_AMP_SLIDER = 2438;
    static constexpr int IDC_EXTRA_EDIT = 2439;
    static constexpr int IDC_EXTRA_SLIDER = 2440;
    static constexpr int IDC_THRESH_EDIT = 2441;
    static constexpr int IDC_THRESH_SLIDER = 2442;
    static constexpr int IDC_PAPER_SWATCH = 2443;
    static constexpr int IDC_PEN_SWATCH = 2444;

    explicit CEngravedDlg(CFilSpec* spec, QWidget* parent = nullptr);
};
