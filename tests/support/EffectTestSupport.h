// Helpers of the effects' own tests: one effect applied to a picture at a
// quality scale with its canvases kept, and pictures kept to look at.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/Filter.h"
#include "engine/FilterArgs.h"
#include "imaging/DADC.h"

// Applies the effect to a copy of the source at the scale (no progress, no
// vector file); the canvases stay for the test to read.
struct AppliedEffect {
    AppliedEffect(CFilter& effect, const CDADC& source, int scale = 1)
        : input(source), filter(SIZE(source.Width() * scale, source.Height() * scale)), drawing(source.GetSize())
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

// Reads the effect's settings from the lines, as from a preset.
inline void ReadSettings(CFilter& effect, const std::string& lines)
{
    FILE* file = std::tmpfile();
    std::fputs(lines.c_str(), file);
    std::rewind(file);
    effect.ParamIO(file, 0);
    std::fclose(file);
}

// With VARIST_SCREENSHOTS=<folder> set, keeps the canvas as
// <folder>/<name>.png to look at.
inline void SavePicture(const CDADC& canvas, const char* name)
{
    if (const char* folder = std::getenv("VARIST_SCREENSHOTS"))
        canvas.WriteImageFile((std::string(folder) + "/" + name + ".png").c_str());
}
