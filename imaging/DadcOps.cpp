// Whole-canvas tone and geometry operations: tone tables, grey, tint,
// merged transparency masks, mirrors and rotation.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "imaging/Bands.h"
#include "imaging/DADC.h"
#include "imaging/DadcParts.h"
#include "imaging/Geometry.h"
#include "imaging/ImageCodecs.h"
#include "imaging/Logger.h"
#include "imaging/Utils.h"

namespace {

using ToneTable = std::array<BYTE, 256>;

// Factors at or below zero would give infinite or negative powers.
constexpr double kMinToneFactor = 0.01;

// A NaN factor also fails the comparison and becomes the minimum.
double UsableFactor(double factor) { return factor >= kMinToneFactor ? factor : kMinToneFactor; }

// Truncated to an int, then clamped into 0..255.
BYTE ToByte(double v) { return static_cast<BYTE>(std::clamp(TruncToInt(v), 0, 255)); }

// Weights green double: blue 10, green 100, red 200 gives (200 + 200 + 10) >> 2 = 102; the most is
// 1020 >> 2 = 255, so the result always indexes a tone table.
inline int Grey(const BYTE* p) { return (p[2] + 2 * p[1] + p[0]) >> 2; }

// op(pixel) on every pixel, in bands on the band pool: op must keep no
// state from one pixel to the next. The rule says whether a stop ends each
// band at its next row.
template <typename PixelOp>
void ForEachPixel(CDADC& canvas, StopRule rule, PixelOp op)
{
    // A canvas without pixel memory is left alone.
    if (!canvas.IsValid())
        return;
    RunInBands(canvas.Height(), [&](int first, int end) {
        // The stop is tested before each row, so a stopped band still leaves every row it began
        // complete.
        for (int y = first; y < end && !StopRaised(rule); ++y) {
            BYTE* p = canvas.Row(y);
            for (int x = 0; x < canvas.Width(); ++x, p += 3)
                op(p);
        }
    });
}

void ApplyTable(CDADC& canvas, const ToneTable& table, StopRule rule)
{
    ForEachPixel(canvas, rule, [&](BYTE* p) {
        p[0] = table[p[0]];
        p[1] = table[p[1]];
        p[2] = table[p[2]];
    });
}

void ApplyGreyTable(CDADC& canvas, const ToneTable& table, StopRule rule)
{
    // Every pixel becomes grey: its grey value is looked up once and written to all three
    // channels.
    ForEachPixel(canvas, rule, [&](BYTE* p) { p[0] = p[1] = p[2] = table[static_cast<size_t>(Grey(p))]; });
}

// Turns the source into the target (sized by RotatedCanvasSize), the
// uncovered corners in fill; false when it cannot be turned.
bool RotateIntoSurface(const DibSurface& source, double degrees, COLORREF fill, const DibSurface& target)
{
    // Quarter turns cover the whole target, so the fill is only needed for other angles; it is
    // written in blue, green, red order, as the pixels lie in memory.
    if (TurnLeavesCorners(degrees)) {
        const BYTE bgr[3] = {GetBValue(fill), GetGValue(fill), GetRValue(fill)};
        RunInBands(target.height, [&](int first, int end) {
            for (int y = first; y < end; ++y) {
                BYTE* p = target.Row(y);
                for (int x = 0; x < target.width; ++x, p += 3)
                    std::memcpy(p, bgr, 3);
            }
        });
    }
    return RotateImage(degrees, source, target) == kVicOk;
}

}  // namespace

// The curve is 256 * (i / 256) ^ (1 / factor). Factor 1 gives back every i unchanged, and factor 2
// takes 64 to 256 * 0.5 = 128, lightening. 255 gives 255.5, truncated to 255.
void CDADC::ApplyBrightness(double factor)
{
    const double exponent = 1.0 / UsableFactor(factor);
    ToneTable table;
    for (int i = 0; i < 256; ++i)
        table[static_cast<size_t>(i)] = ToByte(256.0 * std::pow(i / 256.0, exponent));
    ApplyTable(*this, table, StopRule::RunToEnd);
}

