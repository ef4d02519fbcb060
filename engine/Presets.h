// Presets: text files holding one effect filter spec as name=value lines,
// in this order: "Name" (the display name), "Seed", the HSV block, the mix,
// then the effect's own lines. The last rendered filter spec is kept as
// "Default.var" in the presets folder.
#pragma once

#include <string>

class CFilter;
class CHsvColor;
class CMixSpec;

// Writes the preset; false after a message when the file cannot be written.
// An existing file is replaced only by a complete new one.
bool SaveFilter(CFilter* effect, const char* path, int seed, CHsvColor* hsv, CMixSpec* mix);
// A new effect with the file's settings (the caller owns it), and the seed,
// HSV block and mix read into the caller's variables. Everything is read
// first and handed over only when every line was read: otherwise null
// (after the messages) and the caller's variables untouched.
CFilter* LoadFilter(const char* path, int* seed, CHsvColor* hsv, CMixSpec* mix);

// The full path of "Default.var" in the presets folder; empty when the
// application has given no presets folder.
std::string GetDefaultPresetPath();
