// Texture names that come from settings: a name is used only as a plain file
// name inside the texture folder, so a preset cannot make an effect read a
// file elsewhere.
#pragma once

#include <cstddef>
#include <cstdio>
#include <cstring>

#include "engine/EffectSettings.h"
#include "imaging/ParamIO.h"

// The longest name whose file (the name and ".JPG") a folder can hold.
constexpr size_t kMaxTextureNameLength = 251;

// True for a non-empty name without path separators, drive colon or a
// leading dot ("." and ".." and hidden files), short enough for a file name:
// what may name a texture.
bool IsPlainTextureName(const char* name);
// Keeps a name read from settings: one that is not plain is replaced by
// fallback and the user told once (level 0), naming the effect.
void KeepTextureNamePlain(char* name, size_t capacity, const char* fallback, const char* effectName);
// Reads the name's line into name; a name too long for it is not cut to
// what fits (which could leave a plain name of another file) but replaced
// by fallback, and the user told once, as for any name that is not plain.
void ReadTextureName(FILE* file, const char* key, char* name, size_t capacity, const char* fallback,
                     const char* effectName);

namespace setting {

// The texture name of an effect (a char array member) on a string line; a
// name read that is not plain becomes the effect's kDefaultTexture, told
// once to the user.
template <auto Member, class Effect>
constexpr SettingDecl<Effect> TextureName(const char* key)
{
    return Block<Effect>(
        key,
        [](const SettingInfo& info, Effect& e, FILE* file, int write) {
            if (write)
                ParamIOString(file, info.key, e.*Member, write, sizeof(e.*Member));
            else
                ReadTextureName(file, info.key, e.*Member, sizeof(e.*Member), Effect::kDefaultTexture, Effect::kName);
        },
        [](const Effect& a, const Effect& b) { return std::strcmp(a.*Member, b.*Member) == 0; },
        [](Effect& e) { KeepTextureNamePlain(e.*Member, sizeof(e.*Member), Effect::kDefaultTexture, Effect::kName); });
}

}  // namespace setting
