// Helpers of the effect tests: an effect applied to a picture at a quality
// scale with its canvases kept, settings lines read into an effect, and
// pictures kept to look at.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/Filter.h"
#include "engine/FilterArgs.h"
#include "imaging/DADC.h"
#include "imaging/ParamIO.h"
#include "support/PhotoLike.h"

// The effect applied to a copy of the picture at the scale (no progress, no
// vector file); the filter canvas (scale times the picture, filled with
// `background` first) and the others stay for the test to read.
struct AppliedEffect {
    AppliedEffect(CFilter& effect, const CDADC& picture, int scale = 1, COLORREF background = RGB(0, 0, 0))
        : input(picture),
          filter(picture.Width() * scale, picture.Height() * scale, background),
          drawing(picture.GetSize())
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

// Reads the settings lines of text into the effect, as from a preset; the
// number of lines refused.
inline unsigned ReadSettings(CFilter& effect, const std::string& text)
{
    FILE* file = std::tmpfile();
    std::fputs(text.c_str(), file);
    std::rewind(file);
    const unsigned before = GetParamIOReadErrors();
    effect.ParamIO(file, 0);
    std::fclose(file);
    return GetParamIOReadErrors() - before;
}

// With VARIST_SCREENSHOTS=<folder> set, keeps the canvas as
// <folder>/<name>.png to look at.
inline void SavePicture(const CDADC& canvas, const char* name)
{
    if (const char* folder = std::getenv("VARIST_SCREENSHOTS"))
        canvas.WriteImageFile((std::string(folder) + "/" + name + ".png").c_str());
}

// With VARIST_SCREENSHOTS=<folder> set, keeps the effect's picture on a
// photo-like 480 x 360 picture at 1x as <folder>/<name>.png.
inline void SaveRenderingIfAsked(CFilter& effect, const char* name)
{
    if (!std::getenv("VARIST_SCREENSHOTS"))
        return;
    CDADC picture(SIZE(480, 360));
    PaintPhotoLike(picture);
    const AppliedEffect applied(effect, picture, 1);
    SavePicture(applied.filter, name);
}
