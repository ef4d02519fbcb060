/*
 * Binds a text setting's font and text to dialog controls. The font combo selects the drawn face
 * when filled and hands changes to the font handler, and the two converters move text between
 * Latin-1 fields and UTF-8 edit strings.
 */
#include "engine/ui/TextSettingRows.h"

#include <algorithm>
#include <cstring>

#include <QComboBox>
#include <QString>

#include "imaging/ui/DlgHelpers.h"
#include "platform/gdi/TextEngine.h"

CtlRow FontComboRow(int id, const char* label, char* face, size_t faceSize, int* charset, QWidget* dialog)
{
    return ctl::Combo(
        id, label, [face](QComboBox* combo) {
            FillFontCombo(combo, face);
            // The entry of the face the text is drawn with: the setting's
            // own when it is installed, else the one it falls back to.
            const int used =
                combo->findText(QString::fromStdString(gdi::UsedFamilyName(face)), Qt::MatchFixedString);
            // MatchFixedString compares without case; when the used face is not listed and the
            // current entry does not begin with the setting's face, the selection is cleared
            // rather than showing another font.
            if (used >= 0)
                combo->setCurrentIndex(used);
            else if (!combo->currentText().startsWith(QString::fromLocal8Bit(face), Qt::CaseInsensitive))
                combo->setCurrentIndex(-1);
        },
        [face, faceSize, charset, dialog](QComboBox* combo) {
            OnSelchangeFontCombo(face, faceSize, charset, dialog, combo);
        });
}

std::string TextFieldToEdit(const char* field) { return QString::fromLatin1(field).toStdString(); }

void EditToTextField(const std::string& text, char* field, size_t fieldSize)
{
    if (!field || fieldSize == 0)
        return;
    const QByteArray latin = QString::fromStdString(text).toLatin1();
    // One byte stays for the terminator: with fieldSize 4, "Hello" is stored as "Hel".
    const size_t len = std::min(static_cast<size_t>(latin.size()), fieldSize - 1);
    std::memcpy(field, latin.constData(), len);
    field[len] = '\0';
}
