/*
 * Builds the Text Print dialog. The phrase edit is bound to the std::string m_csPhrase instead of
 * the character field m_szPhrase. OnInitDialog copies the field into the string and reloads the
 * controls. OnControl copies the string back whenever the text changes or editing ends. The paper
 * group is laid out by hand from kPaperIds and then attached and shown like the shared background
 * group.
 */
#include "effects/ui/TextDlg.h"

#include "engine/ui/BkgDesDlg.h"
#include "engine/ui/TextSettingRows.h"

namespace {

const CEffectDlgRegistrar<CTextDlg> gDlgRegistrar;

constexpr int kNumEditChars = 10;
constexpr int kPhraseEditWidth = 260;
constexpr int kSampleWidth = 96;
constexpr int kSampleHeight = 48;

}  // namespace

CTextDlg::CTextDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    // Short pointers into m_Work for the radio and button bindings below.
    CBkg* paper = &m_Work.m_Bkg;
    int* colouring = &m_Work.m_eColoringType;
    BuildControls({
        ctl::Edit(IDC_PHRASE, "Phrase", &m_csPhrase).Limit(CTextPrint::kPhraseChars),
        SettingRow(IDC_NUM_EDIT, IDC_NUM_SLIDER, &CTextPrint::m_iNumXTiles).Limit(kNumEditChars),
        ctl::Group("Font"),
            FontComboRow(IDC_FONT, nullptr, m_Work.m_FaceName, &m_Work.m_iCharSet, this),
        ctl::End(),
        ctl::Group("Letters"),
            ctl::Radio(IDC_SOLID, "S&olid color overtype", colouring, CTextPrint::kSolidOvertype),
            ctl::Radio(IDC_IMAGE, "I&mage", colouring, CTextPrint::kImageColors),
            ctl::ColorButton(IDC_SELECT, IDC_SWATCH, "Select", &m_Work.m_colFore),
        ctl::End(),
        ctl::Group("Paper"),
            ctl::Radio(IDC_PAPER_COLORS, "&Colors", &paper->m_eImageType, CBkg::kDesign),
            ctl::Radio(IDC_PAPER_IMAGE, "&Image", &paper->m_eImageType, CBkg::kImage),
            ctl::Button(IDC_PAPER_SELECT, "&Select Colors", [this, paper] { CBkgDesDlg::EditDesign(paper, this); }),
            ctl::Preview(IDC_PAPER_SAMPLE, kSampleWidth, kSampleHeight),
        ctl::End(),
    });
    AttachBkgGroup(this, paper, kPaperIds);
    // The edit exists only once BuildControls has run, so its width is set here.
    Item(IDC_PHRASE)->setMinimumWidth(kPhraseEditWidth);
    // Select is enabled only for the solid-colour overtype.
    EnableWhen({IDC_SELECT}, [this] { return m_Work.m_eColoringType == CTextPrint::kSolidOvertype; });
}

void CTextDlg::OnInitDialog()
{
    // The string must hold the phrase before LoadControls so that the edit shows it.
    m_csPhrase = TextFieldToEdit(m_Work.m_szPhrase);
    LoadControls();
    ShowBkgImageType(this, m_Work.m_Bkg, kPaperIds);
}

void CTextDlg::OnControl(int id, CtlEvent event)
{
    // Only text changes and the end of editing on the phrase are copied; every other event goes
    // straight to the base dialog.
    if (id == IDC_PHRASE && (event == CtlEvent::TextChanged || event == CtlEvent::EditDone))
        EditToTextField(m_csPhrase, m_Work.m_szPhrase);
    CEffectDlgOf::OnControl(id, event);
}
