/*
 * Lays a reduced, turned copy of the picture on a table and writes a caption beside it. Apply
 * resamples the input into a separate photo surface at the chosen size and filter scale, and
 * paints border strips into it. It then fills the filter canvas with the table colour or the
 * picture and paints the photo turned and centred on it. NibbleEdges recomputes the same turned
 * corners from the angle and the canvas centre, so its table-coloured discs fall on the photo's
 * edges; it must therefore run after the turn. The caption is written last so nothing covers it.
 */
#include "effects/CapPhoto.h"

#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

#include "engine/ApplyStart.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/Backgrounds.h"
#include "engine/helpers/ColorVariation.h"
#include "engine/helpers/Points.h"
#include "engine/helpers/SavedDcState.h"
#include "engine/helpers/TextFont.h"
#include "imaging/DADC.h"
#include "imaging/GrafWizOp.h"
#include "imaging/ImageCodecs.h"
#include "imaging/Logger.h"
#include "imaging/Progress.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"
#include "imaging/VicImage.h"

namespace {

const CFilterRegistrar<CCapPhoto> gRegistrar;

constexpr const char* kDefaultFace = "Arial";
constexpr const char* kDefaultCaption = "Use F9 or double click to change this phrase";

// The photo's pixels: every row is made by the resampling, so the memory
// is not cleared first (and is first touched by the bands that fill it).
struct Photo {
    std::unique_ptr<BYTE[]> bytes;
    DibSurface surface;
};

// The photo: the input at the filter's scale (each pixel repeated in a
// scale x scale block), resampled to width x height without making that
// enlarged copy; false when its memory cannot be had or on a stop.
bool MakePhoto(const CDADC& input, int scale, int width, int height, Photo* photo)
{
    // Each row holds 3 bytes per pixel, rounded up to a multiple of 4: width 5 gives 15, then 16.
    // The 64-bit arithmetic keeps large sizes from wrapping before the size checks.
    const std::uint64_t stride = (static_cast<std::uint64_t>(width) * 3 + 3) / 4 * 4;
    const std::uint64_t bytes = stride * static_cast<std::uint64_t>(height);
    if (!IsImageSizeAllowed(width, height) || !CanTakeLargeBlock(bytes))
        return false;
    // The nothrow form turns a failed allocation into a false return instead of an exception.
    photo->bytes.reset(new (std::nothrow) BYTE[bytes]);
    if (!photo->bytes)
        return false;
    // The surface points into the bytes owned by the same Photo, so the two live and die together.
    photo->surface = DibSurface{photo->bytes.get(), width, height, static_cast<int>(stride)};
    const DibSurface from{input.pBits, input.Width(), input.Height(), input.GetStride()};
    return ResampleRepeated(from, scale, photo->surface, StopRule::EndOnStop) == kVicOk;
}

}  // namespace

CCapPhoto::CCapPhoto()
{
    // snprintf truncates to the buffer and always terminates it.
    std::snprintf(m_szFaceName, sizeof m_szFaceName, "%s", kDefaultFace);
    std::snprintf(m_szCaption, sizeof m_szCaption, "%s", kDefaultCaption);
}

void CCapPhoto::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    m_DegsRot = RandomReal(-10.0, 10.0);
    m_SizePcent = RandomReal(50.0, 90.0);
    m_NibbleSizePcent = RandomReal(1.0, 2.0);
    // The border percent is drawn from at least twice the nibble percent.
    m_BorderSizePcent = RandomReal(2.0 * m_NibbleSizePcent, 10.0);
    m_TextHeightPcent = RandomReal(2.5, 4.0);
    m_colBorder = RGB(255, 255, 255);
    RandomColorPair(&m_colBkg, &m_colText);
    m_bBkgIsImage = false;
    m_Posx = RandomReal(-0.4, 0.1);
    m_Posy = RandomReal(-0.7, -0.8);
    std::snprintf(m_szFaceName, sizeof m_szFaceName, "%s", kDefaultFace);
    m_iCharSet = 0;
}

