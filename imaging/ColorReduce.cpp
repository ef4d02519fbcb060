// 256-colour reduction for PCX files. A picture of at most 256 colours
// keeps them exactly; otherwise a median cut over a 15-bit histogram
// chooses the palette and every pixel takes the entry nearest its cell's
// mean colour. Our own rather than libimagequant: Debian's libimagequant
// is GPL-3, and PCX is a minor format where this quality is enough.
#include <algorithm>
#include <array>
#include <cstdint>
#include <new>
#include <vector>

#include "imaging/ImageCodecs.h"

namespace {

// The histogram has one cell per 15-bit colour, five bits each of red, green and blue.
constexpr int kCells = 1 << 15;

// Surface bytes are blue, green, red; the cell puts red's top five bits highest. Red 255, green
// 128, blue 0 gives 31 << 10 | 16 << 5 | 0 = 32256.
int CellOf(const BYTE* bgr) { return ((bgr[2] >> 3) << 10) | ((bgr[1] >> 3) << 5) | (bgr[0] >> 3); }

// Fills out with the picture's own colours when there are at most 256.
bool ExactPalette(const DibSurface& source, IndexedImage* out)
{
    constexpr std::uint32_t kEmpty = 0xFFFFFFFF;
    // An open-addressed table of 1024 slots holds at most 256 colours. It is never more than a
    // quarter full, so a probe always ends at the key or at an empty slot.
    std::array<std::uint32_t, 1024> keys;
    std::array<BYTE, 1024> slots{};
    keys.fill(kEmpty);
    int colours = 0;
    for (int y = 0; y < source.height; ++y) {
        const BYTE* p = source.Row(y);
        BYTE* index = &out->pixels[static_cast<size_t>(y) * source.width];
        for (int x = 0; x < source.width; ++x, p += 3) {
            const std::uint32_t key = p[0] | (p[1] << 8) | (p[2] << 16);
            // The top 10 bits of the 32-bit product pick the first slot, 0..1023. A slot taken by
            // another key steps to the next slot, wrapping at the end.
            std::uint32_t h = (key * 2654435761u) >> 22;
            while (keys[h] != kEmpty && keys[h] != key)
                h = (h + 1) & 1023;
            if (keys[h] == kEmpty) {
                // A 257th distinct colour ends the exact attempt. The indices written so far are
                // all overwritten later by the median cut's pass.
                if (colours == 256)
                    return false;
                keys[h] = key;
                slots[h] = static_cast<BYTE>(colours);
                // The entry is stored as blue, green, red, which is the field order of RGBQUAD.
                out->palette[colours] = RGBQUAD{p[0], p[1], p[2], 0};
                ++colours;
            }
            index[x] = slots[h];
        }
    }
    out->colours = colours;
    return true;
}

// For each cell, the pixel count and the sums of red, green and blue, so the mean colour of a cell
// or a box can be found without revisiting the pixels.
struct Histogram {
    std::vector<std::uint32_t> count = std::vector<std::uint32_t>(kCells);
    std::vector<std::uint64_t> sum = std::vector<std::uint64_t>(kCells * 3);  // red, green, blue
};

// A box of cells: inclusive 5-bit ranges of red, green and blue.
struct Box {
    int lo[3];
    int hi[3];
    std::uint64_t pixels = 0;
};

int CellAt(int r, int g, int b) { return (r << 10) | (g << 5) | b; }

// Recounts the box's pixels and tightens its ranges to the occupied cells. A box with no pixels
// keeps its old ranges with a count of zero, which gives it a score of zero in MedianCut.
void Shrink(Box& box, const Histogram& hist)
{
    int lo[3] = {31, 31, 31}, hi[3] = {0, 0, 0};
    box.pixels = 0;
    for (int r = box.lo[0]; r <= box.hi[0]; ++r)
        for (int g = box.lo[1]; g <= box.hi[1]; ++g)
            for (int b = box.lo[2]; b <= box.hi[2]; ++b) {
                const std::uint32_t n = hist.count[static_cast<size_t>(CellAt(r, g, b))];
                if (n == 0)
                    continue;
                box.pixels += n;
                const int c[3] = {r, g, b};
                for (int k = 0; k < 3; ++k) {
                    lo[k] = std::min(lo[k], c[k]);
                    hi[k] = std::max(hi[k], c[k]);
                }
            }
    if (box.pixels == 0)
        return;
    std::copy(lo, lo + 3, box.lo);
    std::copy(hi, hi + 3, box.hi);
}

// Ties keep the lower axis, in the order red, green, blue.
int LongestSide(const Box& box)
{
    int axis = 0;
    for (int k = 1; k < 3; ++k)
        if (box.hi[k] - box.lo[k] > box.hi[axis] - box.lo[axis])
            axis = k;
    return axis;
}

// Splits at the weighted median of the longest side; false when the box is one cell.
bool Split(Box& box, Box& other, const Histogram& hist)
{
    const int axis = LongestSide(box);
    if (box.hi[axis] == box.lo[axis])
        return false;
    // The pixel count for each value along the chosen axis, across the whole box.
    std::vector<std::uint64_t> slice(32, 0);
    for (int r = box.lo[0]; r <= box.hi[0]; ++r)
        for (int g = box.lo[1]; g <= box.hi[1]; ++g)
            for (int b = box.lo[2]; b <= box.hi[2]; ++b) {
                const int c[3] = {r, g, b};
                slice[static_cast<size_t>(c[axis])] += hist.count[static_cast<size_t>(CellAt(r, g, b))];
            }
    std::uint64_t running = 0;
    int cut = box.lo[axis];
    // The cut is the first value at which the running count reaches half the box's pixels, and
    // never hi. Both halves therefore keep an occupied edge cell of the shrunk box. With slices 5,
    // 1, 4 over values 0..2 (10 pixels), the running count is 5 after value 0, 5 * 2 >= 10, so the
    // halves are 0..0 and 1..2.
    for (int v = box.lo[axis]; v < box.hi[axis]; ++v) {
        running += slice[static_cast<size_t>(v)];
        cut = v;
        if (running * 2 >= box.pixels)
            break;
    }
    other = box;
    box.hi[axis] = cut;
    other.lo[axis] = cut + 1;
    Shrink(box, hist);
    Shrink(other, hist);
    return true;
}

std::vector<Box> MedianCut(const Histogram& hist)
{
    // The first box spans the whole cube and is then shrunk to the occupied cells.
    std::vector<Box> boxes(1, Box{{0, 0, 0}, {31, 31, 31}});
    Shrink(boxes[0], hist);
    while (boxes.size() < 256) {
        // The box with the most pixels times its longest side; ties to the first.
        int best = -1;
        std::uint64_t bestScore = 0;
        for (size_t i = 0; i < boxes.size(); ++i) {
            const Box& b = boxes[i];
            const std::uint64_t side = static_cast<std::uint64_t>(b.hi[LongestSide(b)] - b.lo[LongestSide(b)]);
            // Only a positive score competes. Boxes that are one cell wide on their longest side,
            // or hold no pixels, score zero; when every box does, best stays -1 and cutting ends
            // below 256 boxes.
            if (b.pixels * side > bestScore) {
                bestScore = b.pixels * side;
                best = static_cast<int>(i);
            }
        }
        if (best < 0)
            break;
        Box other;
        if (!Split(boxes[static_cast<size_t>(best)], other, hist))
            break;
        // The lower half stays at the split box's index and the upper half is appended, so the
        // palette order follows the order of the splits.
        boxes.push_back(other);
    }
    return boxes;
}

void MeanOf(const Histogram& hist, const Box& box, RGBQUAD* colour)
{
    std::uint64_t s[3] = {};
    for (int r = box.lo[0]; r <= box.hi[0]; ++r)
        for (int g = box.lo[1]; g <= box.hi[1]; ++g)
            for (int b = box.lo[2]; b <= box.hi[2]; ++b)
                for (int k = 0; k < 3; ++k)
                    s[k] += hist.sum[static_cast<size_t>(CellAt(r, g, b)) * 3 + k];
    // Each division rounds to the nearest value, and n is held at 1 so an empty box gives black.
    // The sums are stored red first while RGBQUAD takes blue first, hence s[2] leads.
    const std::uint64_t n = std::max<std::uint64_t>(box.pixels, 1);
    *colour = RGBQUAD{static_cast<BYTE>((s[2] + n / 2) / n), static_cast<BYTE>((s[1] + n / 2) / n),
                      static_cast<BYTE>((s[0] + n / 2) / n), 0};
}

// Green differences weigh four times and red differences twice as much as blue; on a tie the lower
// index is kept.
int Nearest(const IndexedImage& image, int r, int g, int b)
{
    int best = 0, bestDistance = 1 << 30;
    for (int i = 0; i < image.colours; ++i) {
        const RGBQUAD& p = image.palette[i];
        const int dr = p.rgbRed - r, dg = p.rgbGreen - g, db = p.rgbBlue - b;
        const int d = 2 * dr * dr + 4 * dg * dg + db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

// Pixels are mapped through their cell, not one by one: every pixel in the same 15-bit cell gets
// the entry chosen for that cell's truncated mean colour.
void MedianCutPalette(const DibSurface& source, IndexedImage* out)
{
    Histogram hist;
    for (int y = 0; y < source.height; ++y) {
        const BYTE* p = source.Row(y);
        for (int x = 0; x < source.width; ++x, p += 3) {
            const size_t cell = static_cast<size_t>(CellOf(p));
            ++hist.count[cell];
            hist.sum[cell * 3] += p[2];
            hist.sum[cell * 3 + 1] += p[1];
            hist.sum[cell * 3 + 2] += p[0];
        }
    }
    const std::vector<Box> boxes = MedianCut(hist);
    out->colours = static_cast<int>(boxes.size());
    for (size_t i = 0; i < boxes.size(); ++i)
        MeanOf(hist, boxes[i], &out->palette[i]);
    // Each occupied cell maps to the entry nearest its mean colour.
    std::vector<BYTE> map(kCells, 0);
    for (size_t cell = 0; cell < static_cast<size_t>(kCells); ++cell) {
        const std::uint64_t n = hist.count[cell];
        if (n == 0)
            continue;
        const int r = static_cast<int>(hist.sum[cell * 3] / n), g = static_cast<int>(hist.sum[cell * 3 + 1] / n),
                  b = static_cast<int>(hist.sum[cell * 3 + 2] / n);
        map[cell] = static_cast<BYTE>(Nearest(*out, r, g, b));
    }
    for (int y = 0; y < source.height; ++y) {
        const BYTE* p = source.Row(y);
        BYTE* index = &out->pixels[static_cast<size_t>(y) * source.width];
        for (int x = 0; x < source.width; ++x, p += 3)
            index[x] = map[static_cast<size_t>(CellOf(p))];
    }
}

}  // namespace

// Any bad_alloc from the pixel buffer, the histogram or the cut becomes kVicErrNoMemory. out may
// then be partly filled.
int ReduceTo256Colours(const DibSurface& source, IndexedImage* out)
{
    if (!source.IsValid() || !out)
        return kVicErrBadArgument;
    try {
        out->width = source.width;
        out->height = source.height;
        out->pixels.assign(static_cast<size_t>(source.width) * source.height, 0);
        std::fill(std::begin(out->palette), std::end(out->palette), RGBQUAD{});
        if (!ExactPalette(source, out)) {
            // The exact attempt may already have written up to 256 entries, so the palette is
            // cleared again before the cut fills it.
            std::fill(std::begin(out->palette), std::end(out->palette), RGBQUAD{});
            MedianCutPalette(source, out);
        }
    } catch (const std::bad_alloc&) {
        return kVicErrNoMemory;
    }
    return kVicOk;
}
