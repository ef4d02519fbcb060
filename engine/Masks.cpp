/*
 * Builds one-bit masks from force-field value ranges and copies one canvas into another through
 * them. SetMaskForRange paints the mask white, then paints black the blocks of in-range values,
 * band by band. TransparentBlit copies the source where the mask is black. Both write memory
 * directly when the mask surface is Mono8, and the blit also needs the context to be unclipped;
 * otherwise both go through the drawing layer. Create1bppDC and Delete1bppDC bracket a mask's
 * life, and MakeLevelTable supplies thresholds that split intensities into bands.
 */
#include "engine/Masks.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "engine/PixelBlocks.h"
#include "imaging/DADC.h"
#include "imaging/Logger.h"
#include "imaging/Progress.h"
#include "imaging/Utils.h"
#include "platform/gdi/DC.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// The mask's pixels of field column range x0 .. x1 - 1 on field row y: the
// blocks of values in the range black, straight in the mask's memory. The
// blocks are cut to the surface.
void MarkBandRow(const DibSurface& mask, const BYTE* values, int x0, int x1, int y, int scale, unsigned low,
                 unsigned high)
{
    // The right edge is cut to the mask width, so the last block on a row can be narrower than
    // scale.
    const int right = std::min(x1 * scale, mask.width);
    for (int j = 0; j < scale; ++j) {
        const int row = y * scale + j;
        // Later sub-rows lie further down, so once one falls below the surface the rest of this
        // field row is skipped.
        if (row >= mask.height)
            return;
        BYTE* out = mask.Row(row);
        for (int x = x0; x < x1; ++x) {
            const unsigned v = values[x];
            if (low <= v && v <= high) {
                const int left = x * scale;
                // Zero is black in the mono layout, one byte per pixel. Example: with scale 2 and
                // x 3, bytes 6 and 7 are cleared, or only byte 6 when right is 7.
                std::memset(out + left, 0, static_cast<size_t>(std::min(left + scale, right) - left));
            }
        }
    }
}

// Whether the context draws on all of its surface: no clip cuts anything
// away.
bool DrawsEverywhere(const CDC& dc)
{
    const ClipArea& clip = dc.GetClipArea();
    const RECT& bounds = clip.GetBounds();
    const DibSurface& surface = dc.GetSurface();
    // A region clip, or bounds inside the surface, sends the blit down the raster-op path, which
    // honours the clip.
    return !clip.IsRegion() && bounds.left <= 0 && bounds.top <= 0 && bounds.right >= surface.width &&
           bounds.bottom >= surface.height;
}

// What the three blits of TransparentBlit come to, straight in memory: the
// source's pixels where the mask is black; where it is white, or beyond it,
// the destination stays.
void CopyWhereBlack(CDADC& destination, const CDADC& source, const DibSurface& mask)
{
    const int width = std::min(destination.Width(), mask.width);
    const int height = std::min(destination.Height(), mask.height);
    for (int y = 0; y < height; ++y) {
        const BYTE* bits = mask.Row(y);
        const BYTE* in = source.Row(y);
        BYTE* out = destination.Row(y);
        // Walks the row in runs of zero (black) mask bytes and copies each run with one memcpy of
        // 3 bytes per pixel.
        for (int x = 0; x < width;) {
            if (bits[x]) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < width && !bits[x])
                ++x;
            std::memcpy(out + 3 * static_cast<size_t>(start), in + 3 * static_cast<size_t>(start),
                        3 * static_cast<size_t>(x - start));
        }
    }
}

}  // namespace

CDC* Create1bppDC(CBitmap** previous, const SIZE* size)
{
    const int width = size ? size->cx : 0;
    const int height = size ? size->cy : 0;
    auto dc = std::make_unique<CDC>();
    // On an early return the unique_ptrs free both the context and the bitmap.
    if (!dc->CreateCompatibleDC(nullptr)) {
        gLogger.Log(1, "CreateCompatibleDC in Create1bppDC failed\nSize is %d %d\n", width, height);
        return nullptr;
    }
    auto bitmap = std::make_unique<CBitmap>();
    if (!bitmap->CreateBitmap(width, height, 1, 1, nullptr)) {
        gLogger.Log(1, "Create1bppDC: Could not create monochrome\nbitmap of size %d %d\n", width, height);
        return nullptr;
    }
    // The selected bitmap now belongs to the context; when previous is null the prior selection is
    // not passed back.
    CBitmap* before = dc->SelectObject(bitmap.release());
    if (previous)
        *previous = before;
    return dc.release();
}

bool Delete1bppDC(CDC* mask, CBitmap* previous)
{
    if (!mask)
        return false;
    std::unique_ptr<CDC> dc(mask);
    // Selecting previous back hands out the mask bitmap, which the unique_ptr then frees; the
    // context is freed in every case.
    std::unique_ptr<CBitmap> bitmap(previous ? dc->SelectObject(previous) : nullptr);
    return bitmap && bitmap->DeleteObject();
}

