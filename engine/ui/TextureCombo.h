// The texture list that effect dialogs share: the textures of a kind found
// in the texture folder, shown by name.
#pragma once

#include <cstddef>

#include "imaging/ui/DialogBuilder.h"
#include "platform/sys/WinTypes.h"

class QComboBox;

// Empties the list and adds, for every file of the texture folder whose name
// matches prefix*.JPG (any case), its name cut at the first '.', in name
// order; selects the first entry beginning with selected (any case) when
// given.
void FillTextureCombo(QComboBox* combo, const char* prefix, const char* selected);

// A "Texture:" list of the textures named prefix*, the one in name (a field
// of capacity characters) selected; a choice copies its text into name, and
// with nothing selected the user is told and name kept.
CtlRow TextureComboRow(int id, const char* prefix, char* name, size_t capacity);
