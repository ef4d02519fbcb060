/*
 * Lays out the letters edit, number and size rows, intensity and size checks, font, letter colour
 * and a hand-built background group. The letters and the two checks live in dialog members:
 * OnInitDialog loads them from m_Work, and OnControl and accept write them back. OK is refused for
 * empty or all-space letters.
 */
#include "effects/ui/FletDlg.h"

#include "engine/ui/BkgDesDlg.h"
#include "engine/ui/TextSettingRows.h"
#include "imaging/Logger.h"
#include "imaging/Utils.h"

namespace {

const CEffectDlgRegistrar<CFletDlg> gDlgRegistrar;

constexpr int kNumEditChars = 10;
constexpr int kSizeEditChars = 8;
constexpr int kSampleWidth = 96;
constexpr int kSampleHeight = 48;
constexpr int kLettersEditWidth = 220;

}  // namespace

CFletDlg::CFletDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    CBkg* design = &m_Work.m_Bkg;
    BuildControls({
        ctl::Edit(IDC_LETTERS, "Letters:", &m_csLetters).Limit(kLetterChars),
        SettingRow(IDC_NUM_EDIT, IDC_NUM_SLIDER, &CFletters::m_iNumLetters).Limit(kNumEditChars),
        SettingRow(IDC_SIZE_EDIT, IDC_SIZE_SLIDER, &CFletters::m_AvgSizePcent).Limit(kSizeEditChars),
        ctl::Row(),
            ctl::Check(IDC_INTENSITY, "&Intensity", &m_iIntensity),
            ctl::Check(IDC_SIZE_CHECK, "&Size", &m_iSize),
        ctl::End(),
        ctl::Group("Font"),
            FontComboRow(IDC_FONT, nullptr, m_Work.m_szFontname, &m_Work.m_iCharSet, this),
        ctl::End(),
        ctl::Group("Letter Color"),
            ctl::Combo(IDC_LETTER_COLOR, nullptr, &m_Work.m_iLetCol, {"Single Solid", "Based on Image", "Random"}),
            ctl::ColorButton(IDC_SOLID, IDC_SOLID_SWATCH, "Solid", &m_Work.m_colFore),
        ctl::End(),
        ctl::Group("Background color"),
            ctl::Radio(IDC_BKG_COLORS, "&Colors", &design->m_eImageType, CBkg::kDesign),
            ctl::Radio(IDC_BKG_IMAGE, "&Image", &design->m_eImageType, CBkg::kImage),
            ctl::Button(IDC_BKG_CHOOSE, "Choose colors...", [this, design] { CBkgDesDlg::EditDesign(design, this); }),
            ctl::Preview(IDC_BKG_SAMPLE, kSampleWidth, kSampleHeight),
        ctl::End(),
    });
    AttachBkgGroup(this, design, kBkgIds);
    Item(IDC_LETTERS)->setMinimumWidth(kLettersEditWidth);
    // The solid colour button works only while the letter colour is kSingleSolid.
    EnableWhen({IDC_SOLID}, [this] { return m_Work.m_iLetCol == CFletters::kSingleSolid; });
}

void CFletDlg::OnInitDialog()
{
    m_csLetters = TextFieldToEdit(m_Work.m_szLetters);
    m_iIntensity = m_Work.m_bIntensity ? 1 : 0;
    m_iSize = m_Work.m_bSize ? 1 : 0;
    // LoadControls runs after the members are set, so the edit and the checks show the values
    // converted from m_Work.
    LoadControls();
    ShowBkgImageType(this, m_Work.m_Bkg, kBkgIds);
}

void CFletDlg::OnControl(int id, CtlEvent event)
{
    // Letters are copied back on each keystroke and at edit end, and each check becomes 0 or 1 in
    // m_Work. The base handler below runs for every event after this copy, so it sees m_Work
    // already updated.
    if (id == IDC_LETTERS && (event == CtlEvent::TextChanged || event == CtlEvent::EditDone))
        EditToTextField(m_csLetters, m_Work.m_szLetters);
    else if (id == IDC_INTENSITY)
        m_Work.m_bIntensity = m_iIntensity > 0 ? 1 : 0;
    else if (id == IDC_SIZE_CHECK)
        m_Work.m_bSize = m_iSize > 0 ? 1 : 0;
    CEffectDlgOf::OnControl(id, event);
}

void CFletDlg::accept()
{
    m_Work.m_bAutoParams = false;
    // Copies the edit into m_Work again, so the tests below check the current text.
    EditToTextField(m_csLetters, m_Work.m_szLetters);
    if (m_Work.m_szLetters[0] == '\0') {
        MsgBox("You must type at least one character\nin the \"Letters\" box");
        return;
    }
    // Zero is taken to mean nothing but white space was typed. The edit is then cleared and
    // reloaded so the box shows empty.
    if (RemoveWhiteSpace(m_Work.m_szLetters) == 0) {
        MsgBox("You must type at least one (non space) character\nin the \"Letters\" box");
        m_csLetters.clear();
        LoadControls();
        return;
    }
    CEffectDlgOf::accept();
}
