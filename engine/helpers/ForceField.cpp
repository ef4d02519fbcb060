/*
 * Builds and transforms 8-bit force fields, one byte per pixel, row-major, size->cx by size->cy.
 * Buffers come from one process-wide pool of reusable slots matched by byte size. Fields are made
 * from a canvas's brightness or an HSV match, then smoothed, edge-diffed or stretched to 0..255.
 * Replacing filters build into a second pool buffer and swap it in; buffer filters write into
 * caller memory. Passes split rows into bands with RunInBands, each band merging its value range
 * into a shared CValueRange, and most passes stop early when bAbort is raised.
 */
#include "engine/helpers/ForceField.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <new>
#include <vector>

#include "imaging/Bands.h"
#include "imaging/DADC.h"
#include "imaging/HsvColor.h"
#include "imaging/Logger.h"
#include "imaging/Progress.h"

namespace {

// The lookup used by GammaCorrect and GammaCorrectForceField, applied to DiffForceField's
// stretched result.
constexpr BYTE kGammaTable[256] = {
      0,  20,  28,  33,  38,  42,  46,  49,  52,  55,  58,  61,  63,  66,  68,  70,
     72,  74,  76,  78,  80,  82,  83,  85,  87,  88,  90,  92,  93,  95,  96,  98,
     99, 100, 102, 103, 104, 106, 107, 108, 110, 111, 112, 113, 114, 116, 117, 118,
    119, 120, 121, 122, 124, 125, 126, 127, 128, 129, 130, 131, 132, 133, 134, 135,
    136, 137, 138, 139, 140, 141, 141, 142, 143, 144, 145, 146, 147, 148, 149, 150,
    150, 151, 152, 153, 154, 155, 155, 156, 157, 158, 159, 159, 160, 161, 162, 163,
    163, 164, 165, 166, 166, 167, 168, 169, 169, 170, 171, 172, 172, 173, 174, 175,
    175, 176, 177, 177, 178, 179, 180, 180, 181, 182, 182, 183, 184, 184, 185, 186,
    186, 187, 188, 188, 189, 190, 190, 191, 192, 192, 193, 193, 194, 195, 195, 196,
    197, 197, 198, 198, 199, 200, 200, 201, 201, 202, 203, 203, 204, 204, 205, 206,
    206, 207, 207, 208, 209, 209, 210, 210, 211, 211, 212, 213, 213, 214, 214, 215,
    215, 216, 217, 217, 218, 218, 219, 219, 220, 220, 221, 221, 222, 223, 223, 224,
    224, 225, 225, 226, 226, 227, 227, 228, 228, 229, 229, 230, 230, 231, 231, 232,
    232, 233, 233, 234, 234, 235, 235, 236, 236, 237, 237, 238, 238, 239, 239, 240,
    240, 241, 241, 242, 242, 243, 243, 244, 244, 245, 245, 246, 246, 247, 247, 248,
    248, 249, 249, 250, 250, 250, 251, 251, 252, 252, 253, 253, 254, 254, 255, 255,
};

// Images above this many pixels are smoothed on a sparse grid.
constexpr long long kSparseSmoothPixels = 2250000;

// Widened before multiplying so that large sizes do not overflow int.
size_t PixelCount(const SIZE* size) { return static_cast<size_t>(size->cx) * static_cast<size_t>(size->cy); }

bool IsGoodSize(const SIZE* size) { return size && size->cx > 0 && size->cy > 0; }

bool Aborted() { return bAbort.load() != 0; }

// The smallest and largest values of a pass whose bands run on several
// threads: each band merges its own range once it is done.
class CValueRange {
public:
    // Starts inverted (smallest 255, largest 0) so that the first merge sets both ends.
    // ApplyWideEdgeFilter passes 255 and -255 for its signed differences.
    explicit CValueRange(int smallest = 255, int largest = 0) : m_iSmallest(smallest), m_iLargest(largest) {}
    void Merge(int smallest, int largest)
    {
        // Bands call Merge concurrently, and the lock serialises them. Smallest and Largest are
        // read without it, which in this file happens only after RunInBands has returned.
        const std::lock_guard lock(m_Mutex);
        m_iSmallest = std::min(m_iSmallest, smallest);
        m_iLargest = std::max(m_iLargest, largest);
    }
    int Smallest() const { return m_iSmallest; }
    int Largest() const { return m_iLargest; }

private:
    std::mutex m_Mutex;
    int m_iSmallest;
    int m_iLargest;
};

// Stretches min..max onto 0..255; a field of one value becomes all 0 (the
// stretch "from 0 to 1" would multiply it by 255 and wrap).
void StretchOrClear(BYTE* field, const SIZE* size, int low, int high)
{
    // A uniform field needs this clear: StretchForceField returns untouched when the span is zero,
    // so a field of all 40 would otherwise stay 40.
    if (low == high)
        std::memset(field, 0, PixelCount(size));
    else
        StretchForceField(field, size, low, high);
}

// The buffer a filter builds the replacement of *field in; null when there
// is no field, or (after the failure text, as a message box or a level-1
// log entry) no buffer.
BYTE* TakeReplacementBuffer(BYTE** field, const SIZE* size, const char* failure, bool failureAsBox)
{
    // With no input field or a bad size this returns null without a message; only a failed pool
    // request is reported, as a box or a log entry chosen by failureAsBox.
    if (!field || !*field || !IsGoodSize(size))
        return nullptr;
    BYTE* out = GetForceFieldPool().GetForceFieldRam(size);
    if (!out) {
        if (failureAsBox)
            MsgBox("%s", failure);
        else
            gLogger.Log(1, "%s", failure);
    }
    return out;
}

// The old buffer goes back and *field takes the new one; on a stop both go
// back and *field becomes null.
void ReplaceField(BYTE** field, BYTE* replacement)
{
    CForceFieldPool& pool = GetForceFieldPool();
    // The old buffer is released first, which nulls *field. A stop then also returns the
    // replacement, so the caller is left with a null field.
    pool.ReleaseForceFieldRam(field);
    if (Aborted()) {
        pool.ReleaseForceFieldRam(&replacement);
        return;
    }
    *field = replacement;
}

// The sum of values[first], values[first + step], ... up to values[last] is
// prefix[last] - prefix[first - step], prefix running in steps of `step`.
void MakeStepPrefix(const std::vector<unsigned>& values, int step, std::vector<unsigned long long>& prefix)
{
    // With step 2 and values {1,2,3,4,5}, prefix is {1,2,4,6,9}, so values[2] + values[4] =
    // prefix[4] - prefix[0] = 8.
    const size_t n = values.size();
    prefix.resize(n);
    for (size_t i = 0; i < n; ++i)
        prefix[i] = values[i] + (i >= static_cast<size_t>(step) ? prefix[i - static_cast<size_t>(step)] : 0);
}

// The sampled offsets -r, -r + step, ... <= r around centre that fall in
// 0..length-1: the first and last such position; false when there is none.
bool SampledSpan(int centre, int r, int step, int length, int* first, int* last)
{
    // With centre 1, r 4 and step 3, start is -3 and lo is raised by whole steps to 0. With length
    // 10, end is 5 and last is -3 + 8/3*3 = 3, so the samples are 0 and 3.
    const int start = centre - r;
    int lo = start;
    if (lo < 0)
        lo = start + (-start + step - 1) / step * step;
    const int end = std::min(centre + r, length - 1);
    if (lo > end)
        return false;
    *first = lo;
    *last = start + (end - start) / step * step;
    return true;
}

}  // namespace

