#include "effects/ui/TexturedDlg.h"

#include <QComboBox>

#include "app/DialogServices.h"
#include "engine/ui/PaletteGridControl.h"
#include "imaging/Logger.h"

namespace {

const CEffectDlgRegistrar<CCrayonDlg> gDlgRegistrar;

constexpr int kEditChars = 10;

}  // namespace

CCrayonDlg::CCrayonDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls({
        SettingRow(IDC_LIGHTNESS_EDIT, IDC_LIGHTNESS_SLIDER, &CTextured::m_iWhiteThreshPcent).Limit(kEditChars),
        ctl::Combo(
            IDC_TEXTURE, "Texture:",
            [this](QComboBox* combo) { FillTextureCombo(combo, "Texture", m_Work.m_szTexture); },
            [this](QComboBox* combo) {
                if (combo->currentIndex() < 0) {
                    MsgBox("Could not get texture selection");
                    return;
                }
                std::snprintf(m_Work.m_szTexture, sizeof m_Work.m_szTexture, "%s",
                              combo->currentText().toStdString().c_str());
            }),
        PaletteGridRow(IDC_COLORFRM, CTextured::kPaletteSize),
    });
    m_pGrid = new CPaletteGridControl(this, IDC_COLORFRM, m_Work.m_Palette, CTextured::kPaletteSize,
                                      [this] { OnControl(IDC_COLORFRM, CtlEvent::ColorChosen); });
}