// The lower half follows 127 * (i / 127) ^ factor, and the upper half mirrors it, so the curve is
// symmetric about the middle. Factor 2 takes 64 to 4096 / 127 = 32 and 191 to 255 - 32 = 223:
// darks darker, lights lighter.
void CDADC::ApplyContrast(double factor)
{
    const double exponent = UsableFactor(factor);
    ToneTable table;
    for (int i = 0; i < 128; ++i)
        table[static_cast<size_t>(i)] = ToByte(127.0 * std::pow(i / 127.0, exponent));
    for (int i = 128; i < 256; ++i)
        table[static_cast<size_t>(i)] = static_cast<BYTE>(255 - table[static_cast<size_t>(255 - i)]);
    ApplyTable(*this, table, StopRule::RunToEnd);
}

void CDADC::ApplyLevelsWindow(int centre, int halfWidth)
{
    // In 64 bits: a hand-edited preset may hold any int.
    const int lo = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{centre} - halfWidth, 0, 255));
    // centre 100 and halfWidth 20 give lo 80 and hi 120; lo and hi meet when halfWidth is at most
    // zero or both clamp to one end, as centre 300 does.
    const int hi = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{centre} + halfWidth, 0, 255));
    ToneTable table;
    for (int i = 0; i < 256; ++i) {
        unsigned v;
        if (i < lo)
            v = 0;
        else if (i > hi || hi <= lo)  // a window of no width is a step at lo
            v = 255;
        else
            v = static_cast<unsigned>(i - lo) * 255u / static_cast<unsigned>(hi - lo);
        table[static_cast<size_t>(i)] = static_cast<BYTE>(v);
    }
    ApplyGreyTable(*this, table, StopRule::EndOnStop);
}

void CDADC::MakeGray()
{
    // The same weighted grey as the other grey passes, written to all three channels; stops are
    // honoured.
    ForEachPixel(*this, StopRule::EndOnStop, [](BYTE* p) { p[0] = p[1] = p[2] = static_cast<BYTE>(Grey(p)); });
}

// The table holds 3 * 256 * 256 bytes, one 256-entry block per channel and grey.
CRowTint::CRowTint(COLORREF colour, double mix) : m_Table(3 * 256 * 256)
{
    // Blue, green, red, so index k matches the channel order of a pixel in memory.
    const int tint[3] = {GetBValue(colour), GetGValue(colour), GetRValue(colour)};
    std::array<double, 256> kept;
    for (int i = 0; i < 256; ++i)
        kept[static_cast<size_t>(i)] = (1.0 - mix) * i;
    // With a mix of usual size every sum is finite and far inside the int
    // range, where ToByte is a plain cast and clamp that vectorises.
    const bool plain = std::fabs(mix) < 1e6;
    BYTE* out = m_Table.data();
    for (int k = 0; k < 3; ++k)
        for (int grey = 0; grey < 256; ++grey, out += 256) {
            // The integer division runs before the mix: grey 128 with tint 200 gives 25600 / 255 =
            // 100, so mix 0.5 and channel 60 give 50 + 30 = 80.
            const double toned = mix * (grey * tint[k] / 255);
            if (plain) {
                for (size_t i = 0; i < 256; ++i)
                    out[i] = static_cast<BYTE>(std::clamp(static_cast<int>(toned + kept[i]), 0, 255));
            } else {
                for (size_t i = 0; i < 256; ++i)
                    out[i] = ToByte(toned + kept[i]);
            }
        }
}