// ---------------------------------------------------------------- pool

CForceFieldPool::~CForceFieldPool()
{
    // Every buffer is deleted, whether it is in use or not.
    for (Slot& slot : m_Slots) {
        delete[] slot.pBuffer;
        slot = Slot{};
    }
}

std::int64_t CForceFieldPool::Now() const
{
    // A set m_Clock supplies the stamps; otherwise they are whole seconds from std::time.
    return m_Clock ? m_Clock() : static_cast<std::int64_t>(std::time(nullptr));
}

// Prefers, in order, a free slot already holding exactly this many bytes (no allocation), then an
// empty slot, then the free buffer with the oldest stamp, which is deleted and allocated again.
// Returns -1 when every slot is in use or allocation fails. Called from GetForceFieldRam with
// m_Mutex held.
int CForceFieldPool::FindSlotFor(size_t bytes)
{
    for (int i = 0; i < kSlots; ++i)
        if (!m_Slots[i].bInUse && m_Slots[i].pBuffer && m_Slots[i].iBytes == bytes)
            return i;
    int slot = -1;
    for (int i = 0; i < kSlots && slot < 0; ++i)
        if (!m_Slots[i].pBuffer)
            slot = i;
    if (slot < 0) {
        for (int i = 0; i < kSlots; ++i) {
            const Slot& s = m_Slots[i];
            // Only a strictly older stamp replaces the choice, so ties keep the lower index.
            // Stamps in seconds tie for buffers handed out in the same second.
            if (!s.bInUse && s.pBuffer && (slot < 0 || s.iStamp < m_Slots[slot].iStamp))
                slot = i;
        }
        if (slot < 0) {
            gLogger.Log(1, "**ERROR** could not find old slot in force field pool\n");
            return -1;
        }
        delete[] m_Slots[slot].pBuffer;
        m_Slots[slot] = Slot{};
    }
    // With nothrow, a failed allocation leaves the slot empty and returns -1, which the caller
    // logs.
    m_Slots[slot].pBuffer = new (std::nothrow) BYTE[bytes];
    if (!m_Slots[slot].pBuffer)
        return -1;
    m_Slots[slot].iBytes = bytes;
    return slot;
}

