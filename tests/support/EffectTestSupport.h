// Helpers of the effect tests: applying an effect to a picture at a scale,
// and reading settings lines into an effect.
#pragma once

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/Filter.h"
#include "engine/FilterArgs.h"
#include "imaging/DADC.h"

// Applies the effect to a copy of the picture at the scale (no progress);
// the canvases are kept to look at.
struct AppliedEffect {
    AppliedEffect(CFilter& effect, const CDADC& picture, int scale = 1)
        : input(picture), filter(SIZE(picture.Width() * scale, picture.Height() * scale)), drawing(picture.GetSize())
    {
        CFilterArgs args;
        args.pdcIn = &input;
        args.pdcFil = &filter;
        args.pdcDrw = &drawing;
        args.piPercent = nullptr;
        ok = effect.Apply(&args);
    }
    // The filter canvas's pixel.
    COLORREF At(int x, int y) const { return filter.GetPixelClamped(x, y); }

    CDADC input;
    CDADC filter;
    CDADC drawing;
    bool ok = false;
};

// Reads the settings lines of text into the effect, as a preset would.
inline void ReadSettings(CFilter& effect, const char* text)
{
    FILE* file = std::tmpfile();
    std::fwrite(text, 1, std::strlen(text), file);
    std::rewind(file);
    effect.ParamIO(file, 0);
    std::fclose(file);
}

// The effect's settings lines as written to a preset.
inline std::string SettingsText(CFilter& effect)
{
    FILE* file = std::tmpfile();
    effect.ParamIO(file, 1);
    std::string text(static_cast<size_t>(std::ftell(file)), '\0');
    std::rewind(file);
    text.resize(std::fread(text.data(), 1, text.size(), file));
    std::fclose(file);
    return text;
}
