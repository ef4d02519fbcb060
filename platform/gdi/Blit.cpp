// Block copies between device contexts. Each destination row is made in
// the destination's format (straight from the source when the formats agree
// and nothing is stretched, else converted into a scratch row) and then
// combined into the visible parts of the row by the raster operation, byte
// by byte: on mono masks every byte is 0 or 255, so AND, OR and XOR act as
// on bits.
#include "platform/gdi/BlitSupport.h"
#include "platform/gdi/DC.h"

#include <cstring>
#include <vector>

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
    // k-th, counted from row.
    template <class Index>
    void Convert(const BYTE* row, Index index, int n, BYTE* out) const
    {
        const int inBytes = BytesPerPixel(m_From);
        const int outBytes = BytesPerPixel(m_To);
        if (m_From == m_To) {
            if (inBytes == 3)
                Each(n, out, outBytes, [&](int k, BYTE* p) { std::memcpy(p, row + 3 * index(k), 3); });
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
    const int n = columns.end - columns.first;
    if (convert.IsIdentity()) {
        CombineRows(m_Surface, m_State.clip, columns, rows, op,
                    [&](int k) { return view.Row(rows.source[static_cast<size_t>(k)]); });
        return true;
    }
    std::vector<BYTE> line(static_cast<size_t>(n) * m_Surface.PixelBytes());
    CombineRows(m_Surface, m_State.clip, columns, rows, op, [&](int k) {
        convert.Convert(
            view.Row(rows.source[static_cast<size_t>(k)]), [](int i) { return i; }, n, line.data());
        return static_cast<const BYTE*>(line.data());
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
    const gdi::SourceView view(src, m_Surface, columns, rows);
    const PixelConverter convert(src.format, m_Surface.format, m_State.textColour, m_State.backColour,
                                 source->m_State.backColour);
    const int n = columns.end - columns.first;
    const int x0 = view.X0();
    std::vector<int> offsets(columns.source.size());
    for (size_t k = 0; k < offsets.size(); ++k)
        offsets[k] = columns.source[k] - x0;
    std::vector<BYTE> line(static_cast<size_t>(n) * m_Surface.PixelBytes());
    // Rows that sample the source row of the row before reuse its line.
    int sampled = -1;
    CombineRows(m_Surface, m_State.clip, columns, rows, op, [&](int k) {
        const int sy = rows.source[static_cast<size_t>(k)];
        if (sy != sampled) {
            convert.Convert(
                view.Row(sy), [&](int i) { return offsets[static_cast<size_t>(i)]; }, n, line.data());
            sampled = sy;
        }
        return static_cast<const BYTE*>(line.data());
    });
    return true;
}
