#include "effects/DigitalCubist.h"

#include <algorithm>

#include "engine/ApplyStart.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/PixelBlocks.h"
#include "imaging/DADC.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CDigitalCubist> gRegistrar;

constexpr int kNumColorings = 11;

// Paints the block of a pixel (blue, green, red) covered by n rectangles:
// uncovered it keeps its colour, else it takes colouring n mod 11 (each
// case below lists the new blue, green, red).
inline void PutCovered(const CBlockCanvas& canvas, BYTE* block, int n, BYTE b, BYTE g, BYTE r)
{
    if (n == 0) {
        canvas.PutTopRow(block, b, g, r);
        return;
    }
    switch (n % kNumColorings) {
    case 0: canvas.PutTopRow(block, 255 - b, 255 - g, 255 - r); break;
    case 1: canvas.PutTopRow(block, g, g, g); break;
    case 2: canvas.PutTopRow(block, b, r, g); break;
    case 3: canvas.PutTopRow(block, r, g, b); break;
    case 4: canvas.PutTopRow(block, g, b, r); break;
    case 5: canvas.PutTopRow(block, g, b, 155); break;
    case 6:
    case 7: canvas.PutTopRow(block, g, 255, r); break;
    case 8: canvas.PutTopRow(block, g, b, 0); break;
    case 9: canvas.PutTopRow(block, g, 0, r); break;
    default: canvas.PutTopRow(block, 0, b, r); break;
    }
}

// The rectangles' spans within the picture, and how many of them cover each
// column of a band of columns on the current row: walked down the rows, a
// rectangle is counted from its top row on and no longer below its bottom.
class CBandCoverage {
public:
    CBandCoverage(const std::vector<CDigitalCubist::Span>& spans, const SIZE& size)
    {
        for (const CDigitalCubist::Span& s : spans) {
            const CDigitalCubist::Span c{std::max(s.left, 0), std::max(s.top, 0), std::min(s.right, size.cx - 1),
                                         std::min(s.bottom, size.cy - 1)};
            if (c.left <= c.right && c.top <= c.bottom)
                m_Spans.push_back(c);
        }
    }

    // Starts the band of columns x0 .. x1 - 1 above its first row.
    void StartBand(int x0, int x1)
    {
        m_iX0 = x0;
        m_iX1 = x1;
        m_Counts.assign(static_cast<size_t>(x1 - x0), 0);
    }

    // The counts of row y of the band, after those of row y - 1.
    const BYTE* Row(int y)
    {
        for (const CDigitalCubist::Span& s : m_Spans) {
            if (y == s.top)
                Add(s, 1);
            else if (y == s.bottom + 1)
                Add(s, -1);
        }
        return m_Counts.data();
    }

private:
    void Add(const CDigitalCubist::Span& s, int delta)
    {
        const int from = std::max(s.left, m_iX0);
        const int to = std::min(s.right, m_iX1 - 1);
        for (int x = from; x <= to; ++x)
            m_Counts[x - m_iX0] = static_cast<BYTE>(m_Counts[x - m_iX0] + delta);
    }

    std::vector<CDigitalCubist::Span> m_Spans;
    std::vector<BYTE> m_Counts;  // at most kMaxRectangles each
    int m_iX0 = 0;
    int m_iX1 = 0;
};

}  // namespace

void CDigitalCubist::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    m_RectSizePcent = RandomReal(kMinSizePcent, kMaxSizePcent);
    m_RectSizeVar = RandomReal(kMinSizeVar, kMaxSizeVar);
    m_iNumRectangles = RandomIntBetween(kMinRectangles, kMaxRectangles);
}

std::vector<CDigitalCubist::Span> CDigitalCubist::MakeRectangles(const SIZE& size) const
{
    const double side = PercentOfDiagonal(m_RectSizePcent, size);
    // Settings set by hand rather than read are held to the dialog's ranges
    // too, so the count bounds the loop.
    const int count = Accepted(&CDigitalCubist::m_iNumRectangles);
    const double variation = Accepted(&CDigitalCubist::m_RectSizeVar);
    std::vector<Span> spans;
    spans.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const int x = RandomInt(0, size.cx - 1);
        const int y = RandomInt(0, size.cy - 1);
        const double jitterX = RandomReal(-side / 2.0, side / 2.0);
        const double jitterY = RandomReal(-side / 2.0, side / 2.0);
        const int halfWidth = TruncToInt(side + jitterX * variation) / 2;
        const int halfHeight = TruncToInt(side + jitterY * variation) / 2;
        spans.push_back({x - halfWidth, y - halfHeight, x + halfWidth, y + halfHeight});
    }
    return spans;
}

bool CDigitalCubist::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    ProgressValue* progress = start.progress;
    SetPercent(progress, 5, 100, 100, "I am a computer...");

    const CDADC& input = *start.input;
    const SIZE size = start.size;
    CBandCoverage coverage(MakeRectangles(size), size);
    const CBlockCanvas canvas(*start.filter, start.scale);
    const std::ptrdiff_t step = canvas.RightStep();
    auto paintRow = [&](int y, const BYTE* in, BYTE* block, int count) {
        const BYTE* n = coverage.Row(y);
        for (int i = 0; i < count; ++i, in += 3, block += step)
            PutCovered(canvas, block, n[i], in[0], in[1], in[2]);
    };
    auto paintBand = [&](int x0, int x1) {
        coverage.StartBand(x0, x1);
        PaintBandRows(input, canvas, x0, x1, paintRow);
    };
    ForEachColumnBand(size.cx, paintBand, [&](int x) {
        SetPercent(progress, 10, 100, x * 100 / size.cx);
        return !bAbort;
    });
    SetPercent(progress, 0, 100, 101, "");
    return !bAbort;
}
