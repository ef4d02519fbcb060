#include "effects/CapPhoto.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/ApplyStart.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/Backgrounds.h"
#include "engine/helpers/ColorVariation.h"
#include "engine/helpers/Points.h"
#include "engine/helpers/SavedDcState.h"
#include "engine/helpers/TextFont.h"
#include "imaging/DADC.h"
#include "imaging/GrafWizOp.h"
#include "imaging/Logger.h"
#include "imaging/Progress.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"
#include "imaging/VicImage.h"

namespace {

const CFilterRegistrar<CCapPhoto> gRegistrar;

constexpr const char* kDefaultFace = "Arial";
constexpr const char* kDefaultCaption = "Use F9 or double click to change this phrase";

// The input enlarged `scale` times, each pixel repeated in a scale x scale
// block (the nearest sampling of a whole factor), row by row so that a stop
// ends it; null when no canvas can be had.
CDADC* RepeatPixels(const CDADC& input, int scale)
{
    auto scaled = std::make_unique<CDADC>(SIZE(input.Width() * scale, input.Height() * scale));
    if (!scaled->IsValid())
        return nullptr;
    for (int y = 0; y < scaled->Height() && !bAbort; ++y) {
        const BYTE* in = input.Row(y / scale);
        BYTE* out = scaled->Row(y);
        for (int x = 0; x < input.Width(); ++x, in += 3)
            for (int i = 0; i < scale; ++i, out += 3)
                std::memcpy(out, in, 3);
    }
    return scaled.release();
}

// The photo: the input at the filter's scale, resampled to width x height;
// null when it cannot be made at that size or on a stop.
std::unique_ptr<CDADC> MakePhoto(const CDADC* input, int scale, int width, int height)
{
    CDADC* photo = RepeatPixels(*input, scale);
    if (!photo)
        return nullptr;
    if (!bAbort)
        ResizeImage(&photo, SIZE(width, height));
    std::unique_ptr<CDADC> held(photo);
    if (bAbort || !IsUsableCanvas(photo) || photo->Width() != width || photo->Height() != height)
        return nullptr;
    return held;
}

}  // namespace

CCapPhoto::CCapPhoto()
{
    std::snprintf(m_szFaceName, sizeof m_szFaceName, "%s", kDefaultFace);
    std::snprintf(m_szCaption, sizeof m_szCaption, "%s", kDefaultCaption);
}

void CCapPhoto::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    m_DegsRot = RandomReal(-10.0, 10.0);
    m_SizePcent = RandomReal(50.0, 90.0);
    m_NibbleSizePcent = RandomReal(1.0, 2.0);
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
    const int pw = std::max(1, TruncToInt(start.size.cx * Accepted(&CCapPhoto::m_SizePcent) * scale / 100.0));
    const int ph = std::max(1, TruncToInt(start.size.cy * Accepted(&CCapPhoto::m_SizePcent) * scale / 100.0));
    const std::unique_ptr<CDADC> photo = MakePhoto(start.input, scale, pw, ph);
    if (!photo) {
        if (!bAbort)
            gLogger.Log(1, "Captioned Photo: could not make the photo of %d x %d", pw, ph);
        return false;
    }
    SetPercent(start.progress, 0, 15, 100);

    const int border = TruncToInt(PercentOfDiagonal(Accepted(&CCapPhoto::m_BorderSizePcent), SIZE(pw, ph)));
    if (border > 1) {
        CDC* dc = photo->m_pDC;
        dc->FillSolidRect(0, 0, border, ph, m_colBorder);
        dc->FillSolidRect(pw - border, 0, border, ph, m_colBorder);
        dc->FillSolidRect(0, 0, pw, border, m_colBorder);
        dc->FillSolidRect(0, ph - border, pw, border, m_colBorder);
    }
    SetPercent(start.progress, 0, 25, 100);

    CGrafWizOpRot rotation;
    rotation.SetAngle(Accepted(&CCapPhoto::m_DegsRot));
    rotation.SetFillColor(m_colBkg);
    const std::unique_ptr<CDADC> turned(bAbort ? nullptr : rotation.Apply(photo.get()));
    if (bAbort)
        return false;
    if (!IsUsableCanvas(turned.get())) {
        gLogger.Log(1, "Captioned Photo: could not turn the photo");
        return false;
    }
    SetPercent(start.progress, 0, 35, 100);

    CDC* dc = start.filter->m_pDC;
    if (m_bBkgIsImage)
        DrawImageBackground(start.filter, start.input);
    else
        dc->FillSolidRect(0, 0, filterSize.cx, filterSize.cy, m_colBkg);
    if (bAbort)
        return false;
    dc->BitBlt((filterSize.cx - turned->Width()) / 2, (filterSize.cy - turned->Height()) / 2, turned->Width(),
               turned->Height(), turned->m_pDC, 0, 0, SRCCOPY);

    NibbleEdges(dc, filterSize, pw, ph);
    const bool captioned = WriteCaption(dc, filterSize);
    SetPercent(start.progress, 0, 100, 101, "");
    return captioned && !bAbort;
}

void CCapPhoto::NibbleEdges(CDC* dc, const SIZE& filterSize, int photoWidth, int photoHeight) const
{
    const double nibble = PercentOfDiagonal(Accepted(&CCapPhoto::m_NibbleSizePcent), filterSize);
    const int radius = TruncToInt(nibble);
    if (nibble <= 1.0 || radius == 0)
        return;
    const double angle = DegToRad(Accepted(&CCapPhoto::m_DegsRot));
    const CVec centre(filterSize.cx / 2, filterSize.cy / 2, 0.0);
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
    CGdiObject* oldPen = dc->SelectStockObject(NULL_PEN);
    CBrush* oldBrush = dc->SelectObject(&brush);
    for (int edge = 0; edge < 4; ++edge) {
        const CVec& from = corners[edge];
        const CVec& to = corners[(edge + 1) % 4];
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
    if (m_szCaption[0] == '\0')
        return true;
    const int height = TruncToInt(PercentOfDiagonal(Accepted(&CCapPhoto::m_TextHeightPcent), filterSize));
    CVec anchor = NormToImagePoint(Accepted(&CCapPhoto::m_Posx), Accepted(&CCapPhoto::m_Posy), &filterSize);
    anchor.y -= height / 2;

    const CSavedDcState saved(dc);
    dc->SetTextAlign(TA_CENTER | TA_TOP);
    dc->SetBkMode(TRANSPARENT);
    const CSelectedFont font(dc, TextFontDescription(height, 400, Accepted(&CCapPhoto::m_iCharSet), m_szFaceName));
    if (!font)
        return false;
    dc->SetTextColor(m_colText);
    dc->TextOut(TruncToInt(anchor.x), TruncToInt(anchor.y), m_szCaption, static_cast<int>(std::strlen(m_szCaption)));
    return true;
}
