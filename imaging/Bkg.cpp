/*
 * Holds a background design's settings and draws them. Reset, the comparison, the clamped setters,
 * Randomize and ParamIO keep the fields within the designer's ranges. DrawIntoDC fills a flat
 * design directly; any other geometry is turned into one CGradedRows, whose rows RunInBands paints
 * inside the rectangle's clip. DrawIntoDADC and MakeImageFromBkg draw onto a whole canvas, and the
 * latter converts that canvas into a packed bitmap.
 */
#include "imaging/Bkg.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "imaging/Bands.h"
#include "imaging/BkgRows.h"
#include "imaging/ColorHelpers.h"
#include "imaging/DADC.h"
#include "imaging/Logger.h"
#include "imaging/PackedDib.h"
#include "imaging/ParamIO.h"
#include "imaging/Progress.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"
#include "imaging/VicImage.h"
#include "platform/gdi/DC.h"

// Reset gives the same values as the member initializers, so a new design and a reset one compare
// equal.
CBkg::CBkg() { Reset(); }

void CBkg::Reset()
{
    m_Col1 = RGB(0, 0, 0);
    m_Col2 = RGB(255, 255, 255);
    m_Geom = kFlat;
    m_eImageType = kDesign;
    m_RippleFreq = 0.0;
    m_Center = CVec(0.5, 0.5, 0.0);
    m_DegsAngle = 0.0;
}

bool CBkg::operator==(const CBkg& other) const
{
    // Reals as the settings lines show them: a design written and read back
    // is the same design.
    return m_Geom == other.m_Geom && m_Col1 == other.m_Col1 && m_Col2 == other.m_Col2 &&
           m_eImageType == other.m_eImageType && IsEqualParam(m_RippleFreq, other.m_RippleFreq) &&
           IsEqualParam(m_DegsAngle, other.m_DegsAngle) && IsEqualVecParam(m_Center, other.m_Center) &&
           m_Center.w == other.m_Center.w;
}

void CBkg::SetRippleFreq(double f) { m_RippleFreq = KeepWithinRange(f, 0.0, kMaxRippleFreq); }

void CBkg::SetDegsAngle(double degrees) { m_DegsAngle = KeepWithinRange(degrees, -kMaxDegsAngle, kMaxDegsAngle); }

void CBkg::Randomize(double brightness, int imagePercent, int geometryPercent)
{
    // An image design returns before any more draws, so its colours and geometry keep their
    // previous values.
    if (RandomInt(0, 100) < imagePercent) {
        m_eImageType = kImage;
        return;
    }
    m_eImageType = kDesign;
    const COLORREF first = RandomColor();
    m_Col1 = ScaleColor(first, brightness);
    const COLORREF second = RandomColor();
    m_Col2 = ScaleColor(second, brightness);
    if (RandomInt(0, 100) < geometryPercent) {
        if (RandomInt(0, 100) < 20)
            m_RippleFreq = 1.0;
        else
            m_RippleFreq = RandomReal(0.0, 16.666666666666668);
        m_Geom = RandomInt(kLeftRight, kTilted);
        // The order of draws is y before x; swapping them would change which design a given random
        // sequence yields.
        const double y = RandomReal(0.0, 1.0);
        const double x = RandomReal(0.0, 1.0);
        m_Center = CVec(x, y, 0.0);
        m_DegsAngle = RandomReal(-180.0, 180.0);
    } else {
        m_Geom = kFlat;
    }
}

