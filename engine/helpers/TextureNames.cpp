#include "engine/helpers/TextureNames.h"

#include <cstdio>
#include <cstring>

#include "imaging/Logger.h"

bool IsPlainTextureName(const char* name)
{
    if (!name || !*name || name[0] == '.')
        return false;
    return std::strpbrk(name, "/\\:") == nullptr;
}

void KeepTextureNamePlain(char* name, size_t capacity, const char* fallback, const char* effectName)
{
    if (!name || capacity == 0 || IsPlainTextureName(name))
        return;
    gLogger.Log(0, "%s: the texture \"%s\" is not a file of the texture folder;\n\"%s\" is used instead.", effectName,
                name, fallback);
    std::snprintf(name, capacity, "%s", fallback);
}
