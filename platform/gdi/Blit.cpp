// Block copies between device contexts. Each destination row is made in
// the destination's format (straight from the source when the formats agree
// and nothing is stretched, else converted into a scratch row) and then
// combined into the visible parts of the row by the raster operation, byte
// by byte: on mono masks every byte is 0 or 255, so AND, OR and XOR act as
// on bits.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/gdi/BlitSupport.h"
#include "platform/gdi/DC.h"

namespace {

using gdi::AxisMap;
using gdi::ByteOp;
using gdi::Int64;

bool ByteOpOf(DWORD rop, ByteOp& op)
{
    switch (rop) {
    case SRCCOPY:
        op = ByteOp::Copy;
        return true;
    case SRCAND:
        op = ByteOp::And;
        return true;
    case SRCPAINT:
        op = ByteOp::Or;
        return true;
    case SRCINVERT:
        op = ByteOp::Xor;
        return true;
    default:
        return false;
    }
}

// Turns source pixels into destination pixels, by the platform's rules
// between colour and monochrome.
class PixelConverter {
public:
    PixelConverter(PixelFormat from, PixelFormat to, COLORREF textColour, COLORREF backColour,
                   COLORREF sourceBackColour)
        : m_From(from), m_To(to), m_SourceBack(sourceBackColour & 0xFFFFFF)
    {
        gdi::StoreColour(m_Text, to == PixelFormat::Mono8 ? PixelFormat::Bgra32 : to, textColour);
        gdi::StoreColour(m_Back, to == PixelFormat::Mono8 ? PixelFormat::Bgra32 : to, backColour);
    }

    bool IsIdentity() const { return m_From == m_To; }

    // n destination pixels into out; index(k) is the source pixel of the
    // k-th, counted from row, which holds rowPixels pixels.
    template <class Index>
    void Convert(const BYTE* row, int rowPixels, Index index, int n, BYTE* out) const
    {
        const int inBytes = BytesPerPixel(m_From);
        const int outBytes = BytesPerPixel(m_To);
        if (m_From == m_To) {
            if (inBytes == 3)
                Gather24(row, rowPixels, index, n, out);
            else if (inBytes == 4)
                Each(n, out, outBytes, [&](int k, BYTE* p) { std::memcpy(p, row + 4 * index(k), 4); });
            else
                Each(n, out, outBytes, [&](int k, BYTE* p) { *p = row[index(k)]; });
        } else if (m_From == PixelFormat::Mono8) {
            Each(n, out, outBytes, [&](int k, BYTE* p) {
                std::memcpy(p, row[index(k)] ? m_Back : m_Text, static_cast<size_t>(outBytes));
            });
        } else if (m_To == PixelFormat::Mono8) {
            Each(n, out, outBytes, [&](int k, BYTE* p) {
                const BYTE* s = row + inBytes * index(k);
                *p = RGB(s[2], s[1], s[0]) == m_SourceBack ? 255 : 0;
            });
        } else {
            Each(n, out, outBytes, [&](int k, BYTE* p) {
                const BYTE* s = row + inBytes * index(k);
                p[0] = s[0];
                p[1] = s[1];
                p[2] = s[2];
                if (outBytes == 4)
                    p[3] = 0;
            });
        }
    }

private:
    // Three-byte pixels moved as four bytes (one load, one store) where the
    // fourth byte is still in the source row and the next output pixel
    // overwrites it: all but the last output pixel and the samples of the
    // row's last pixel, which (the samples being monotonic) lie at one end.
    template <class Index>
    static void Gather24(const BYTE* row, int rowPixels, Index index, int n, BYTE* out)
    {
        auto three = [&](int k) { std::memcpy(out + 3 * k, row + 3 * index(k), 3); };
        int lo = 0, hi = n - 1;
        while (lo < hi && index(lo) + 1 >= rowPixels)
            three(lo++);
        while (hi > lo && index(hi - 1) + 1 >= rowPixels)
            --hi;
        for (int k = lo; k < hi; ++k) {
            std::uint32_t pixel;
            std::memcpy(&pixel, row + 3 * index(k), 4);
            std::memcpy(out + 3 * k, &pixel, 4);
        }
        for (int k = std::max(hi, lo); k < n; ++k)
            three(k);
    }

    template <class Put>
    static void Each(int n, BYTE* out, int outBytes, Put put)
    {
        for (int k = 0; k < n; ++k, out += outBytes)
            put(k, out);
    }

