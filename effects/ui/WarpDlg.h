// The Warp Print settings dialog: number and length of the warp lines and
// the 16-colour palette as a 4 x 4 grid (a click edits a colour).
#pragma once

#include "effects/WarpPrint.h"
#include "engine/ui/EffectDlg.h"

class CPaletteGridControl;

class CWarpDlg : public CEffectDlgOf<CWarpPrint> {
    Q_OBJECT
public:
    static constexpr int IDC_LINES_SLIDER = 1386;
    static constexpr int IDC_LINES_EDIT = 1387;
    static constexpr int IDC_LENGTH_SLIDER = 1388;
    static constexpr int IDC_LENGTH_EDIT = 1389;
    static constexpr int IDC_COLORFRM = 1390;
    static constexpr int IDC_GRID_LABEL = 1391;

    explicit CWarpDlg(CFilSpec* spec, QWidget* parent = nullptr);

    CPaletteGridControl* Grid() const { return m_pGrid; }

private:
    CPaletteGridControl* m_pGrid = nullptr;
};
