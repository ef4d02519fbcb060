/*
 * Draws a spider's web over the background in stages. The input's force field is built first, then
 * the radial end points around the frame, then a grid of ring points along each radial, which is
 * wobbled and sagged, and last the threads and dew drops. Every point is in input pixels; only
 * DrawSegment multiplies by the scale. Radials are drawn before rings, and every segment goes
 * through one painter, which reads the field and the dew level computed beforehand. The global
 * bAbort flag stops each loop, and a bad colour mode sets it too.
 */
#include "effects/SpidersWeb.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "engine/ApplyStart.h"
#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "engine/Pooled.h"
#include "engine/helpers/Backgrounds.h"
#include "engine/helpers/ColorVariation.h"
#include "engine/helpers/ForceField.h"
#include "engine/helpers/ValueTables.h"
#include "imaging/ColorHelpers.h"
#include "imaging/DADC.h"
#include "imaging/DrawHelpers.h"
#include "imaging/Geometry.h"
#include "imaging/HsvColor.h"
#include "imaging/Logger.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CSpidersWeb> gRegistrar;

// The eWebCol texts in value order, so a table index is the enum value.
const char* const kWebColTexts[] = {"From Image", "Random", "Fixed"};

constexpr double kHalfPi = 1.570796326795;
constexpr double kPi = 3.14159265359;

// The web's anchors and centre, input pixels.
struct WebFrame {
    POINT a;       // top-left anchor
    POINT b;       // top-right anchor
    POINT c;       // bottom middle
    POINT centre;
};

// The anchors sit on the top corners, the third point on the bottom row's middle and the centre at
// the integer middle: a 101 by 80 input gives (0,0), (100,0), (50,79) and (50,40).
WebFrame MakeWebFrame(const SIZE& size)
{
    return {POINT(0, 0), POINT(size.cx - 1, 0), POINT(size.cx / 2, size.cy - 1), POINT(size.cx / 2, size.cy / 2)};
}

// b points on the circle about the centre through the bottom middle, at
// angles from start to end (exclusive), rows growing downwards.
void AddArcPoints(std::vector<POINT>& ends, const WebFrame& f, int height, int b, double start, double end)
{
    // The radius is the centre's distance to the bottom row, so an angle of kHalfPi lands on the
    // bottom middle. The span is split into b+1 steps and only steps 1..b are taken, leaving out
    // both ends, which the caller adds as corner or middle points.
    const double radius = height - f.centre.y;
    for (int i = 1; i <= b; ++i) {
        const double a = start + i * (end - start) / (b + 1);
        ends.emplace_back(TruncToInt(f.centre.x + std::cos(a) * radius), TruncToInt(f.centre.y + std::sin(a) * radius));
    }
}

// The radials' end points: the bottom middle, the right arc, the top-right
// corner, the top edge right to left, the top-left corner, the left arc.
std::vector<POINT> MakeRadialEnds(const WebFrame& f, const SIZE& size, int radials)
{
    std::vector<POINT> ends;
    // Three fixed points plus three groups of b give 3 + 3b ends. 30 radials give b = 9 and 30
    // ends, and 31 or 32 give the same. Under 6 radials b is 0, and the empty list makes Apply
    // return false.
    const int b = (radials - 3) / 3;
    if (b <= 0)
        return ends;
    const int w = size.cx;
    ends.push_back(f.c);
    // The first arc sweeps from straight down, through the right side, up toward the top-right
    // corner's direction; that angle is negative because rows grow downwards.
    AddArcPoints(ends, f, size.cy, b, kHalfPi, -std::atan2(f.centre.y, w - f.centre.x));
    ends.push_back(f.b);
    // Integer steps from right to left that leave out both corners: w = 100 and b = 9 give x = 90,
    // 80, ..., 10.
    for (int i = 1; i <= b; ++i)
        ends.emplace_back(w - w * i / (b + 1), 0);
    ends.push_back(f.a);
    // The second arc starts past half a turn, pointing at the top-left corner, and comes back
    // through the left side to straight down. The list therefore goes round the frame in one
    // direction, so neighbouring ends are neighbouring radials.
    AddArcPoints(ends, f, size.cy, b, std::abs(std::atan2(f.centre.y, f.centre.x)) + kPi, kHalfPi);
    if (ends.size() > static_cast<size_t>(CSpidersWeb::kMaxPoints))
        ends.resize(CSpidersWeb::kMaxPoints);
    return ends;
}

