// Fonts and glyphs for the device context's text, through fontconfig
// (which installed face stands for a name) and FreeType (the glyphs).
//
// Rules:
// - A face name finds the installed face fontconfig matches for it, with
//   the weight and slant asked for ("System" asks for the default sans
//   serif). Debian's fontconfig maps Arial, Times New Roman and Courier New
//   to their metric-compatible Liberation faces. When the matched face has
//   no bold or italic of its own, the outlines are emboldened (and the
//   advances widened by the same amount) or slanted by 0.2.
// - Size: lfHeight > 0 is the cell height (the face's Windows ascent plus
//   descent), lfHeight < 0 the em size, 0 a cell of 16 pixels; the em is at
//   most 8192 pixels. The cell's ascent is rounded to whole pixels and the
//   descent fills the rest of the cell.
// - Glyphs are unhinted outlines scaled to the exact size, turned by the
//   escapement and rendered aliased (FreeType's monochrome rasterizer: a
//   pixel is set when its centre lies inside the outline), so a text
//   renders the same way every time; every glyph starts on a whole pixel
//   and advances by its own advance rounded to whole pixels (no kerning).
//
// Each thread has its own FreeType library, faces and glyph cache, so both
// threads may draw text at once; the font files are read once and shared.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/Raster.h"

namespace gdi {

// Pixels dx0 <= dx < dx1 on row dy of a glyph, relative to its origin on
// the baseline (y down).
struct GlyphRun {
    int dy;
    int dx0;
    int dx1;
};

// A text set in a font, unturned: its cell above and below the baseline,
// its width (the sum of the advances) and, when asked for, each glyph's
// runs with its pen position along the baseline.
struct TextLayout {
    struct Placed {
        const std::vector<GlyphRun>* runs;
        std::int64_t pen;
    };
    int ascent = 0;
    int descent = 0;
    std::int64_t width = 0;
    std::vector<Placed> glyphs;
};

// Lays the count bytes of text (Latin-1) out in the font. The glyph runs
// stay valid until the calling thread's next layout.
void LayoutText(const LOGFONT& font, const char* text, int count, bool withGlyphs, TextLayout& out);

// The glyphs' pixels of the count bytes of text as a context's TextOut at
// (x, y) with the alignment sets them, within the window, added to out: for
// painting text from bands of rows.
void ScanTextGlyphs(const LOGFONT& font, UINT align, int x, int y, const char* text, int count,
                    const Window& window, SpanList& out);

// The family of the installed face that text set in face is drawn with (its
// upright, normal weight); empty when fontconfig offers none.
std::string UsedFamilyName(const char* face);

}  // namespace gdi
