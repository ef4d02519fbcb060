// Vector output of an effect as the render path writes it: the effect is
// applied through a filter spec with a PostScript or EPS file, and the
// file is rendered with Ghostscript to see that the drawing shows on the
// page where the picture lies.
#pragma once

#include <string>

#include "engine/FilSpec.h"
#include "imaging/DADC.h"
#include "imaging/PsOp.h"
#include "support/TestSupport.h"

struct VectorOutput {
    bool ok = false;   // the effect's Apply
    std::string text;  // the file as written
    RenderedPage page; // at 72 dots per inch, so a point is a pixel; empty when Ghostscript failed
    RECT picture{};    // where the filter canvas lies on the rendered page

    // Pixels that are not white within the rectangle grown by margin.
    int InkWithin(int margin) const
    {
        int ink = 0;
        for (int y = 0; y < page.height; ++y)
            for (int x = 0; x < page.width; ++x)
                if (x >= picture.left - margin && x < picture.right + margin && y >= picture.top - margin &&
                    y < picture.bottom + margin)
                    ink += IsInk(x, y);
        return ink;
    }
    // Pixels that are not white beyond the rectangle grown by margin.
    int InkBeyond(int margin) const
    {
        int all = 0;
        for (int y = 0; y < page.height; ++y)
            for (int x = 0; x < page.width; ++x)
                all += IsInk(x, y);
        return all - InkWithin(margin);
    }

private:
    bool IsInk(int x, int y) const
    {
        const unsigned char* p = page.At(x, y);
        return p[0] < 250 || p[1] < 250 || p[2] < 250;
    }
};

// The effect (a copy) applied to the input at the scale through a
// filter spec writing the vector file at path (".ps" or ".eps", an EPS box
// with the border percent), then the file rendered when Ghostscript is there.
template <class Effect>
VectorOutput ApplyWithVectorFile(const Effect& effect, const CDADC& input, int scale, const std::string& path,
                                 double borderPercent = 0.0)
{
    CDADC in(input);
    CDADC filter(SIZE(input.Width() * scale, input.Height() * scale));
    CDADC drawing(input.GetSize());
    CFilSpec spec;
    spec.SetFilter(Effect::kType, false);
    spec.SetProgress(nullptr);
    spec.SetSeed(77);
    *static_cast<Effect*>(spec.GetFilter()) = effect;
    const CPsOp source(path.c_str(), SIZE(597, 842), borderPercent);
    VectorOutput out;
    if (!spec.SetDCs(&drawing, &filter, &in, &source))
        return out;
    out.ok = spec.Apply();
    out.text = ReadWholeFile(path);
    if (!HaveGhostscript())
        return out;
    out.page = RenderWithGhostscript(path, path + ".ppm", 72);
    // The picture's top left corner lies 47.76 points from the page's left
    // and top, a landscape picture across 0.84 of the 597-point width, any
    // other down 0.84 of the 842-point height; Ghostscript's page may be
    // shorter than 842 points, which moves the top.
    const double w = filter.Width();
    const double h = filter.Height();
    const double k = 0.84 * (h < w ? 597.0 / w : 842.0 / h);
    const double top = out.page.height - 842.0 + 47.76;
    out.picture = RECT{48, static_cast<int>(top), static_cast<int>(47.76 + k * w), static_cast<int>(top + k * h)};
    return out;
}