bool CCapPhoto::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    SetPercent(start.progress, 0, 5, 100, "Say cheeeese...");
    const int scale = start.scale;
    const SIZE filterSize = start.filter->GetSize();
    // Example: image width 400, size 65 and scale 2 give 400*65*2/100 = 520 pixels. A result of
    // zero becomes 1.
    const int pw = std::max(1, TruncToInt(start.size.cx * Accepted(&CCapPhoto::m_SizePcent) * scale / 100.0));
    const int ph = std::max(1, TruncToInt(start.size.cy * Accepted(&CCapPhoto::m_SizePcent) * scale / 100.0));
    Photo photo;
    if (!MakePhoto(*start.input, scale, pw, ph, &photo)) {
        // A stop is not logged as a failure.
        if (!bAbort)
            gLogger.Log(1, "Captioned Photo: could not make the photo of %d x %d", pw, ph);
        return false;
    }
    SetPercent(start.progress, 0, 15, 100);

    // The border is a percent of the photo's own diagonal. A width of 1 or less draws no border.
    const int border = TruncToInt(PercentOfDiagonal(Accepted(&CCapPhoto::m_BorderSizePcent), SIZE(pw, ph)));
    if (border > 1) {
        CDC dc;
        // A temporary DC paints straight into the photo's bytes. The four strips are left, right,
        // top and bottom, overlapping at the corners.
        dc.AttachSurface(photo.surface);
        dc.FillSolidRect(0, 0, border, ph, m_colBorder);
        dc.FillSolidRect(pw - border, 0, border, ph, m_colBorder);
        dc.FillSolidRect(0, 0, pw, border, m_colBorder);
        dc.FillSolidRect(0, ph - border, pw, border, m_colBorder);
    }
    SetPercent(start.progress, 0, 25, 100);

    CDC* dc = start.filter->m_pDC;
    // The background is painted before the photo so that it lies underneath.
    if (m_bBkgIsImage)
        DrawImageBackground(start.filter, start.input);
    else
        dc->FillSolidRect(0, 0, filterSize.cx, filterSize.cy, m_colBkg);
    if (bAbort)
        return false;
    SetPercent(start.progress, 0, 35, 100);

    // Turned straight onto the table, where its canvas would be blitted.
    CGrafWizOpRot rotation;
    rotation.SetAngle(Accepted(&CCapPhoto::m_DegsRot));
    // Corners uncovered by the turn take the table colour, so they blend with the background.
    rotation.SetFillColor(m_colBkg);
    if (!rotation.PaintCentredOn(photo.surface, start.filter)) {
        if (!bAbort)
            gLogger.Log(1, "Captioned Photo: could not turn the photo");
        return false;
    }

    NibbleEdges(dc, filterSize, pw, ph);
    const bool captioned = WriteCaption(dc, filterSize);
    SetPercent(start.progress, 0, 100, 101, "");
    // A caption whose font could not be made fails the whole Apply.
    return captioned && !bAbort;
}

void CCapPhoto::NibbleEdges(CDC* dc, const SIZE& filterSize, int photoWidth, int photoHeight) const
{
    const double nibble = PercentOfDiagonal(Accepted(&CCapPhoto::m_NibbleSizePcent), filterSize);
    const int radius = TruncToInt(nibble);
    // Nibbles of one pixel or less are skipped.
    if (nibble <= 1.0 || radius == 0)
        return;
    const double angle = DegToRad(Accepted(&CCapPhoto::m_DegsRot));
    const CVec centre(filterSize.cx / 2, filterSize.cy / 2, 0.0);
    // The corners are half extents around the origin, using integer halving (521 gives 260). They
    // are turned by the photo's angle and then moved to the canvas centre.
    CVec corners[4] = {
        CVec(-photoWidth / 2, -photoHeight / 2, 0.0),
        CVec(photoWidth / 2, -photoHeight / 2, 0.0),
        CVec(photoWidth / 2, photoHeight / 2, 0.0),
        CVec(-photoWidth / 2, photoHeight / 2, 0.0),
    };
    for (CVec& corner : corners) {
        corner.Rotate2D(angle);
        corner = corner + centre;
    }

    CBrush brush(m_colBkg);
    // With the null pen each disc is a plain fill of the table colour, with no outline.
    CGdiObject* oldPen = dc->SelectStockObject(NULL_PEN);
    CBrush* oldBrush = dc->SelectObject(&brush);
    for (int edge = 0; edge < 4; ++edge) {
        const CVec& from = corners[edge];
        const CVec& to = corners[(edge + 1) % 4];
        // Discs are spaced about one diameter apart, and both corners get one. An edge of 500 with
        // nibble 10 gives 500/20+1 = 26 discs at t = 0, 1/25, ..., 1.
        const int count = TruncToInt(from.Dist2D(to) / (2.0 * nibble)) + 1;
        for (int i = 0; i < count; ++i) {
            // One disc on an edge shorter than two radii sits at its start.
            const double t = count > 1 ? static_cast<double>(i) / (count - 1) : 0.0;
            CVec at;
            from.Lerp(at, to, t);
            const int x = TruncToInt(at.x);
            const int y = TruncToInt(at.y);
            dc->Ellipse(x - radius, y - radius, x + radius, y + radius);
        }
    }
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
}

bool CCapPhoto::WriteCaption(CDC* dc, const SIZE& filterSize) const
{
    // An empty caption draws nothing and still succeeds.
    if (m_szCaption[0] == '\0')
        return true;
    const int height = TruncToInt(PercentOfDiagonal(Accepted(&CCapPhoto::m_TextHeightPcent), filterSize));
    CVec anchor = NormToImagePoint(Accepted(&CCapPhoto::m_Posx), Accepted(&CCapPhoto::m_Posy), &filterSize);
    // The anchor is raised by half the text height. Because the text is aligned by its top, this
    // centres it vertically on the chosen point.
    anchor.y -= height / 2;

    // The saved state restores alignment, background mode and colour when it goes out of scope.
    // The font is declared later, so it is released before that restore.
    const CSavedDcState saved(dc);
    dc->SetTextAlign(TA_CENTER | TA_TOP);
    dc->SetBkMode(TRANSPARENT);
    // Weight 400 is the normal GDI weight.
    const CSelectedFont font(dc, TextFontDescription(height, 400, Accepted(&CCapPhoto::m_iCharSet), m_szFaceName));
    if (!font)
        return false;
    dc->SetTextColor(m_colText);
    dc->TextOut(TruncToInt(anchor.x), TruncToInt(anchor.y), m_szCaption, static_cast<int>(std::strlen(m_szCaption)));
    return true;
}
