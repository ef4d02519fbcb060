#include "engine/ui/TextSettingRows.h"

#include <algorithm>
#include <cstring>

#include <QComboBox>
#include <QString>

#include "imaging/ui/DlgHelpers.h"

CtlRow FontComboRow(int id, const char* label, char* face, size_t faceSize, int* charset, QWidget* dialog)
{
    return ctl::Combo(
        id, label, [face](QComboBox* combo) {
            FillFontCombo(combo, face);
            // A face that is not installed shows no entry rather than the
            // first family, which the text would not be drawn in.
            if (!combo->currentText().startsWith(QString::fromLocal8Bit(face), Qt::CaseInsensitive))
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
    const size_t len = std::min(static_cast<size_t>(latin.size()), fieldSize - 1);
    std::memcpy(field, latin.constData(), len);
    field[len] = '\0';
}
