// The Textured settings dialog: lightness, the texture picture and the 25
// crayon colours as a 5 x 5 grid.
#pragma once

#include "effects/Textured.h"
#include "engine/ui/EffectDlg.h"

class CPaletteGridControl;

class CCrayonDlg : public CEffectDlgOf<CTextured> {
    Q_OBJECT
public:
    static constexpr int IDC_LIGHTNESS_EDIT = 1201;
    static constexpr int IDC_LIGHTNESS_SLIDER = 1202;
    static constexpr int IDC_TEXTURE = 1203;
    static constexpr int IDC_COLORFRM = 1204;

    explicit CCrayonDlg(CFilSpec* spec, QWidget* parent = nullptr);

    CPaletteGridControl* Grid() const { return m_pGrid; }

private:
    CPaletteGridControl* m_pGrid = nullptr;
};
