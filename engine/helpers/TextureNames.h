// Texture names that come from settings: a name is used only as a plain file
// name inside the texture folder, so a preset cannot make an effect read a
// file elsewhere.
#pragma once

#include <cstddef>
#include <cstring>

#include "engine/EffectSettings.h"
#include "imaging/ParamIO.h"

// True for a non-empty name without path separators, drive colon or a
// leading dot ("." and ".." and hidden files): what may name a texture.
bool IsPlainTextureName(const char* name);
// Keeps a name read from settings: one that is not plain is replaced by
// fallback and the user told once (level 0), naming the effect.
void KeepTextureNamePlain(char* name, size_t capacity, const char* fallback, const char* effectName);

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
            ParamIOString(file, info.key, e.*Member, write, sizeof(e.*Member));
        },
        [](const Effect& a, const Effect& b) { return std::strcmp(a.*Member, b.*Member) == 0; },
        [](Effect& e) { KeepTextureNamePlain(e.*Member, sizeof(e.*Member), Effect::kDefaultTexture, Effect::kName); });
}

}  // namespace setting