BYTE* CForceFieldPool::GetForceFieldRam(const SIZE* size)
{
    if (!IsGoodSize(size)) {
        gLogger.Log(1, "GFFR: bad force field size %d %d", size ? size->cx : 0, size ? size->cy : 0);
        return nullptr;
    }
    std::lock_guard lock(m_Mutex);
    const int slot = FindSlotFor(PixelCount(size));
    if (slot < 0) {
        gLogger.Log(1, "**ERROR** Out of memory in the force field pool\n");
        return nullptr;
    }
    // Restamped at every handout, so a buffer's age counts from its latest use.
    m_Slots[slot].bInUse = true;
    m_Slots[slot].iStamp = Now();
    return m_Slots[slot].pBuffer;
}

void CForceFieldPool::ReleaseForceFieldRam(BYTE** field)
{
    if (!field || !*field) {
        gLogger.Log(1, "ReleaseForceFieldRam (NULL)");
        return;
    }
    std::lock_guard lock(m_Mutex);
    // Only an in-use slot holding this pointer is released. A second release finds none, is logged
    // and leaves *field unchanged.
    for (Slot& slot : m_Slots) {
        if (slot.pBuffer == *field && slot.bInUse) {
            slot.bInUse = false;
            *field = nullptr;
            return;
        }
    }
    gLogger.Log(1, "Could not find force field %p to release from pool", static_cast<void*>(*field));
}

int CForceFieldPool::CountInUse() const
{
    std::lock_guard lock(m_Mutex);
    int count = 0;
    for (const Slot& slot : m_Slots)
        count += slot.bInUse ? 1 : 0;
    return count;
}

CForceFieldPool& GetForceFieldPool()
{
    // A function-local static: one pool for the process, made on first use with thread-safe
    // initialisation.
    static CForceFieldPool pool;
    return pool;
}

// ---------------------------------------------------------------- making

BYTE* CreateBlankForceField(const SIZE* size)
{
    BYTE* field = GetForceFieldPool().GetForceFieldRam(size);
    if (!field) {
        gLogger.Log(1, "CreateBlankForceField:pFF==NULL\n");
        return nullptr;
    }
    std::memset(field, 0, PixelCount(size));
    return field;
}

