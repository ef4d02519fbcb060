// The Color Reduction settings dialog: contour width and colour, the number
// of palette colours used and the palette as a 6 x 6 grid whose unused cells
// are crossed.
#pragma once

#include "effects/ColReduct.h"
#include "engine/ui/EffectDlg.h"

class CPaletteGridControl;

class CColReductDlg : public CEffectDlgOf<CColReduct> {
    Q_OBJECT
public:
    static constexpr int IDC_WIDTH_EDIT = 1001;
    static constexpr int IDC_WIDTH_SLIDER = 1002;
    static constexpr int IDC_NUMCOLORS_EDIT = 1003;
    static constexpr int IDC_NUMCOLORS_SLIDER = 1004;
    static constexpr int IDC_EDGE_COLOR = 1005;
    static constexpr int IDC_COLORFRM = 1006;

    explicit CColReductDlg(CFilSpec* spec, QWidget* parent = nullptr);

    CPaletteGridControl* Grid() const { return m_pGrid; }

protected:
    void OnControl(int id, CtlEvent event) override;

private:
    CPaletteGridControl* m_pGrid = nullptr;
};