struct WebPainter {
    CDC* dc;
    const CDADC* input;
    const BYTE* field;
    SIZE size;
    int scale;
    int dewLevel;
    double dewDiam;  // input pixels
    bool threads;
    int threadMode;
    int dewMode;
    COLORREF threadColour;
    COLORREF dewColour;
    CPenAndBrush* tools;

    // From the image, the input pixel (clamped to the edges) is varied at random. An unknown mode
    // is logged, sets bAbort and gives black, so the drawing loops stop.
    COLORREF GetWebColor(int x, int y, COLORREF fixed, int mode) const
    {
        switch (mode) {
        case WEB_COL_FROM_IMAGE:
            return RandomColorVariation(input->GetPixelClamped(x, y), 0.25);
        case WEB_COL_RANDOM:
            return RandomColor();
        case WEB_COL_FIXED:
            return fixed;
        default:
            gLogger.Log(1, "Bad spider color : %d\n", mode);
            bAbort = 1;
            return RGB(0, 0, 0);
        }
    }

    void DrawSegment(const CVec& p, const CVec& q) const
    {
        const int s = scale;
        // The thread's colour is sampled at the segment's midpoint in input pixels, while the line
        // itself is drawn at scale with a pen s wide.
        if (threads) {
            const COLORREF colour = GetWebColor(TruncToInt((p.x + q.x) / 2), TruncToInt((p.y + q.y) / 2),
                                                threadColour, threadMode);
            tools->Set(PS_SOLID, s, colour, colour);
            dc->MoveTo(TruncToInt(p.x * s), TruncToInt(p.y * s));
            dc->LineTo(TruncToInt(q.x * s), TruncToInt(q.y * s));
        }
        // One try per three drop diameters of length, plus one: a 30-pixel segment with 1.5-pixel
        // drops gets 20 / 3 + 1 = 7 tries. Each try lands at a random place away from the ends. It
        // is kept only inside the input and where the field is above the dew level, so drops
        // gather on bright areas even on points wobbled or sagged off the picture.
        const int tries = TruncToInt(p.Dist2D(q) / dewDiam) / 3 + 1;
        const int r = std::max(1, TruncToInt(s * dewDiam / 2));
        for (int i = 0; i < tries; ++i) {
            const double t = RandomReal(0.025, 0.975);
            const int x = TruncToInt(p.x + (q.x - p.x) * t);
            const int y = TruncToInt(p.y + (q.y - p.y) * t);
            if (x < 0 || y < 0 || x >= size.cx || y >= size.cy ||
                field[static_cast<size_t>(y) * size.cx + x] <= dewLevel)
                continue;
            const COLORREF colour = GetWebColor(x, y, dewColour, dewMode);
            tools->Set(PS_SOLID, s, colour, colour);
            dc->Ellipse(x * s - r, y * s - r, x * s + r, y * s + r);
        }
    }
};

}  // namespace

const ValueTable kWebColTable = {kWebColTexts,
                                 static_cast<int>(std::size(kWebColTexts)),
                                 "GetWebColDesc could not match type%d\n",
                                 "GetWebColFromDesc(%s) could not match\n",
                                 "Could not get string selection",
                                 0,
                                 false};

const char* GetWebColDesc(int value) { return TableDesc(kWebColTable, value); }
int GetWebColFromDesc(const char* text) { return TableFromDesc(kWebColTable, text); }

void CSpidersWeb::AutoChooseFilterParams(CHsvColor* hsv, const SIZE* /*imageSize*/)
{
    if (hsv) {
        hsv->SetSmooth(0);
        hsv->m_bInvert = 0;
    }
    m_Bkg.m_eImageType = CBkg::kImage;
    m_bThreadsVisible = RandomInt(0, 100) <= 95;
    m_iNumRings = RandomIntBetween(20, 70);
    m_iNumRadials = RandomIntBetween(20, 70);
    m_iAreaPcent = RandomIntBetween(1, 50);
    m_Wobble = RandomReal(0.0, 1.0);
    m_DewDiam = RandomReal(0.1, 0.55);
    m_Gravity = RandomReal(0.0, 0.85);
    m_colThread = ScaleColor(RandomColor(), 5.0);
    m_colDew = ScaleColor(RandomColor(), 5.0);
    m_eThreadCol = WEB_COL_FIXED;
    m_eDewCol = WEB_COL_FIXED;
}

