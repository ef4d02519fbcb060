/*
 * Fills a read-only dialog of labelled texts. The caller sets the string fields before exec, and
 * OnInitDialog copies them, cut to length, into the text controls.
 */
#include "app/PropertiesDlg.h"

namespace {

constexpr size_t kEffectChars = 127;
constexpr size_t kTextChars = 32;

}  // namespace

CProps::CProps(QWidget* parent) : CTableDialog(parent)
{
    setWindowTitle("Image Properties");
    // Labels in one column and their texts in the next, so they line up.
    BuildControls({
        ctl::Row(),
            ctl::Column(), ctl::Text(0, "Original"), ctl::Text(0, "Effect"), ctl::Text(0, "Saved as"), ctl::End(),
            ctl::Column(), ctl::Text(kOriginal, ""), ctl::Text(kEffect, ""), ctl::Text(kSavedAs, ""), ctl::End(),
        ctl::End(),
        ctl::Group("Size"),
            ctl::Row(),
                ctl::Column(), ctl::Text(0, "Pixels"), ctl::Text(0, "Bytes"), ctl::End(),
                ctl::Column(), ctl::Text(kPixels, ""), ctl::Text(kBytes, ""), ctl::End(),
            ctl::End(),
        ctl::End(),
        ctl::Text(kPlace, ""),
        ctl::Text(0, "F1 for help on this dialog"),
    });
    AddButtonBox(true);
    // Only OK stays visible; Cancel is hidden, not removed.
    if (QWidget* cancel = Item(IDCANCEL))
        cancel->hide();
}

void CProps::OnInitDialog()
{
    const struct {
        int id;
        // A reference binds each row to its member, so each string is read as it stands when the
        // dialog opens.
        const std::string& text;
        size_t limit;
    } texts[] = {{kEffect, m_csEffect, kEffectChars}, {kPixels, m_csPixels, kTextChars},
                 {kBytes, m_csBytes, kTextChars},     {kOriginal, m_csOriginal, kTextChars},
                 {kSavedAs, m_csSavedAs, kTextChars}, {kPlace, m_csPlace, kTextChars}};
    // substr cuts each text to its limit; for example, a 200-character effect shows its first 127
    // characters, while shorter texts pass whole.
    for (const auto& t : texts)
        SetControlTxt(this, t.id, "%s", t.text.substr(0, t.limit).c_str());
}
