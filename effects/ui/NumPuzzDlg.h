// The Number Puzzle settings dialog: tiles across, how much they are
// scrambled, and the borders and numbers with their colours.
#pragma once

#include "effects/NumPuzz.h"
#include "engine/ui/EffectDlg.h"

class CNumPuzzDlg : public CEffectDlgOf<CNumPuzz> {
    Q_OBJECT
public:
    static constexpr int IDC_TILES_SLIDER = 1384;
    static constexpr int IDC_TILES_EDIT = 1385;
    static constexpr int IDC_SCRAMBLE_SLIDER = 1382;
    static constexpr int IDC_SCRAMBLE_EDIT = 1383;
    static constexpr int IDC_BEVELLED = 1144;
    static constexpr int IDC_TILES_COLOR = 1365;
    static constexpr int IDC_TILES_SWATCH = 1378;
    static constexpr int IDC_NUMBERED = 1143;
    static constexpr int IDC_NUMBERS_COLOR = 1379;
    static constexpr int IDC_NUMBERS_SWATCH = 1249;

    explicit CNumPuzzDlg(CFilSpec* spec, QWidget* parent = nullptr);
};
