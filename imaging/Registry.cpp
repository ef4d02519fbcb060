/*
 * Keeps settings addressed by registry-style paths in the settings store reached through
 * SettingsStore::Instance(). A path reader checks the root name with ParseRegistryRoot, asks the
 * store for the value, logs any load error the store hands back, and copies the text into the
 * caller's buffer. The base-and-sub readers check both parts, join them, and turn the text into an
 * int, bool or double, falling back to the caller's default. Writers format values the way the
 * readers parse them, and they do not touch the store when the stored text already matches.
 */
#include "imaging/Registry.h"

#include <strings.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "imaging/Logger.h"
#include "platform/sys/SettingsStore.h"

namespace {

// Matching in ParseRegistryRoot is exact and case-sensitive on the whole first path component, so
// "hkey_users" is not a root.
struct RootName {
    const char* name;
    HKEY key;
};
constexpr RootName kRoots[] = {
    {"HKEY_LOCAL_MACHINE", HKEY_LOCAL_MACHINE},
    {"HKEY_CLASSES_ROOT", HKEY_CLASSES_ROOT},
    {"HKEY_USERS", HKEY_USERS},
    {"HKEY_CURRENT_USER", HKEY_CURRENT_USER},
};

// The store finds a damaged file while loading; it is shown here, once.
void ReportDamagedStore()
{
    // Called after every store Get and Set, so a damaged file found while that call loads the
    // store gets logged even when the call itself fails.
    const std::string message = SettingsStore::Instance().TakeLoadError();
    if (!message.empty())
        gLogger.Log(0, "%s", message.c_str());
}

// The checks shared by the base-and-sub reader and writer; false after
// logging the failed one with the reader's or the writer's text.
bool CheckBaseAndSub(const char* base, const char* sub, bool reading)
{
    // The null test must come before strlen. Each failure logs with "GRBASSV" when reading and
    // with "SRBASV" when writing.
    if (!base || !sub) {
        gLogger.Log(0, reading ? "GRBASSV: Bad input params" : "SRBASV: Bad input params");
        return false;
    }
    const size_t baseLen = std::strlen(base);
    const size_t subLen = std::strlen(sub);
    // Testing baseLen first keeps an empty base from reading base[-1]. For example,
    // "HKEY_CURRENT_USER\App\" passes and "HKEY_CURRENT_USER\App" fails.
    if (baseLen == 0 || base[baseLen - 1] != '\\') {
        if (reading)
            gLogger.Log(0, "GRBASSV: Base does not end correctly");
        else
            gLogger.Log(0, "SRBASV: Base does not end correctly:\n%s", base);
        return false;
    }
    // An empty sub passes both sub tests. A sub such as "\Width" or "Width\" fails, because
    // ComposePath adds the separators itself.
    if (subLen > 0 && sub[0] == '\\') {
        if (reading)
            gLogger.Log(0, "GRBASSV: Sub does not start correctly");
        else
            gLogger.Log(0, "SRBASV: Sub does not start correctly:\n%s", sub);
        return false;
    }
    if (subLen > 0 && sub[subLen - 1] == '\\') {
        if (reading)
            gLogger.Log(0, "GRBASSV: Sub does not end correctly\nPut the backslash on");
        else
            gLogger.Log(0, "SRBASV: Sub does not end correctly:\n%s", sub);
        return false;
    }
    return true;
}

// For base "HKEY_CURRENT_USER\App\" and sub "Width" this gives "HKEY_CURRENT_USER\App\Width\". The
// text after the last backslash is empty, so the value read is the key's default value.
std::string ComposePath(const char* base, const char* sub) { return std::string(base) + sub + "\\"; }

void CopyOut(char* out, const std::string& text)
{
    // The output is cut to kRegistryValueChars - 1 characters plus the terminator, so every out
    // buffer must hold kRegistryValueChars characters.
    std::snprintf(out, kRegistryValueChars, "%s", text.c_str());
}

}  // namespace

// The root name is the text before the first backslash, or the whole path when there is none. For
// "HKEY_USERS\x", nameLen is 10, *length becomes 10 and HKEY_USERS is returned. A bare root name
// still returns its key, but it raises the alert.
HKEY ParseRegistryRoot(int* length, const char* path)
{
    if (!path) {
        WalertBox(MB_ICONEXCLAMATION, "GIKS:Bad initial key value:\n%s", "");
        return HKEY_NONE;
    }
    const char* slash = std::strchr(path, '\\');
    const size_t nameLen = slash ? static_cast<size_t>(slash - path) : std::strlen(path);
    for (const RootName& root : kRoots) {
        // The length test stops a prefix from matching. "HKEY_USER" has 9 characters, so it does
        // not match "HKEY_USERS".
        if (std::strlen(root.name) == nameLen && std::strncmp(root.name, path, nameLen) == 0) {
            if (length)
                *length = static_cast<int>(nameLen);
            if (!slash)
                WalertBox(MB_ICONEXCLAMATION, "GIKS:Bad initial key value:\n%s", path);
            return root.key;
        }
    }
    WalertBox(MB_ICONEXCLAMATION, "GIKS:Bad initial key value:\n%s", path);
    return HKEY_NONE;
}

