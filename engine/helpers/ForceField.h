// Force fields: the intensity map of an image, one byte 0..255 per pixel,
// row-major with row 0 at the top (value (x, y) at [y * width + x]), no
// header: every operation takes the size beside the pointer. Buffers come
// from one pool of 16 and go back to it; a caller never frees one itself.
#pragma once

#include <cstdint>
#include <mutex>

#include "platform/sys/WinTypes.h"

class CDADC;
class CHsvColor;

class CForceFieldPool {
public:
    static constexpr int kSlots = 16;

    CForceFieldPool() = default;
    ~CForceFieldPool();
    CForceFieldPool(const CForceFieldPool&) = delete;
    CForceFieldPool& operator=(const CForceFieldPool&) = delete;

    // A buffer of width x height bytes, contents undefined, marked in use;
    // null after a level-1 message when none can be had. A free buffer of the
    // same byte size is reused, else an empty slot filled, else the free
    // buffer handed out longest ago replaced.
    BYTE* GetForceFieldRam(const SIZE* size);
    // Marks the buffer free and sets *field to null.
    void ReleaseForceFieldRam(BYTE** field);
    // How many buffers are handed out and not yet given back.
    int CountInUse() const;

    // The time source, seconds; tests replace it to order hand-outs.
    using Clock = std::int64_t (*)();
    void SetClock(Clock clock) { m_Clock = clock; }

private:
    struct Slot {
        BYTE* pBuffer = nullptr;
        size_t iBytes = 0;
        bool bInUse = false;
        std::int64_t iStamp = 0;
    };
    int FindSlotFor(size_t bytes);
    std::int64_t Now() const;

    mutable std::mutex m_Mutex;
    Clock m_Clock = nullptr;
    Slot m_Slots[kSlots];
};

// The pool of the running program.
CForceFieldPool& GetForceFieldPool();

// ---- Making force fields (each a pool buffer the caller releases, or null)

// The canvas's intensity under the HSV block: the plain (B + G + R) / 3 for
// a default block, else CHsvColor::MatchValue; then smoothed (level >= 2),
// turned into an edge map (level -1) or stretched onto 0..255. A uniform
// image gives all 0. Null on a stop.
BYTE* CreateForceField(const CDADC* canvas, const CHsvColor* hsv);
BYTE* CreateBlankForceField(const SIZE* size);
// Nearest samples of field at a smaller (or equal) size, at least 20 x 20.
BYTE* CreateResizedForceField(const BYTE* field, const SIZE* oldSize, const SIZE* newSize);

// ---- Single values; indices are not checked

inline BYTE GetForceFieldAt(const BYTE* field, int x, int y, const SIZE* size)
{
    return field[static_cast<size_t>(y) * size->cx + x];
}
inline void SetForceFieldAt(BYTE* field, int x, int y, const SIZE* size, BYTE value)
{
    field[static_cast<size_t>(y) * size->cx + x] = value;
}
inline bool IsForceFieldInRange(const BYTE* field, int x, int y, const SIZE* size, int low, int high)
{
    const int v = GetForceFieldAt(field, x, y, size);
    return low <= v && v <= high;
}

// ---- Filters that replace *field with a new pool buffer (the old one goes
// back); when no buffer can be had *field is left as it was. On a stop the
// smoothing and the edge map give both back and set *field to null, the
// suppression keeps *field as it was.

// Mean over the square of radius level - 1 (sparsely sampled on images over
// 2,250,000 pixels), stretched onto 0..255. Levels 1 and below do nothing.
void SmoothForceField(BYTE** field, const SIZE* size, int level);
// The edge map: the mean absolute difference to the up to 8 neighbours (255
// minus it when inverted), stretched and brightened by the gamma table.
void DiffForceField(BYTE** field, const SIZE* size, bool invert = false);
// Keeps a value only where the sum over the (2r + 1)^2 square around it
// exceeds threshold, else 0.
void SuppressSparseForceField(BYTE** field, const SIZE* size, unsigned threshold, int radius);

// ---- Filters into a buffer the caller provides

// Convolution with a mask of signed bytes (columns x rows, both odd, at most
// 34 elements, listed column by column), edges clamped, mapped onto 0..255
// and stretched. Bad mask sizes raise bAbort and write nothing.
void ApplyFFFilter(BYTE* out, const BYTE* in, const SIZE* size, const signed char* mask, SIZE maskSize);
// Horizontal edges at distance d: value(x - d) - value(x + d) (0 outside),
// mapped onto 0..255; nothing written when all differences are equal.
void ApplyWideEdgeFilter(BYTE* out, const BYTE* in, const SIZE* size, int distance);
// In place: (v - low) * 255 / (high - low), kept within 0..255; nothing for
// high <= low.
void StretchForceField(BYTE* field, const SIZE* size, int low, int high);
void GammaCorrectForceField(BYTE* field, const SIZE* size);
// The brightening table (about 255 * (v / 255)^(1 / 2.2)).
BYTE GammaCorrect(BYTE v);

// ---- Measuring

void MakeForceFieldHistogram(unsigned histogram[256], const BYTE* field, const SIZE* size);
// The level at which the counts from 255 down first reach percent of all.
int GetTopPercentLevel(unsigned percent, const unsigned histogram[256]);
// The middle of the first and last levels holding over 5 % of the pixels;
// false when fewer than two do.
bool GetHistogramMidLevel(int* level, const unsigned histogram[256]);
int GetAutoMidToneLevel(unsigned percent, const BYTE* field, const SIZE* size);

// Paints the input's force field as greys into the output (same size).
bool ApplyHsvFilter(CDADC* output, const CDADC* input, const CHsvColor* hsv);