void CBkg::ParamIO(FILE* file, int write, const char* suffix)
{
    const std::string prefix = std::string("BKG") + (suffix ? suffix : "");
    auto key = [&prefix](const char* name) { return prefix + "_" + name; };
    // The geometry is stored only once the whole block has been read.
    int geom = write ? m_Geom : kFlat;
    ParamIOInt(file, key("Geom").c_str(), &geom, write);
    ParamIOColor(file, key("Col1").c_str(), &m_Col1, write);
    ParamIOColor(file, key("Col2").c_str(), &m_Col2, write);
    ParamIOEnum(file, "m_eImageType", &m_eImageType, write);
    ParamIODouble(file, key("RippleFreq").c_str(), &m_RippleFreq, write);
    ParamIOVec(file, key("Center").c_str(), &m_Center, write);
    ParamIODouble(file, key("DegsAngle").c_str(), &m_DegsAngle, write);
    if (!write) {
        // A hand-edited preset is brought into the designer's ranges.
        m_Geom = KeepWithinRange(geom, static_cast<int>(kFlat), static_cast<int>(kTilted));
        m_eImageType = KeepWithinRange(m_eImageType, static_cast<int>(kDesign), static_cast<int>(kGreyImage));
        SetRippleFreq(m_RippleFreq);
        SetDegsAngle(m_DegsAngle);
    }
}

double CBkg::ShadingWeight(double t) const
{
    // Below 0.5 the weight is t itself; from 0.5 up it follows (1 - cos) / 2, which stays within
    // 0..1 and is 0 at t = 0.
    if (m_RippleFreq >= 0.5)
        return (1.0 - std::cos(m_RippleFreq * t * kFullTurn)) / 2.0;
    return t;
}

void CBkg::DrawIntoDC(CDC* dc, const RECT* rect) const
{
    if (!dc || !rect)
        return;
    // A flat design shows only the first colour; the second is ignored.
    if (m_Geom == kFlat) {
        dc->FillSolidRect(*rect, m_Col1);
        return;
    }
    int geom = m_Geom;
    // Reading clamps the geometry, but a value set directly on the field can still be out of
    // range, so it is logged and drawn left to right.
    if (geom < kFlat || geom > kTilted) {
        gLogger.Log(0, "CBkg::DrawIntoDC, unrecognised bkg geom: %d\n", geom);
        geom = kLeftRight;
    }
    // The clip comes back as it was.
    const int saved = dc->SaveDC();
    dc->IntersectClipRect(rect);
    // Every shade is computed once here; the bands only read it, concurrently, through the const
    // PaintRows.
    const CGradedRows rows(*this, geom, *rect, *dc);
    // Rows are painted in bands on every core; the rings can be stopped,
    // between runs of 16 rows.
    const bool stoppable = geom == kCircular || geom == kElliptical;
    constexpr int kStopRows = 16;
    const int top = rows.FirstRow();
    // Bands are numbered from 0, so each is shifted by top: with top 10 and a band of 16..32, rows
    // 26..41 are painted.
    RunInBands(rows.EndRow() - top, [&](int bandFirst, int bandEnd) {
        const int end = top + bandEnd;
        // Only the ring geometries check bAbort, between runs of 16 rows; the other geometries
        // always finish the whole rectangle.
        for (int y = top + bandFirst; y < end && !(stoppable && bAbort); y += kStopRows)
            rows.PaintRows(y, std::min(y + kStopRows, end));
    });
    dc->RestoreDC(saved);
}

void CBkg::DrawIntoDADC(CDADC* canvas) const
{
    if (!canvas || !canvas->m_pDC)
        return;
    const RECT whole(0, 0, canvas->Width(), canvas->Height());
    DrawIntoDC(canvas->m_pDC, &whole);
}

std::unique_ptr<PackedDib> MakeImageFromBkg(const CBkg& design, int width, int height)
{
    CDADC canvas(SIZE(width, height));
    design.DrawIntoDADC(&canvas);
    VicImage image;
    std::unique_ptr<PackedDib> dib;
    // A canvas that could not be made is never converted; it falls through to the failure below.
    if (canvas.IsValid() && VicFromDADC(&image, &canvas))
        dib = image.ToPackedDib();
    if (!dib || !dib->IsValid()) {
        // The same no-memory code is logged whether the canvas, the conversion or the bitmap
        // failed.
        gLogger.Log(0, "MakeImageFromBkg, imagetodib failed\nrcode=%d", kVicErrNoMemory);
        return nullptr;
    }
    return dib;
}
