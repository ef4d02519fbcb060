#include "imaging/Bkg.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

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
    if (m_RippleFreq >= 0.5)
        return (1.0 - std::cos(m_RippleFreq * t * kFullTurn)) / 2.0;
    return t;
}

namespace {

// One pen, re-made for every line or ring and selected again (selection
// copies its settings, so no object is made per line).
class ShadingPen {
public:
    ShadingPen(CDC* dc, int width) : m_pDC(dc), m_iWidth(width) {}
    void Use(COLORREF colour)
    {
        m_Pen.CreatePen(PS_SOLID, m_iWidth, colour);
        m_pDC->SelectObject(&m_Pen);
    }

private:
    CDC* m_pDC;
    int m_iWidth;
    CPen m_Pen;
};

}  // namespace

void CBkg::DrawIntoDC(CDC* dc, const RECT* rect) const
{
    if (!dc || !rect)
        return;
    if (m_Geom == kFlat) {
        dc->FillSolidRect(*rect, m_Col1);
        return;
    }
    int geom = m_Geom;
    if (geom < kFlat || geom > kTilted) {
        gLogger.Log(0, "CBkg::DrawIntoDC, unrecognised bkg geom: %d\n", geom);
        geom = kLeftRight;
    }
    // Pen, brush and clip come back as they were.
    const int saved = dc->SaveDC();
    dc->IntersectClipRect(rect);
    switch (geom) {
    case kTopBottom: DrawTopBottom(dc, *rect); break;
    case kCircular: DrawCircles(dc, *rect); break;
    case kElliptical: DrawEllipses(dc, *rect); break;
    case kTilted: DrawTilted(dc, *rect); break;
    default: DrawLeftRight(dc, *rect); break;
    }
    dc->RestoreDC(saved);
}

void CBkg::DrawLeftRight(CDC* dc, const RECT& r) const
{
    dc->SelectObject(static_cast<CBrush*>(GetStockObject(BLACK_BRUSH)));
    ShadingPen pen(dc, 1);
    const double w = static_cast<double>(r.right) - r.left;
    for (std::int64_t x = r.left; x <= r.right; ++x) {
        pen.Use(MixColors(ShadingWeight((x - r.left) / (w + 1.0)), m_Col1, m_Col2));
        dc->MoveTo(static_cast<int>(x), r.top);
        dc->LineTo(static_cast<int>(x), r.bottom);
    }
}

void CBkg::DrawTopBottom(CDC* dc, const RECT& r) const
{
    dc->SelectObject(static_cast<CBrush*>(GetStockObject(BLACK_BRUSH)));
    ShadingPen pen(dc, 1);
    const double h = static_cast<double>(r.bottom) - r.top;
    for (std::int64_t y = r.top; y <= r.bottom; ++y) {
        pen.Use(MixColors(ShadingWeight((y - r.top) / (h + 1.0)), m_Col2, m_Col1));
        dc->MoveTo(r.left, static_cast<int>(y));
        dc->LineTo(r.right, static_cast<int>(y));
    }
}

CVec CBkg::CentreIn(const RECT& r) const
{
    const double w = static_cast<double>(r.right) - r.left;
    const double h = static_cast<double>(r.bottom) - r.top;
    return CVec(r.left + static_cast<double>(TruncToInt(m_Center.x * w)),
                r.top + static_cast<double>(TruncToInt(m_Center.y * h)), 0.0);
}

namespace {

// The box of half-sizes a, b about c, its sides held in the int range (a
// preset may put the centre anywhere).
void EllipseAbout(CDC* dc, const CVec& c, double a, double b)
{
    dc->Ellipse(TruncToInt(c.x - a), TruncToInt(c.y - b), TruncToInt(c.x + a), TruncToInt(c.y + b));
}

}  // namespace

void CBkg::DrawCircles(CDC* dc, const RECT& r) const
{
    dc->SelectStockObject(HOLLOW_BRUSH);
    ShadingPen pen(dc, 3);
    const double w = static_cast<double>(r.right) - r.left;
    const double h = static_cast<double>(r.bottom) - r.top;
    const CVec c = CentreIn(r);
    const int radius = TruncToInt(std::sqrt((w / 2) * (w / 2) + (h / 2) * (h / 2)));
    const int rings = TruncToInt(2.0 * radius);
    for (int n = rings; n >= 1 && !bAbort; --n) {
        pen.Use(MixColors(ShadingWeight(static_cast<double>(n) / rings), m_Col2, m_Col1));
        EllipseAbout(dc, c, n, n);
    }
}

void CBkg::DrawEllipses(CDC* dc, const RECT& r) const
{
    dc->SelectStockObject(HOLLOW_BRUSH);
    ShadingPen pen(dc, 3);
    const double w = static_cast<double>(r.right) - r.left;
    const double h = static_cast<double>(r.bottom) - r.top;
    if (w <= 0.0 || h <= 0.0)
        return;
    // The ring through the corners of a centred design is the one at n = m.
    const double theta = std::atan2(h, w);
    const double d = std::sqrt(w * w + h * h) / 2.0;
    const double a = std::cos(theta) * w / 2.0;
    const double b = std::sin(theta) * h / 2.0;
    const double s = std::sqrt(a * a + b * b) / d;
    const std::int64_t rx = TruncToInt(w * s) + 1;
    const std::int64_t ry = TruncToInt(h * s) + 1;
    const std::int64_t m = std::max(rx, ry);
    const CVec c = CentreIn(r);
    for (std::int64_t n = 2 * m; n >= 1 && !bAbort; --n) {
        pen.Use(MixColors(ShadingWeight(static_cast<double>(n) / static_cast<double>(m)), m_Col2, m_Col1));
        EllipseAbout(dc, c, static_cast<double>(n * rx / m), static_cast<double>(n * ry / m));
    }
}

void CBkg::DrawTilted(CDC* dc, const RECT& r) const
{
    ShadingPen pen(dc, 2);
    const double w = static_cast<double>(r.right) - r.left;
    const double h = static_cast<double>(r.bottom) - r.top;
    const double length = 2.0 * std::max(w, h);
    if (!(length > 0.0))
        return;
    const CVec pivot((r.left + static_cast<double>(r.right)) / 2.0, (r.top + static_cast<double>(r.bottom)) / 2.0,
                     0.0);
    const double angle = DegToRad(m_DegsAngle);
    const int last = TruncToInt(length);
    for (int i = TruncToInt(-length); i < last; ++i) {
        CVec from(-length + r.left, i + static_cast<double>(r.top), 0.0);
        CVec to(length + r.left, i + static_cast<double>(r.top), 0.0);
        from.RotateAbout2D(angle, pivot);
        to.RotateAbout2D(angle, pivot);
        pen.Use(MixColors(ShadingWeight(i / length), m_Col1, m_Col2));
        dc->MoveTo(TruncToInt(from.x), TruncToInt(from.y));
        dc->LineTo(TruncToInt(to.x), TruncToInt(to.y));
    }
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
    if (canvas.IsValid() && VicFromDADC(&image, &canvas))
        dib = image.ToPackedDib();
    if (!dib || !dib->IsValid()) {
        gLogger.Log(0, "MakeImageFromBkg, imagetodib failed\nrcode=%d", kVicErrNoMemory);
        return nullptr;
    }
    return dib;
}