BYTE* CreateForceField(const CDADC* canvas, const CHsvColor* hsv)
{
    if (!canvas) {
        gLogger.Log(1, "CreateForceField:pDC == NULL");
        return nullptr;
    }
    const SIZE size = canvas->GetSize();
    BYTE* field = CreateBlankForceField(&size);
    if (!field) {
        gLogger.Log(1, "CreateForceField: CreateBlankForceField, pOrig==NULL\n");
        return nullptr;
    }
    CHsvColor block = hsv ? *hsv : CHsvColor();
    block.UpdateRgb();
    // A default block takes the plain path, the mean of the three bytes; any other block takes
    // block.MatchValue for each pixel.
    const bool plain = block.IsDefault();
    CValueRange range;
    RunInBands(size.cy, [&](int first, int end) {
        int smallest = 255, largest = 0;
        for (int y = first; y < end && !Aborted(); ++y) {
            const BYTE* p = canvas->Row(y);
            BYTE* out = field + static_cast<size_t>(y) * size.cx;
            for (int x = 0; x < size.cx; ++x, p += 3) {
                // Canvas rows hold blue, green, red, so the colour is rebuilt as RGB(p[2], p[1],
                // p[0]).
                const int v = plain ? (p[0] + p[1] + p[2]) / 3 : block.MatchValue(RGB(p[2], p[1], p[0]));
                out[x] = static_cast<BYTE>(v);
                smallest = std::min(smallest, v);
                largest = std::max(largest, v);
            }
        }
        range.Merge(smallest, largest);
    });
    // A stop leaves a partly filled field, which goes back to the pool.
    if (Aborted()) {
        GetForceFieldPool().ReleaseForceFieldRam(&field);
        return nullptr;
    }
    const int smallest = range.Smallest(), largest = range.Largest();
    // A uniform image is cleared to 0 and skips the smoothing, diffing or stretching that the HSV
    // settings choose.
    if (smallest == largest) {
        gLogger.Log(2, "CreateForceField:pDC, Uniform image\n");
        std::memset(field, 0, PixelCount(&size));
        return field;
    }
    // An m_iSmooth of 2 or more smooths with radius m_iSmooth - 1, and -1 builds the
    // neighbour-difference edge field. Anything else stretches the measured range to 0..255. The
    // replacing filters may swap field for a new buffer, or null it on a stop.
    if (block.m_iSmooth >= 2)
        SmoothForceField(&field, &size, block.m_iSmooth);
    else if (block.m_iSmooth == -1)
        DiffForceField(&field, &size, block.m_bInvert != 0);
    else
        StretchForceField(field, &size, smallest, largest);
    // A stopped replacing filter has already nulled field, so only a buffer that is still held is
    // released here.
    if (Aborted() && field)
        GetForceFieldPool().ReleaseForceFieldRam(&field);
    return field;
}

BYTE* CreateResizedForceField(const BYTE* field, const SIZE* oldSize, const SIZE* newSize)
{
    if (!IsGoodSize(oldSize) || !IsGoodSize(newSize) || !field) {
        gLogger.Log(1, "CRSFF: IsBadReadPtr\n");
        return nullptr;
    }
    // Only shrinking is allowed, and the result must be at least 20 pixels each way.
    if (newSize->cx > oldSize->cx) {
        gLogger.Log(1, "CRSFF: new x(%d) > original x(%d)\n", newSize->cx, oldSize->cx);
        return nullptr;
    }
    if (newSize->cy > oldSize->cy) {
        gLogger.Log(1, "CRSFF: new y(%d) > original y(%d)\n", newSize->cy, oldSize->cy);
        return nullptr;
    }
    if (newSize->cx < 20 || newSize->cy < 20) {
        gLogger.Log(1, "CRSFF: New map too small, %d by %d\n", newSize->cx, newSize->cy);
        return nullptr;
    }
    BYTE* resized = GetForceFieldPool().GetForceFieldRam(newSize);
    if (!resized)
        return nullptr;
    RunInBands(newSize->cy, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            // Nearest sample: new row y reads old row y * old / new, truncated, so halving 100
            // rows to 50 reads old rows 0, 2, 4 and so on. The 64-bit product keeps large sizes
            // from overflowing.
            const int oy = static_cast<int>(static_cast<long long>(y) * oldSize->cy / newSize->cy);
            const BYTE* in = field + static_cast<size_t>(oy) * oldSize->cx;
            BYTE* out = resized + static_cast<size_t>(y) * newSize->cx;
            for (int x = 0; x < newSize->cx; ++x)
                out[x] = in[static_cast<long long>(x) * oldSize->cx / newSize->cx];
        }
    });
    return resized;
}

// ---------------------------------------------------------------- replacing filters

