// Texture names that come from settings: a name is used only as a plain file
// name inside the texture folder, so a preset cannot make an effect read a
// file elsewhere.
#pragma once

#include <cstddef>

// True for a non-empty name without path separators, drive colon or a
// leading dot ("." and ".." and hidden files): what may name a texture.
bool IsPlainTextureName(const char* name);
// Keeps a name read from settings: one that is not plain is replaced by
// fallback and the user told once (level 0), naming the effect.
void KeepTextureNamePlain(char* name, size_t capacity, const char* fallback, const char* effectName);