    PixelFormat m_From;
    PixelFormat m_To;
    COLORREF m_SourceBack;
    BYTE m_Text[4];
    BYTE m_Back[4];
};

// Combines rows columns.first..end-1 of every destination row
// rows.first..end-1 with the pixels fetch(k) returns for the k-th row (null
// to leave a row out), within the clip.
template <class Fetch>
void CombineRows(const DibSurface& dst, const ClipArea& clip, const AxisMap& columns, const AxisMap& rows, ByteOp op,
                 Fetch fetch)
{
    const long pixelBytes = dst.PixelBytes();
    for (int y = rows.first; y < rows.end; ++y) {
        const BYTE* src = fetch(y - rows.first);
        if (!src)
            continue;
        BYTE* row = dst.Row(y);
        clip.ForEachSpan(y, columns.first, columns.end, [&](int a, int b) {
            gdi::CombineBytes(op, row + pixelBytes * a, src + pixelBytes * (a - columns.first),
                              static_cast<size_t>(pixelBytes * (b - a)));
        });
    }
}

// Makes each destination row by make(source row, out), which writes the
// row's columns.first..end-1 in the destination's format, and combines it
// in within the clip. A plain copy under a rectangular clip (where every
// pixel of the maps is visible) is made straight in the destination; rows
// that sample the source row of the row before reuse what it made.
template <class MakeRow>
void BlitRows(const DibSurface& dst, const ClipArea& clip, const AxisMap& columns, const AxisMap& rows, ByteOp op,
              const gdi::SourceView& view, MakeRow make)
{
    const long pixelBytes = dst.PixelBytes();
    const size_t rowBytes = static_cast<size_t>(pixelBytes) * static_cast<size_t>(columns.end - columns.first);
    const bool direct = op == ByteOp::Copy && !clip.IsRegion();
    std::vector<BYTE> line(direct ? 0 : rowBytes);
    std::vector<BYTE> staged(view.IsRowwise() ? static_cast<size_t>(view.Width()) * BytesPerPixel(view.Format()) : 0);
    auto source = [&](int sy) {
        if (staged.empty())
            return view.Row(sy);
        std::memcpy(staged.data(), view.Row(sy), staged.size());
        return static_cast<const BYTE*>(staged.data());
    };
    const BYTE* made = nullptr;
    int madeFrom = -1;
    for (int y = rows.first; y < rows.end; ++y) {
        const int sy = rows.source[static_cast<size_t>(y - rows.first)];
        BYTE* row = dst.Row(y);
        if (direct) {
            BYTE* out = row + pixelBytes * columns.first;
            if (sy == madeFrom)
                std::memcpy(out, made, rowBytes);
            else
                make(source(sy), out);
            made = out;
            madeFrom = sy;
            continue;
        }
        if (sy != madeFrom) {
            make(source(sy), line.data());
            madeFrom = sy;
        }
        clip.ForEachSpan(y, columns.first, columns.end, [&](int a, int b) {
            gdi::CombineBytes(op, row + pixelBytes * a, line.data() + pixelBytes * (a - columns.first),
                              static_cast<size_t>(pixelBytes * (b - a)));
        });
    }
}

}  // namespace

bool CDC::BitBlt(int x, int y, int width, int height, const CDC* source, int xSrc, int ySrc, DWORD rop)
{
    ByteOp op;
    if (!source || !ByteOpOf(rop, op) || !m_Surface.IsValid() || !source->m_Surface.IsValid())
        return false;
    const DibSurface& src = source->m_Surface;
    const RECT& window = m_State.clip.GetBounds();
    AxisMap columns, rows;
    gdi::MapStraight(columns, x, width, xSrc, src.width, window.left, window.right);
    gdi::MapStraight(rows, y, height, ySrc, src.height, window.top, window.bottom);
    if (columns.IsEmpty() || rows.IsEmpty())
        return true;
    const gdi::SourceView view(src, m_Surface, columns, rows);
    const PixelConverter convert(src.format, m_Surface.format, m_State.textColour, m_State.backColour,
                                 source->m_State.backColour);
    if (convert.IsIdentity()) {
        CombineRows(m_Surface, m_State.clip, columns, rows, op,
                    [&](int k) { return view.Row(rows.source[static_cast<size_t>(k)]); });
        return true;
    }
    const int n = columns.end - columns.first;
    BlitRows(m_Surface, m_State.clip, columns, rows, op, view, [&](const BYTE* in, BYTE* out) {
        convert.Convert(
            in, view.Width(), [](int i) { return i; }, n, out);
    });
    return true;
}

bool CDC::StretchBlt(int x, int y, int width, int height, const CDC* source, int xSrc, int ySrc, int widthSrc,
                     int heightSrc, DWORD rop)
{
    ByteOp op;
    if (!source || !ByteOpOf(rop, op) || !m_Surface.IsValid() || !source->m_Surface.IsValid())
        return false;
    if (width == 0 || height == 0 || widthSrc == 0 || heightSrc == 0)
        return false;
    const DibSurface& src = source->m_Surface;
    gdi::BlockMap map;
    gdi::MapStretchedBlock(map, m_State.clip.GetBounds(), x, y, width, height, xSrc, ySrc, widthSrc, heightSrc, src);
    if (map.IsEmpty())
        return true;
    const AxisMap& columns = map.columns;
    const AxisMap& rows = map.rows;
    const gdi::SourceView view(src, m_Surface, columns, rows, true);
    const PixelConverter convert(src.format, m_Surface.format, m_State.textColour, m_State.backColour,
                                 source->m_State.backColour);
    const int n = columns.end - columns.first;
    const int x0 = view.X0();
    std::vector<int> offsets(columns.source.size());
    for (size_t k = 0; k < offsets.size(); ++k)
        offsets[k] = columns.source[k] - x0;
    // A plain pointer: stores through the rows' bytes could otherwise alias
    // the vector's own and force a reload per pixel.
    const int* offset = offsets.data();
    BlitRows(m_Surface, m_State.clip, columns, rows, op, view, [&](const BYTE* in, BYTE* out) {
        convert.Convert(in, view.Width(), [offset](int i) { return offset[i]; }, n, out);
    });
    return true;
}