void SmoothForceField(BYTE** field, const SIZE* size, int level)
{
    // Level L averages a square 2L - 1 pixels wide (radius L - 1); level 1 or less leaves the
    // field as it is.
    if (level <= 1)
        return;
    const int r = level - 1;
    BYTE* out = TakeReplacementBuffer(field, size, "SFF:Could not created smoothed force field", true);
    if (!out)
        return;
    const int width = size->cx;
    const int height = size->cy;
    int step = 1;
    // Above kSparseSmoothPixels only every step-th row and column of the square is sampled. Level
    // 10 on a 2000 x 1500 image (3,000,000 pixels) uses step 3.
    if (static_cast<long long>(width) * height > kSparseSmoothPixels)
        step = level > 20 ? 5 : level > 6 ? 3 : level > 3 ? 2 : 1;

    // Separable: the sampled rows are summed per column, then the sampled
    // columns of those sums; the integer mean is the same as summing the
    // square directly.
    const BYTE* in = *field;
    CValueRange range;
    RunInBands(height, [&](int bandFirst, int bandEnd) {
        std::vector<unsigned> columnSums(static_cast<size_t>(width));
        std::vector<unsigned long long> prefix;
        int smallest = 255, largest = 0;
        for (int y = bandFirst; y < bandEnd && !Aborted(); ++y) {
            std::fill(columnSums.begin(), columnSums.end(), 0u);
            int firstRow = 0, lastRow = -1;
            // The samples sit at y - r + k * step, so each output pixel's grid is centred on that
            // pixel, not fixed to the image.
            const bool anyRow = SampledSpan(y, r, step, height, &firstRow, &lastRow);
            const int rows = anyRow ? (lastRow - firstRow) / step + 1 : 0;
            for (int yy = firstRow; anyRow && yy <= lastRow; yy += step) {
                const BYTE* row = in + static_cast<size_t>(yy) * width;
                for (int x = 0; x < width; ++x)
                    columnSums[static_cast<size_t>(x)] += row[x];
            }
            // The prefix runs in the same step, so one subtraction gives the sum of the sampled
            // columns.
            MakeStepPrefix(columnSums, step, prefix);
            BYTE* outRow = out + static_cast<size_t>(y) * width;
            for (int x = 0; x < width; ++x) {
                int first = 0, last = -1;
                unsigned long long sum = 0;
                int count = 0;
                if (SampledSpan(x, r, step, width, &first, &last)) {
                    // Sums the column totals at first, first + step, ... last. The count is the
                    // sampled columns times the sampled rows, so pixels near the border divide by
                    // the samples they actually have.
                    sum = prefix[static_cast<size_t>(last)] -
                          (first >= step ? prefix[static_cast<size_t>(first - step)] : 0);
                    count = ((last - first) / step + 1) * rows;
                }
                // Any span holds at least one sample, so max only guards the case with no samples.
                const int mean = static_cast<int>(sum / static_cast<unsigned long long>(std::max(count, 1)));
                outRow[x] = static_cast<BYTE>(mean);
                smallest = std::min(smallest, mean);
                largest = std::max(largest, mean);
            }
        }
        range.Merge(smallest, largest);
    });
    // The means are stretched between their own smallest and largest. ReplaceField then hands over
    // the result, or drops both buffers on a stop.
    if (!Aborted())
        StretchOrClear(out, size, range.Smallest(), range.Largest());
    ReplaceField(field, out);
}

void DiffForceField(BYTE** field, const SIZE* size, bool invert)
{
    BYTE* out = TakeReplacementBuffer(field, size, "SFF:Could not created diffed force field", false);
    if (!out)
        return;
    const int width = size->cx;
    const int height = size->cy;
    const BYTE* in = *field;
    CValueRange range;
    RunInBands(height, [&](int first, int end) {
        int smallest = 255, largest = 0;
        for (int y = first; y < end && !Aborted(); ++y) {
            for (int x = 0; x < width; ++x) {
                // Each pixel becomes the mean absolute difference from its in-bounds neighbours: 8
                // inside, 5 on an edge, 3 at a corner.
                const int centre = in[static_cast<size_t>(y) * width + x];
                int sum = 0, count = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    const int yy = y + dy;
                    if (yy < 0 || yy >= height)
                        continue;
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int xx = x + dx;
                        if ((dx == 0 && dy == 0) || xx < 0 || xx >= width)
                            continue;
                        sum += std::abs(in[static_cast<size_t>(yy) * width + xx] - centre);
                        ++count;
                    }
                }
                // A 1 x 1 field has no neighbours: no edge.
                const int f = count ? sum / count : 0;
                // Inverting makes flat areas bright and edges dark.
                const int v = invert ? 255 - f : f;
                out[static_cast<size_t>(y) * width + x] = static_cast<BYTE>(v);
                smallest = std::min(smallest, v);
                largest = std::max(largest, v);
            }
        }
        range.Merge(smallest, largest);
    });
    if (!Aborted()) {
        StretchOrClear(out, size, range.Smallest(), range.Largest());
        // The gamma lookup follows the stretch, so it acts on the full 0..255 range.
        GammaCorrectForceField(out, size);
    }
    ReplaceField(field, out);
}

