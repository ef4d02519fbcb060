/*
 * Builds the Captioned Photo settings dialog. The caption edit is bound to the string m_csCaption
 * rather than to the settings field. OnInitDialog fills that string from m_Work.m_szCaption before
 * loading the controls. OnControl copies it back on each text change or finished edit, before the
 * base handler runs. A click on the preview sets the caption's position.
 */
#include "effects/ui/CapPhotoDlg.h"

#include "engine/ui/TextSettingRows.h"

namespace {

const CEffectDlgRegistrar<CCapPhotoDlg> gDlgRegistrar;

constexpr int kPairEditChars = 10;
constexpr int kCaptionEditWidth = 260;

}  // namespace

CCapPhotoDlg::CCapPhotoDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls({
        SettingRow(IDC_ANGLE_EDIT, IDC_ANGLE_SLIDER, &CCapPhoto::m_DegsRot).Format("%.1f").Limit(kPairEditChars),
        SettingRow(IDC_SIZE_EDIT, IDC_SIZE_SLIDER, &CCapPhoto::m_SizePcent).Format("%.1f").Limit(kPairEditChars),
        SettingRow(IDC_NIBBLE_EDIT, IDC_NIBBLE_SLIDER, &CCapPhoto::m_NibbleSizePcent)
            .Format("%.3f")
            .Limit(kPairEditChars),
        SettingRow(IDC_BORDER_EDIT, IDC_BORDER_SLIDER, &CCapPhoto::m_BorderSizePcent)
            .Format("%.3f")
            .Limit(kPairEditChars),
        ctl::Check(IDC_BKG_IS_IMAGE, "Background is image", &m_Work.m_bBkgIsImage),
        ctl::ColorButton(IDC_BORDER_COLOR, IDC_BORDER_SWATCH, "Border", &m_Work.m_colBorder),
        ctl::ColorButton(IDC_BKG_COLOR, IDC_BKG_SWATCH, "Background", &m_Work.m_colBkg),
        ctl::Group("Caption"),
            ctl::Edit(IDC_CAPTION, nullptr, &m_csCaption).Limit(CCapPhoto::kCaptionChars),
            FontComboRow(IDC_FONT, "Font:", m_Work.m_szFaceName, &m_Work.m_iCharSet, this),
            SettingRow(IDC_XPOS_EDIT, IDC_XPOS_SLIDER, &CCapPhoto::m_Posx).Format("%.3f").Limit(kPairEditChars),
            SettingRow(IDC_YPOS_EDIT, IDC_YPOS_SLIDER, &CCapPhoto::m_Posy).Format("%.3f").Limit(kPairEditChars),
            SettingRow(IDC_HEIGHT_EDIT, IDC_HEIGHT_SLIDER, &CCapPhoto::m_TextHeightPcent)
                .Format("%.3f")
                .Limit(kPairEditChars),
            ctl::ColorButton(IDC_TEXT_COLOR, IDC_TEXT_SWATCH, "Color", &m_Work.m_colText),
        ctl::End(),
    });
    // Done after BuildControls, which creates the caption edit that this looks up by id.
    Item(IDC_CAPTION)->setMinimumWidth(kCaptionEditWidth);
}

void CCapPhotoDlg::OnInitDialog()
{
    // m_csCaption must be filled before LoadControls, because the caption edit is loaded from it.
    m_csCaption = TextFieldToEdit(m_Work.m_szCaption);
    LoadControls();
}

void CCapPhotoDlg::OnControl(int id, CtlEvent event)
{
    if (id == IDC_CAPTION && (event == CtlEvent::TextChanged || event == CtlEvent::EditDone))
        EditToTextField(m_csCaption, m_Work.m_szCaption);
    CEffectDlgOf::OnControl(id, event);
}

void CCapPhotoDlg::OnPreviewClick(double x, double y)
{
    // The click's x and y are stored as given, as the caption's position.
    m_Work.m_Posx = x;
    m_Work.m_Posy = y;
}