void SetMaskForRange(CDC* mask, unsigned low, unsigned high, const BYTE* field, const SIZE* size, int scale)
{
    if (!mask || !mask->GetSurface().IsValid()) {
        MsgBox("Bad pMask in SetMaskFor Range: %p", static_cast<const void*>(mask));
        return;
    }
    if (!field || !size) {
        MsgBox("Bad pFF in SetMaskFor Range: %p", static_cast<const void*>(field));
        return;
    }
    // A scale below 1 is treated as 1.
    scale = std::max(scale, 1);
    // The white fill covers the whole scaled field first, so marks from an earlier range do not
    // remain.
    mask->FillSolidRect(0, 0, size->cx * scale, size->cy * scale, kWhite);
    const DibSurface& surface = mask->GetSurface();
    const bool mono = surface.format == PixelFormat::Mono8;
    auto markBand = [&](int x0, int x1) {
        for (int y = 0; y < size->cy; ++y) {
            const BYTE* values = field + static_cast<size_t>(y) * size->cx;
            if (mono) {
                MarkBandRow(surface, values, x0, x1, y, scale, low, high);
                continue;
            }
            // Any other surface through the drawing layer.
            for (int x = x0; x < x1; ++x)
                if (low <= values[x] && values[x] <= high)
                    mask->FillSolidRect(x * scale, y * scale, scale, scale, kBlack);
        }
    };
    // Columns are marked band by band; the abort test passed here lets the work stop early when
    // bAbort is raised.
    ForEachColumnBand(size->cx, markBand, [](int) { return !bAbort; });
}

bool TransparentBlit(CDADC* destination, const CDADC* source, const CDC* mask)
{
    if (!destination || !destination->IsValid()) {
        gLogger.Log(1, "Bad pDest(%p) in TransparentBlit", static_cast<void*>(destination));
        return false;
    }
    if (!source || !source->IsValid()) {
        gLogger.Log(1, "Bad pSource(%p) in TransparentBlit", static_cast<const void*>(source));
        return false;
    }
    if (!mask || !mask->GetSurface().IsValid()) {
        gLogger.Log(1, "Bad pMask(%p) in TransparentBlit", static_cast<const void*>(mask));
        return false;
    }
    if (destination->Width() != source->Width()) {
        gLogger.Log(1,
                    "x size mismatch (Dest=%d Source=%d) in TransparentBlit\nYou may be running out of memory. Save "
                    "the\nimage you want anc exit Varistel.",
                    destination->Width(), source->Width());
        return false;
    }
    if (destination->Height() != source->Height()) {
        gLogger.Log(1, "y size mismatch (Dest=%d Source=%d) in TransparentBlit\n", destination->Height(),
                    source->Height());
        return false;
    }
    CDC* dc = destination->m_pDC;
    // The memory copy is only used for a Mono8 mask on an unclipped destination; every other case
    // uses the three raster operations below.
    if (mask->GetSurface().format == PixelFormat::Mono8 && DrawsEverywhere(*dc)) {
        CopyWhereBlack(*destination, *source, mask->GetSurface());
        return true;
    }
    // A black mask bit reads as 0 and a white one as all ones: the source
    // XOR-ed in, AND-ed away where black, XOR-ed out again.
    dc->SetBkColor(kWhite);
    dc->SetTextColor(kBlack);
    const int w = destination->Width();
    const int h = destination->Height();
    dc->BitBlt(0, 0, w, h, source->m_pDC, 0, 0, SRCINVERT);
    dc->BitBlt(0, 0, w, h, mask, 0, 0, SRCAND);
    dc->BitBlt(0, 0, w, h, source->m_pDC, 0, 0, SRCINVERT);
    return true;
}

void MakeLevelTable(int* levels, unsigned n, double centre, double low, double high)
{
    if (!levels)
        return;
    const double c = KeepWithinRange(centre, low, high);
    // With n = 1, k is 0, so the first run is skipped and levels[0] gets b = 2c.
    const unsigned k = n / 2;
    if (k > 0) {
        // This run is guarded by k > 0 because a divides by k.
        const double a = c / k;
        const int start = TruncToInt(a * 255.0);
        for (unsigned i = 0; i < k; ++i)
            levels[i] = TruncToInt(start + i * (c - a) * 255.0);
    }
    // Example: n = 4, c = 0.6 gives k = 2 and a = 0.3, so entries 0 and 1 are 76 and 152. Then b =
    // 0.9, so entries 2 and 3 are 229 and 254.
    const double b = c * (1.0 / (n - k) + 1.0);
    const int start = TruncToInt(b * 255.0);
    for (unsigned i = 0; k + i < n; ++i)
        levels[k + i] = TruncToInt(start + i * (1.0 - b) * 255.0);
}
