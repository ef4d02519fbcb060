// The loops of pixel passes that draw no random numbers: rows painted in
// horizontal bands on the band pool, with progress from the calling thread
// and a stop that ends every band at its next row.
#pragma once

#include "engine/helpers/PixelBlocks.h"
#include "imaging/Bands.h"
#include "imaging/DADC.h"
#include "imaging/Progress.h"

#include <functional>
#include <utility>

// Paints rows 0 .. rows - 1 in horizontal bands on the band pool, for
// painters that draw no random numbers and write only their own row:
// makePaintRow() gives each band a painter of its own (so it may keep a row
// buffer or a colour cache), paintRow(y) paints row y. Progress lo..hi
// comes from the calling thread; a stop ends every band at its next row.
// False when stopped.
template <class MakePaintRow>
bool PaintRowBands(int rows, ProgressValue* progress, int lo, int hi, MakePaintRow&& makePaintRow)
{
    RunInBands(
        rows,
        [&](int first, int end) {
            auto paintRow = makePaintRow();
            for (int y = first; y < end && !bAbort; ++y)
                paintRow(y);
        },
        {progress, lo, hi});
    return !bAbort;
}

// PaintRowBands for a paintRow(y) that keeps no state between calls: every
// band shares it.
template <class PaintRow>
bool PaintRowsInBands(int rows, ProgressValue* progress, int lo, int hi, PaintRow&& paintRow)
{
    return PaintRowBands(rows, progress, lo, hi, [&] { return std::ref(paintRow); });
}

// Paints every input pixel as a block of the filter canvas, row by row in
// bands (see PaintRowBands): makePaintRow() gives each band its painter, and
// paintRow(x0, y, pixels, blocks, count) fills the top rows of the count
// blocks of input row y from column x0 on (x0 = 0 and count the input's
// width here; input pixels three bytes apart, blocks RightStep apart). The
// text (null: none) is shown first.
template <class MakePaintRow>
bool PaintPixelBands(const CDADC& input, const CBlockCanvas& canvas, ProgressValue* progress, int lo, int hi,
                     const char* text, MakePaintRow&& makePaintRow)
{
    if (progress && text)
        SetStatusText(text);
    const int w = input.Width();
    return PaintRowBands(input.Height(), progress, lo, hi, [&] {
        return [&, paintRow = makePaintRow()](int y) mutable {
            paintRow(0, y, input.Row(y), canvas.Block(0, y), w);
            canvas.RepeatTopRows(y, 0, w);
        };
    });
}

// PaintPixelBands for a paintRow that keeps no state between calls: every
// band shares it.
template <class PaintRow>
bool PaintPixelRows(const CDADC& input, const CBlockCanvas& canvas, ProgressValue* progress, int lo, int hi,
                    const char* text, PaintRow&& paintRow)
{
    return PaintPixelBands(input, canvas, progress, lo, hi, text, [&] { return std::ref(paintRow); });
}

// Paints every pixel in the colour of its level in the field (width x
// height bytes, row by row), progress lo..hi with the text.
inline bool PaintFieldLevels(const CDADC& input, const CBlockCanvas& canvas, const BYTE* field,
                             const LevelColorTable& colours, ProgressValue* progress, int lo, int hi, const char* text)
{
    const int w = input.Width();
    return PaintPixelRows(input, canvas, progress, lo, hi, text,
                             [&](int x0, int y, const BYTE*, BYTE* block, int count) {
                                 const BYTE* levels = field + static_cast<size_t>(y) * w + x0;
                                 for (int i = 0; i < count; ++i, block += canvas.RightStep()) {
                                     const BYTE* c = colours.bgr[levels[i]];
                                     canvas.PutTopRow(block, c[0], c[1], c[2]);
                                 }
                             });
}

// A colour mapping that remembers its last answer: neighbouring pixels
// often share a colour, and the mapping is dear.
template <class Map> class LastColorCache {
public:
    explicit LastColorCache(Map map) : m_Map(std::move(map)) {}
    COLORREF operator()(COLORREF c)
    {
        if (c != m_Last) {
            m_Last = c;
            m_Answer = m_Map(c);
        }
        return m_Answer;
    }

private:
    Map m_Map;
    COLORREF m_Last = CLR_INVALID;
    COLORREF m_Answer = 0;
};
