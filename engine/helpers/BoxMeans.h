// The mean colour of a square window around every pixel (the Blur and Hsv
// Blur effects): the window is clipped to the picture and the mean taken
// over the pixels left inside it, each channel a truncated integer quotient.
// Rows are computed from running column sums, so the cost per pixel does not
// grow with the window.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/sys/WinTypes.h"

class CDADC;
class CFilterArgs;

// The odd window width for percent of the picture's diagonal: the length
// truncated, plus one when even. At least 1, and never wider than a window
// that covers the whole picture from any pixel of it (the same means, with
// bounded arithmetic, whatever a preset holds).
int BoxWindowWidth(double percent, const SIZE& size);

class CBoxMeans {
public:
    // width: the window width in pixels (odd; below 1 taken as 1).
    CBoxMeans(const CDADC& picture, int width);

    // Writes the means of row y as width * 3 bytes (blue, green, red).
    // Asking for the rows in order from 0 up costs two pixel rows each;
    // any other row is summed afresh.
    void MeansOfRow(int y, BYTE* out);

private:
    void SumRowsAround(int y);
    void AddRow(int y, bool add);

    const CDADC& m_Picture;
    int m_iHalf;                          // the window reaches this far each way
    int m_iCentre = -1;                   // the row the column sums are around
    std::vector<std::uint32_t> m_Sums;    // per column: blue, green, red over the window's rows
};

// Changes a row of window means (width pixels, blue, green, red) in place;
// pixels is the same row of the picture.
using BoxMeansRowAdjust = std::function<void(const BYTE* pixels, BYTE* means, int width)>;

// The effects' common pass: the means of the window of radiusPercent of the
// input's diagonal, row by row in bands on the band pool, each row adjusted
// (when adjust is given; it is called from several threads at once and
// must keep no state between calls) and drawn as A x A blocks into the
// filter canvas; every row polls the abort flag. Shows the status text
// first; returns !bAbort (false for bad arguments).
bool DrawBoxMeans(CFilterArgs* args, double radiusPercent, const char* statusText, const BoxMeansRowAdjust& adjust);