bool GetRegistryStringValue(char* out, const char* path)
{
    if (!out || !path)
        return false;
    const size_t len = std::strlen(path);
    // A path of 1000 characters or more is refused before the root is parsed.
    if (len >= 1000) {
        gLogger.Log(0, "GRSV: String too long (%d chars)", static_cast<int>(len));
        return false;
    }
    int rootLen = 0;
    if (ParseRegistryRoot(&rootLen, path) == HKEY_NONE) {
        gLogger.Log(0, "GRSV: Bad initial key:\n<%s>", path);
        return false;
    }
    // A value never written is not an error: the caller takes its default.
    const auto value = SettingsStore::Instance().Get(path);
    // This runs before the missing-value test, so a load error is logged even when the value is
    // absent.
    ReportDamagedStore();
    if (!value)
        return false;
    CopyOut(out, *value);
    return true;
}

void SetRegistryStringValue(const char* text, const char* path)
{
    if (!text || !path)
        return;
    char current[kRegistryValueChars];
    // The comparison uses the stored text as read, which is cut to kRegistryValueChars - 1
    // characters.
    if (GetRegistryStringValue(current, path) && std::strcmp(current, text) == 0)
        return;  // unchanged: nothing is written
    int rootLen = 0;
    if (ParseRegistryRoot(&rootLen, path) == HKEY_NONE) {
        gLogger.Log(0, "SRSV: Bad initial key:\n<%s>", path);
        return;
    }
    const bool written = SettingsStore::Instance().Set(path, text);
    ReportDamagedStore();
    // A failed store write is shown with LastErrorBox. Reading an absent value beforehand only
    // logs nothing.
    if (!written)
        LastErrorBox("SetRegistryStringValue", "RegSetValueEx failed");
}

bool GetRegistryBaseAndSubStringValue(char* out, const char* base, const char* sub, const char* defaultText)
{
    // The function returns false only for a null out or failed part checks. A missing value copies
    // defaultText, or "" when defaultText is null, and still returns true.
    if (!out || !CheckBaseAndSub(base, sub, true))
        return false;
    const std::string path = ComposePath(base, sub);
    if (!GetRegistryStringValue(out, path.c_str()))
        CopyOut(out, defaultText ? defaultText : "");
    return true;
}

int GetRegistryBaseAndSubIntValue(const char* base, const char* sub, int defaultValue)
{
    char fallback[32];
    // The default is formatted as text so that a missing value parses back to the same number.
    // atoi turns non-numeric stored text into 0.
    std::snprintf(fallback, sizeof fallback, "%d", defaultValue);
    char text[kRegistryValueChars];
    if (!GetRegistryBaseAndSubStringValue(text, base, sub, fallback))
        return defaultValue;
    return std::atoi(text);
}

bool GetRegistryBaseAndSubBoolValue(const char* base, const char* sub, bool defaultValue)
{
    char text[kRegistryValueChars];
    if (!GetRegistryBaseAndSubStringValue(text, base, sub, defaultValue ? "1" : "0"))
        return defaultValue;
    // Only "1" and "0" are accepted. Any other text, such as "true", is logged and gives the
    // default.
    if (strcasecmp(text, "1") == 0)
        return true;
    if (strcasecmp(text, "0") == 0)
        return false;
    gLogger.Log(0, "GRBASBV, expected 1 or 0, got:\n%s", text);
    return defaultValue;
}

double GetRegistryBaseAndSubDoubleValue(const char* base, const char* sub, double defaultValue)
{
    char fallback[400];
    // The default is written with 40 decimals so it goes through the same atof path as stored
    // text.
    std::snprintf(fallback, sizeof fallback, "%.40f", defaultValue);
    char text[kRegistryValueChars];
    if (!GetRegistryBaseAndSubStringValue(text, base, sub, fallback))
        return defaultValue;
    return std::atof(text);
}

bool GetRegistryCString(std::string& out, const char* base, const char* sub, const char* defaultText)
{
    char text[kRegistryValueChars];
    if (!GetRegistryBaseAndSubStringValue(text, base, sub, defaultText))
        return false;
    // On false, out is left as it was.
    out = text;
    return true;
}

void SetRegistryBaseAndSubValue(const char* text, const char* base, const char* sub)
{
    // A null text, or a failed part check (logged with the SRBASV text), writes nothing.
    if (!text || !CheckBaseAndSub(base, sub, false))
        return;
    SetRegistryStringValue(text, ComposePath(base, sub).c_str());
}

void SetRegistryBaseAndSubIntValue(int value, const char* base, const char* sub)
{
    char text[32];
    // Each writer formats its value the way its reader parses it: "%d" for ints, "1"/"0" for
    // bools, "%.40f" for doubles.
    std::snprintf(text, sizeof text, "%d", value);
    SetRegistryBaseAndSubValue(text, base, sub);
}

void SetRegistryBaseAndSubBoolValue(bool value, const char* base, const char* sub)
{
    SetRegistryBaseAndSubValue(value ? "1" : "0", base, sub);
}

void SetRegistryBaseAndSubDoubleValue(double value, const char* base, const char* sub)
{
    char text[400];
    std::snprintf(text, sizeof text, "%.40f", value);
    SetRegistryBaseAndSubValue(text, base, sub);
}