void CRowTint::Apply(BYTE* p, int count) const
{
    const BYTE* blue = m_Table.data();
    const BYTE* green = blue + 256 * 256;
    const BYTE* red = green + 256 * 256;
    for (int x = 0; x < count; ++x, p += 3) {
        // The grey is taken from the pixel before any channel is written, and shifting it by 8
        // picks that grey's 256-entry block within each channel's table.
        const int row = Grey(p) << 8;
        p[0] = blue[row + p[0]];
        p[1] = green[row + p[1]];
        p[2] = red[row + p[2]];
    }
}

void CDADC::Tint(const COLORREF* colour, double mix)
{
    // Without a colour or pixel memory nothing happens.
    if (!colour || !IsValid())
        return;
    // Built once per call and only read by the bands.
    const CRowTint tint(*colour, mix);
    RunInBands(Height(), [&](int first, int end) {
        for (int y = first; y < end && !bAbort; ++y)
            tint.Apply(Row(y), Width());
    });
}

void CDADC::MergeTransparencies(const CDADC* a, const CDADC* b)
{
    // b is optional, but a and any b must match this canvas's size exactly, and the canvas needs
    // pixel memory.
    if (!a || a->GetSize() != m_Size || (b && b->GetSize() != m_Size) || !IsValid()) {
        gLogger.Log(1, "Bad input parameters for MergeTransparencies");
        return;
    }
    // The header requires a and b to be other canvases; this canvas as either is refused.
    if (a == this || b == this) {
        gLogger.Log(1, "MergeTransparencies: self merging!");
        return;
    }
    RunInBands(m_Size.cy, [&](int first, int end) {
        for (int y = first; y < end && !bAbort; ++y) {
            BYTE* p = Row(y);
            const BYTE* pa = a->Row(y);
            // pb is null without b and then never advances.
            const BYTE* pb = b ? b->Row(y) : nullptr;
            for (int x = 0; x < m_Size.cx; ++x, p += 3, pa += 3) {
                int red = p[2] + pa[2];
                if (pb) {
                    red += pb[2];
                    pb += 3;
                }
                // Only red changes, capped: 200 plus 100 gives 255; blue and green keep their
                // values.
                p[2] = static_cast<BYTE>(std::min(red, 255));
            }
        }
    });
}

bool MirrorLeftToRight(CDC* dc, const SIZE* size, int overlap)
{
    if (!dc || !size)
        return false;
    // A negative source width reads the source mirrored. The band written starts overlap columns
    // left of the middle and is half + 2 * overlap wide, so the copy is stretched slightly. With
    // cx 200 and overlap 5 it starts at 95 and is 210 wide.
    const int half = size->cx / 2;
    return dc->StretchBlt(half - overlap, 0, half + 2 * overlap, size->cy, dc, half - overlap, 0, -half, size->cy,
                          SRCCOPY);
}

bool MirrorRightToLeft(CDC* dc, const SIZE* size, int overlap)
{
    if (!dc || !size)
        return false;
    const int half = size->cx / 2;
    // The source starts at the right edge and runs half columns leftward, so the right half lands
    // mirrored on the left, over half + 2 * overlap columns.
    return dc->StretchBlt(0, 0, half + 2 * overlap, size->cy, dc, size->cx, 0, -half, size->cy, SRCCOPY);
}

void MirrorToThreeQuarters(CDC* dc, const SIZE* size, int overlap)
{
    if (!dc || !size)
        return;
    // The top-left quarter is first mirrored into the top-right band. The whole top half is then
    // mirrored downward into the lower half. The second copy runs only after the first succeeds,
    // and each failure is logged with the last system error.
    const int halfW = size->cx / 2;
    const int halfH = size->cy / 2;
    if (!dc->StretchBlt(halfW - overlap, 0, halfW + 2 * overlap, halfH, dc, halfW - overlap, 0, -halfW, halfH,
                        SRCCOPY)) {
        gLogger.LogLastError(1, "MirrorToThreeQuarters", "LeftRight mirror failed");
        return;
    }
    if (!dc->StretchBlt(0, halfH - overlap, size->cx, halfH + 2 * overlap, dc, 0, halfH - overlap, size->cx, -halfH,
                        SRCCOPY))
        gLogger.LogLastError(1, "MirrorToThreeQuarters", "LowerHalf mirror failed");
}