void SuppressSparseForceField(BYTE** field, const SIZE* size, unsigned threshold, int radius)
{
    BYTE* out = TakeReplacementBuffer(field, size, "SFF:Could not created diffed force field", false);
    if (!out)
        return;
    const int width = size->cx;
    const int height = size->cy;
    // A negative radius counts as 0, a window of the pixel alone.
    const int r = std::max(radius, 0);
    const BYTE* in = *field;
    RunInBands(height, [&](int bandFirst, int bandEnd) {
        std::vector<unsigned> columnSums(static_cast<size_t>(width));
        std::vector<unsigned long long> prefix;
        for (int y = bandFirst; y < bandEnd && !Aborted(); ++y) {
            std::fill(columnSums.begin(), columnSums.end(), 0u);
            // Window rows and columns are clamped to the image, so border pixels sum a smaller
            // window against the same threshold.
            for (int yy = std::max(0, y - r); yy <= std::min(height - 1, y + r); ++yy) {
                const BYTE* row = in + static_cast<size_t>(yy) * width;
                for (int x = 0; x < width; ++x)
                    columnSums[static_cast<size_t>(x)] += row[x];
            }
            MakeStepPrefix(columnSums, 1, prefix);
            for (int x = 0; x < width; ++x) {
                const int first = std::max(0, x - r);
                const int last = std::min(width - 1, x + r);
                const unsigned long long sum =
                    prefix[static_cast<size_t>(last)] - (first > 0 ? prefix[static_cast<size_t>(first - 1)] : 0);
                const size_t at = static_cast<size_t>(y) * width + x;
                // A pixel keeps its value only when its window sum exceeds threshold. With radius
                // 1 and threshold 1000, a full 3 x 3 window needs a mean above about 111.
                out[at] = sum > threshold ? in[at] : 0;
            }
        }
    });
    // A stop keeps the field as it was: its caller still reads it. The flag
    // is read once, so a stop raised now cannot leave the caller without one.
    CForceFieldPool& pool = GetForceFieldPool();
    if (Aborted()) {
        pool.ReleaseForceFieldRam(&out);
        return;
    }
    pool.ReleaseForceFieldRam(field);
    *field = out;
}

// ---------------------------------------------------------------- filters into a buffer

