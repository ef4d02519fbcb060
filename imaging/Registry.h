// Settings under registry-style paths, kept in the program's settings store.
//
// A path is the root key's name, the sub-keys and the value name, separated
// by backslashes; the text after the last backslash names the value, empty
// for the key's default value. The application keeps each setting as the
// default value of a sub-key named after it: base + name + "\".
#pragma once

#include <string>

enum HKEY : int {
    HKEY_NONE = 0,
    HKEY_CLASSES_ROOT,
    HKEY_CURRENT_USER,
    HKEY_LOCAL_MACHINE,
    HKEY_USERS,
};

// Every reader's out buffer holds at least this many characters.
constexpr int kRegistryValueChars = 264;

HKEY ParseRegistryRoot(int* length, const char* path);
bool GetRegistryStringValue(char* out, const char* path);
void SetRegistryStringValue(const char* text, const char* path);

bool GetRegistryBaseAndSubStringValue(char* out, const char* base, const char* sub, const char* defaultText);
int GetRegistryBaseAndSubIntValue(const char* base, const char* sub, int defaultValue);
bool GetRegistryBaseAndSubBoolValue(const char* base, const char* sub, bool defaultValue);
double GetRegistryBaseAndSubDoubleValue(const char* base, const char* sub, double defaultValue);
bool GetRegistryCString(std::string& out, const char* base, const char* sub, const char* defaultText);

void SetRegistryBaseAndSubValue(const char* text, const char* base, const char* sub);
void SetRegistryBaseAndSubIntValue(int value, const char* base, const char* sub);
void SetRegistryBaseAndSubBoolValue(bool value, const char* base, const char* sub);
void SetRegistryBaseAndSubDoubleValue(double value, const char* base, const char* sub);