SIZE RotatedCanvasSize(int width, int height, double degrees)
{
    const double r = DegToRad(degrees);
    const double c = std::fabs(std::cos(r)), s = std::fabs(std::sin(r));
    // 100 x 50 at 30 degrees gives trunc(86.6 + 25) = 111 by trunc(43.3 + 50) = 93; neither side
    // falls below 1.
    return SIZE(std::max(1, TruncToInt(c * width + s * height)), std::max(1, TruncToInt(c * height + s * width)));
}

namespace {

void LogBadTurn() { gLogger.Log(0, "VicFromDADC, allocimage (OldImage) in ResizeImage failed,\nrcode: %d", kVicErrBadArgument); }

}  // namespace

// The source must be at least 1 x 1, the angle finite and size present; the turned size must pass
// IsImageSizeAllowed. size is written only on success.
bool TurnedCanvasSize(SIZE source, double degrees, SIZE* size)
{
    if (source.cx < 1 || source.cy < 1 || !std::isfinite(degrees) || !size) {
        LogBadTurn();
        return false;
    }
    const SIZE turned = RotatedCanvasSize(source.cx, source.cy, degrees);
    if (!IsImageSizeAllowed(turned.cx, turned.cy)) {
        gLogger.Log(0, "VicFromDADC insufficient memory\nTry closing some documents or images");
        return false;
    }
    *size = turned;
    return true;
}

// Only these four exact values skip the fill; 360, -90 or 90.5 all count as leaving corners.
bool TurnLeavesCorners(double degrees) { return degrees != 0 && degrees != 90 && degrees != 180 && degrees != 270; }

CDADC* RotateDADC(const CDADC* source, double degrees, COLORREF fill)
{
    if (!source || !source->IsValid()) {
        LogBadTurn();
        return nullptr;
    }
    SIZE size;
    // Validation and its logging are shared with TurnedCanvasSize.
    if (!TurnedCanvasSize(source->GetSize(), degrees, &size))
        return nullptr;
    // Turned straight from canvas to canvas; no library copies are needed.
    auto* rotated = new CDADC(size);
    if (!rotated->IsValid()) {
        delete rotated;
        return nullptr;
    }
    // The surfaces view the two canvases' pixel memory and strides in place; nothing is copied.
    const DibSurface from{source->pBits, source->Width(), source->Height(), source->GetStride()};
    const DibSurface to{rotated->pBits, rotated->Width(), rotated->Height(), rotated->GetStride()};
    // A failed turn deletes the new canvas, so the caller owns a canvas only on success.
    if (!RotateIntoSurface(from, degrees, fill, to)) {
        delete rotated;
        return nullptr;
    }
    return rotated;
}

CDADC* RotateDADCWithPoints(const CDADC* source, double degrees, COLORREF fill, POINT* points, unsigned count)
{
    CDADC* rotated = RotateDADC(source, degrees, fill);
    // Without points, or when the turn fails, the points are left untouched.
    if (!rotated || !points)
        return rotated;
    const CVec centre(source->Width() / 2, source->Height() / 2, 0);
    // The points are moved by half the canvas growth: 100 x 50 at 30 degrees grows to 111 x 93, a
    // shift of 5 and 21. The centre used is (50, 25).
    const int shiftX = (rotated->Width() - source->Width()) / 2;
    const int shiftY = (rotated->Height() - source->Height()) / 2;
    for (unsigned i = 0; i < count; ++i) {
        CVec p(points[i].x, points[i].y, 0);
        p.RotateAbout2D(-DegToRad(degrees), centre);
        points[i].x = TruncToInt(p.x) + shiftX;
        points[i].y = TruncToInt(p.y) + shiftY;
    }
    return rotated;
}