void ApplyFFFilter(BYTE* out, const BYTE* in, const SIZE* size, const signed char* mask, SIZE maskSize)
{
    const int columns = maskSize.cx;
    const int rows = maskSize.cy;
    // Odd sizes centre the mask on the pixel, with columns / 2 on either side.
    if (columns <= 0 || rows <= 0 || columns % 2 == 0 || rows % 2 == 0) {
        gLogger.Log(1, "ApplyFFFilter should have odd numbered mask sizes, not %d %d\n", columns, rows);
        bAbort = 1;
        return;
    }
    // At most 34 elements: 5 x 5 or 3 x 11 pass, while 7 x 5 = 35 is refused.
    if (columns * rows > 34) {
        gLogger.Log(1, "ApplyFFFilter mask sizes too big, not %d %d\n", columns, rows);
        bAbort = 1;
        return;
    }
    if (!out || !in || !mask || !IsGoodSize(size)) {
        gLogger.Log(1, "ApplyFFFilter, null input.\n");
        bAbort = 1;
        return;
    }
    // Over inputs of only 0 and 255 the response ranges from 255 times the
    // negative elements to 255 times the positive ones.
    int lowest = 0, highest = 0;
    // A 3 x 3 mask of eight -1 entries around a centre of 8 gives lowest -2040, highest 2040 and
    // range 4080.
    for (int k = 0; k < columns * rows; ++k) {
        (mask[k] < 0 ? lowest : highest) += 255 * mask[k];
    }
    const int range = highest - lowest;
    const int width = size->cx;
    const int height = size->cy;
    CValueRange values;
    RunInBands(height, [&](int first, int end) {
        int smallest = 255, largest = 0;
        for (int y = first; y < end && !Aborted(); ++y) {
            for (int x = 0; x < width; ++x) {
                int sum = 0;
                int k = 0;
                // k advances along dy inside each dx, so the mask is read column by column.
                // Clamped coordinates repeat the border pixels.
                for (int dx = -columns / 2; dx <= columns / 2; ++dx) {
                    const int xx = std::clamp(x + dx, 0, width - 1);
                    for (int dy = -rows / 2; dy <= rows / 2; ++dy, ++k) {
                        const int yy = std::clamp(y + dy, 0, height - 1);
                        sum += mask[k] * in[static_cast<size_t>(yy) * width + xx];
                    }
                }
                // An all-zero mask has no response at all.
                const int v = range > 0 ? (sum - lowest) * 255 / range : 0;
                out[static_cast<size_t>(y) * width + x] = static_cast<BYTE>(v);
                smallest = std::min(smallest, v);
                largest = std::max(largest, v);
            }
        }
        values.Merge(smallest, largest);
    });
    if (Aborted())
        return;
    // The responses are then stretched between their own smallest and largest.
    StretchForceField(out, size, values.Smallest(), values.Largest());
}

void ApplyWideEdgeFilter(BYTE* out, const BYTE* in, const SIZE* size, int distance)
{
    if (!out || !in || !IsGoodSize(size)) {
        gLogger.Log(1, "ApplyWideEdgeFilter, null input.\n");
        bAbort = 1;
        return;
    }
    const int width = size->cx;
    const int height = size->cy;
    // Positions outside the row read as 0, so columns near the borders differ against black.
    auto valueAt = [&](const BYTE* row, int x) { return x >= 0 && x < width ? row[x] : 0; };
    std::vector<short> differences(PixelCount(size));
    CValueRange range(255, -255);
    RunInBands(height, [&](int first, int end) {
        int smallest = 255, largest = -255;
        for (int y = first; y < end; ++y) {
            const BYTE* row = in + static_cast<size_t>(y) * width;
            for (int x = 0; x < width; ++x) {
                // The left sample minus the right sample, distance pixels away on each side, lies
                // in -255..255 and fits a short.
                const int d = valueAt(row, x - distance) - valueAt(row, x + distance);
                differences[static_cast<size_t>(y) * width + x] = static_cast<short>(d);
                smallest = std::min(smallest, d);
                largest = std::max(largest, d);
            }
        }
        range.Merge(smallest, largest);
    });
    const int smallest = range.Smallest(), largest = range.Largest();
    // A constant difference leaves out untouched.
    if (largest == smallest)
        return;
    RunInBands(height, [&](int first, int end) {
        const size_t from = static_cast<size_t>(first) * width, to = static_cast<size_t>(end) * width;
        // With smallest -100 and largest 100, a difference of 0 maps to 200 * 255 / 200... that
        // is, 100 * 255 / 200 = 127.
        for (size_t i = from; i < to; ++i)
            out[i] = static_cast<BYTE>((differences[i] - smallest) * 255 / (largest - smallest));
    });
}

void StretchForceField(BYTE* field, const SIZE* size, int low, int high)
{
    if (!field || !IsGoodSize(size) || high - low <= 0)
        return;
    const int span = high - low;
    // One division per level rather than per value.
    BYTE table[256];
    // With low 50 and high 150, value 100 maps to 127; values below 50 clamp to 0 and values above
    // 150 to 255.
    for (int v = 0; v < 256; ++v)
        table[v] = static_cast<BYTE>(std::clamp((v - low) * 255 / span, 0, 255));
    RunInBands(size->cy, [&](int first, int end) {
        for (int y = first; y < end && !Aborted(); ++y) {
            BYTE* row = field + static_cast<size_t>(y) * size->cx;
            for (int x = 0; x < size->cx; ++x)
                row[x] = table[row[x]];
        }
    });
}

