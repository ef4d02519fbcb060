/*
 * Builds the Textured dialog: a lightness slider row, a texture combo writing into
 * m_Work.m_szTexture, and a palette grid editing m_Work.m_Palette. Each colour chosen in the grid
 * is forwarded to OnControl as ColorChosen.
 */
#include "effects/ui/TexturedDlg.h"

#include "engine/ui/PaletteGridControl.h"
#include "engine/ui/TextureCombo.h"

namespace {

const CEffectDlgRegistrar<CCrayonDlg> gDlgRegistrar;

constexpr int kEditChars = 10;

}  // namespace

CCrayonDlg::CCrayonDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls({
        SettingRow(IDC_LIGHTNESS_EDIT, IDC_LIGHTNESS_SLIDER, &CTextured::m_iWhiteThreshPcent).Limit(kEditChars),
        TextureComboRow(IDC_TEXTURE, "Texture", m_Work.m_szTexture, sizeof m_Work.m_szTexture),
        PaletteGridRow(IDC_COLORFRM, CTextured::kPaletteSize),
    });
    // The grid is created after BuildControls, on the row PaletteGridRow reserved.
    m_pGrid = new CPaletteGridControl(this, IDC_COLORFRM, m_Work.m_Palette, CTextured::kPaletteSize,
                                      [this] { OnControl(IDC_COLORFRM, CtlEvent::ColorChosen); });
}