bool CSpidersWeb::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    ProgressValue* progress = start.progress;
    SetPercent(progress, 0, 2, 100, "The spider and I...");
    DrawBackground(start.filter, start.input, m_Bkg);
    const PooledField field(CreateForceField(start.input, &args->m_HsvColor));
    if (!field)
        return false;
    SetPercent(progress, 0, 5, 100, "Sit watching the fly...");
    const SIZE size = start.size;
    const WebFrame frame = MakeWebFrame(size);
    const std::vector<POINT> ends = MakeRadialEnds(frame, size, Accepted(&CSpidersWeb::m_iNumRadials));
    const int n = static_cast<int>(ends.size());
    if (n == 0)
        return false;
    const int rings = Accepted(&CSpidersWeb::m_iNumRings);
    // Point j of radial q sits at q * rings + j; the point lambda below reads the same layout.
    std::vector<CVec> radials(static_cast<size_t>(n) * rings);
    SetPercent(progress, 0, 10, 100, "In a world...");

    // Radials: from half the diagonal out along each end's direction in to
    // the centre, every point wobbled.
    const double wobble = PercentOfDiagonal(Accepted(&CSpidersWeb::m_Wobble), size);
    const double reach = PercentOfDiagonal(50.0, size);
    const CVec centre(frame.centre.x, frame.centre.y, 0.0);
    for (int q = 0; q < n; ++q) {
        const CVec end(ends[q].x, ends[q].y, 0.0);
        const double d = centre.Dist2D(end);
        // An end on the centre (a picture of a pixel or two) has no direction.
        const double k = d > 0.0 ? reach / d : 0.0;
        for (int j = 0; j < rings && !bAbort; ++j) {
            CVec& p = radials[static_cast<size_t>(q) * rings + j];
            centre.Lerp(p, end, (1.0 - static_cast<double>(j) / (rings - 1)) * k);
            p.x += RandomReal(-wobble / 2.0, wobble / 2.0);
            p.y += RandomReal(-wobble / 2.0, wobble / 2.0);
            p.z = 0.0;
        }
    }
    // Sag: points far from both anchors drop most.
    const double diagonal = PercentOfDiagonal(100.0, size);
    const CVec a(frame.a.x, frame.a.y, 0.0), b(frame.b.x, frame.b.y, 0.0);
    // Multiplying y leaves the top row, where the anchors are, in place and pulls lower points
    // down. On a 100 by 100 input the point (50, 90) is about 102.5 from its nearer anchor, 0.725
    // of the diagonal, so gravity 0.425 moves it to y of about 117.7.
    for (CVec& p : radials)
        p.y *= 1.0 + Accepted(&CSpidersWeb::m_Gravity) * std::min(p.Dist2D(a), p.Dist2D(b)) / diagonal;

    SetPercent(progress, 0, 20, 100, "Without sound...");
    // GetAutoMidToneLevel chooses the level from the area percent over the force field; dew drops
    // go only where the field is above it.
    const int dewLevel = GetAutoMidToneLevel(Accepted(&CSpidersWeb::m_iAreaPcent), field.get(), &size);

    CDC* dc = start.filter->m_pDC;
    CPenAndBrush tools(dc);
    const WebPainter painter{dc,
                             start.input,
                             field.get(),
                             size,
                             start.scale,
                             dewLevel,
                             PercentOfDiagonal(Accepted(&CSpidersWeb::m_DewDiam), size),
                             m_bThreadsVisible,
                             Accepted(&CSpidersWeb::m_eThreadCol),
                             Accepted(&CSpidersWeb::m_eDewCol),
                             m_colThread,
                             m_colDew,
                             &tools};
    auto point = [&](int radial, int ring) -> const CVec& { return radials[static_cast<size_t>(radial) * rings + ring]; };
    // Radial threads join consecutive points of one radial. The ring threads after them join the
    // same ring index on neighbouring radials and wrap from the last radial to the first, which
    // closes each ring.
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j + 1 < rings; ++j)
            painter.DrawSegment(point(i, j), point(i, j + 1));
        SetPercent(progress, 20, 80, i * 100 / n);
        if (bAbort)
            break;
    }
    for (int k = 0; k < rings && !bAbort; ++k) {
        for (int l = 0; l < n; ++l)
            painter.DrawSegment(point(l, k), point((l + 1) % n, k));
        SetPercent(progress, 80, 100, k * 100 / rings);
    }
    SetPercent(progress, 0, 100, 101, "");
    return !bAbort;
}