BYTE GammaCorrect(BYTE v) { return kGammaTable[v]; }

void GammaCorrectForceField(BYTE* field, const SIZE* size)
{
    if (!field || !IsGoodSize(size))
        return;
    RunInBands(size->cy, [&](int first, int end) {
        const size_t to = static_cast<size_t>(end) * size->cx;
        for (size_t i = static_cast<size_t>(first) * size->cx; i < to; ++i)
            field[i] = kGammaTable[field[i]];
    });
}

// ---------------------------------------------------------------- measuring

void MakeForceFieldHistogram(unsigned histogram[256], const BYTE* field, const SIZE* size)
{
    std::fill_n(histogram, 256, 0u);
    if (!field || !IsGoodSize(size))
        return;
    const size_t n = PixelCount(size);
    for (size_t i = 0; i < n; ++i)
        ++histogram[field[i]];
}

int GetTopPercentLevel(unsigned percent, const unsigned histogram[256])
{
    // A percent of 0 gives 255 and 100 or more gives 0, without a scan.
    if (percent == 0)
        return 255;
    if (percent >= 100)
        return 0;
    unsigned long long total = 0;
    for (int level = 0; level < 256; ++level)
        total += histogram[level];
    const unsigned long long target = percent * total / 100;
    unsigned long long running = 0;
    // Counts down from 255 until at least percent of all pixels lie at or above the level. With
    // 1000 pixels and 10%, the target is 100.
    for (int level = 255; level >= 0; --level) {
        running += histogram[level];
        if (running >= target)
            return level;
    }
    return 1;
}

bool GetHistogramMidLevel(int* level, const unsigned histogram[256])
{
    unsigned long long total = 0;
    for (int i = 0; i < 256; ++i)
        total += histogram[i];
    // A level counts as full when it holds more than 5% of all pixels. With at least two full
    // levels, the result is the midpoint of the first and last: full levels 30, 31 and 200 give
    // 115.
    const unsigned long long full = total * 5 / 100;
    int first = -1, last = -1, fullLevels = 0;
    for (int i = 0; i < 256; ++i) {
        if (histogram[i] > full) {
            if (first < 0)
                first = i;
            last = i;
            ++fullLevels;
        }
    }
    if (fullLevels < 2)
        return false;
    *level = (first + last) / 2;
    return true;
}

int GetAutoMidToneLevel(unsigned percent, const BYTE* field, const SIZE* size)
{
    if (!field || !IsGoodSize(size)) {
        gLogger.Log(1, "WARNING: Passed a NULL pointer in GAMTL\n");
        // Bad input gives the middle level 128.
        return 128;
    }
    unsigned histogram[256];
    MakeForceFieldHistogram(histogram, field, size);
    int level = 0;
    // Without two full levels, the top-percent level is used.
    if (GetHistogramMidLevel(&level, histogram))
        return level;
    return GetTopPercentLevel(percent, histogram);
}

bool ApplyHsvFilter(CDADC* output, const CDADC* input, const CHsvColor* hsv)
{
    if (!output || !input) {
        gLogger.Log(1, "AHF: Bad DCs");
        return false;
    }
    if (output->Width() != input->Width()) {
        gLogger.Log(1, "AHF: in-out size x error");
        return false;
    }
    if (output->Height() != input->Height()) {
        gLogger.Log(1, "AHF: in-out size y error");
        return false;
    }
    // The field is made from input with the HSV settings and goes back to the pool once it has
    // been copied out.
    BYTE* field = CreateForceField(input, hsv);
    if (!field) {
        gLogger.Log(1, "ApplyHsvFilter:CFF failed\n");
        return false;
    }
    const int width = input->Width();
    RunInBands(input->Height(), [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            BYTE* p = output->Row(y);
            const BYTE* values = field + static_cast<size_t>(y) * width;
            // All three channels get the same byte, so output becomes a grey image of the field.
            for (int x = 0; x < width; ++x, p += 3)
                p[0] = p[1] = p[2] = values[x];
        }
    });
    GetForceFieldPool().ReleaseForceFieldRam(&field);
    return true;
}
