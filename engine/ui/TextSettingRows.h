// Rows of the dialogs of the effects that write text: the font list and the
// edit box of a text setting. Text settings are char arrays of one byte per
// character (Latin-1, as the drawing layer reads them); the edit box holds
// the same text as a UTF-8 string.
#pragma once

#include <cstddef>
#include <string>

#include "imaging/ui/DialogBuilder.h"

// The font list: the display's families with the face the text is drawn
// in selected (the face's fallback when it is not installed); choosing
// one takes its name into face (cut to fit) and its character set into
// *charset, and repaints the dialog.
CtlRow FontComboRow(int id, const char* label, char* face, size_t faceSize, int* charset, QWidget* dialog);
template <size_t N>
CtlRow FontComboRow(int id, const char* label, char (&face)[N], int* charset, QWidget* dialog)
{
    return FontComboRow(id, label, face, N, charset, dialog);
}

// A text setting as the edit box shows it, and back (cut to fit; characters
// beyond Latin-1 become '?').
std::string TextFieldToEdit(const char* field);
void EditToTextField(const std::string& text, char* field, size_t fieldSize);
template <size_t N>
void EditToTextField(const std::string& text, char (&field)[N])
{
    EditToTextField(text, field, N);
}
