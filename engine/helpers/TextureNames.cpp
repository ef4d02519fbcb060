#include "engine/helpers/TextureNames.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "imaging/Logger.h"

namespace {

// Names longer than this are shown cut, with an ellipsis.
constexpr int kShownNameLength = 80;

void TellNameReplaced(const char* name, const char* fallback, const char* effectName)
{
    const bool cut = std::strlen(name) > static_cast<size_t>(kShownNameLength);
    gLogger.Log(0, "%s: the texture \"%.*s%s\" is not a file of the texture folder;\n\"%s\" is used instead.",
                effectName, kShownNameLength, name, cut ? "..." : "", fallback);
}

}  // namespace

bool IsPlainTextureName(const char* name)
{
    if (!name || !*name || name[0] == '.' || std::strlen(name) > kMaxTextureNameLength)
        return false;
    return std::strpbrk(name, "/\\:") == nullptr;
}

void KeepTextureNamePlain(char* name, size_t capacity, const char* fallback, const char* effectName)
{
    if (!name || capacity == 0 || IsPlainTextureName(name))
        return;
    TellNameReplaced(name, fallback, effectName);
    std::snprintf(name, capacity, "%s", fallback);
}

void ReadTextureName(FILE* file, const char* key, char* name, size_t capacity, const char* fallback,
                     const char* effectName)
{
    if (!name || capacity == 0)
        return;
    // One character more than fits shows a name that was cut; a line that
    // cannot be read leaves the name as it was.
    std::vector<char> read(capacity + 1, '\0');
    std::memcpy(read.data(), name, strnlen(name, capacity - 1));
    ParamIOString(file, key, read.data(), 0, static_cast<unsigned>(read.size()));
    if (std::strlen(read.data()) < capacity) {
        std::memcpy(name, read.data(), std::strlen(read.data()) + 1);
        return;
    }
    TellNameReplaced(read.data(), fallback, effectName);
    std::snprintf(name, capacity, "%s", fallback);
}
