/*
 * Gathers drawing helpers shared by effects. They cover backgrounds from a design or the stretched
 * input, random colour variations and contrasts, palette matching, and point and stroke geometry.
 * They also cover leaf outlines, filled frame shapes, tiled textures from the texture folder,
 * random non-overlapping circles, colour bands painted from a byte force field, and reflection in
 * a circle. The functions are independent of one another. The state they touch is the canvases and
 * DCs passed in, the shared DADC pool for textures, and the random generator. Many return early on
 * a null pointer or invalid canvas.
 */
#include "engine/DrawHelpers.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/FilterArgs.h"
#include "imaging/AppServices.h"
#include "imaging/Bkg.h"
#include "imaging/ColorHelpers.h"
#include "imaging/DADC.h"
#include "imaging/DadcPool.h"
#include "imaging/HsvColor.h"
#include "imaging/Logger.h"
#include "imaging/Polygon.h"
#include "imaging/PsOp.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/GdiObjects.h"

// ---- Backgrounds

namespace {

// Fits the whole input onto the whole output, so the picture is distorted when their proportions
// differ.
void StretchWholeCanvas(CDADC* output, const CDADC* input)
{
    CDC* dc = output->m_pDC;
    dc->SetStretchBltMode(COLORONCOLOR);
    dc->StretchBlt(0, 0, output->Width(), output->Height(), input->m_pDC, 0, 0, input->Width(), input->Height(),
                   SRCCOPY);
}

}  // namespace

bool DrawBackground(CDADC* output, const CDADC* input, const CBkg& bkg)
{
    if (!output || !output->IsValid())
        return false;
    // kDesign draws the background's own design and needs no input; the two image types need a
    // valid input.
    switch (bkg.m_eImageType) {
    case CBkg::kDesign:
        bkg.DrawIntoDADC(output);
        return true;
    case CBkg::kImage:
    case CBkg::kGreyImage:
        if (!input || !input->IsValid())
            return false;
        StretchWholeCanvas(output, input);
        // The grey image is the stretched image, turned grey afterwards.
        if (bkg.m_eImageType == CBkg::kGreyImage)
            output->MakeGray();
        return true;
    default:
        gLogger.Log(0, "DrawBackground, bad image type:%d", bkg.m_eImageType);
        return false;
    }
}

// A default background with only its type set to kImage, so the input is stretched over the
// output.
bool DrawImageBackground(CDADC* output, const CDADC* input)
{
    CBkg bkg;
    bkg.m_eImageType = CBkg::kImage;
    return DrawBackground(output, input, bkg);
}

bool CopyInputToFilter(CFilterArgs* args)
{
    if (!args)
        return false;
    // The filter canvas can be larger than the input, so the input is stretched onto it rather
    // than copied.
    return DrawImageBackground(args->pdcFil, args->pdcIn);
}

// ---- Colours

COLORREF RandomColorVariation(COLORREF colour, double strength)
{
    // Written as a negated range test so that NaN also returns the colour unchanged.
    if (!(strength >= 0.0 && strength <= 1.0))
        return colour;
    CHsvColor hsv;
    hsv.SetFromRgb(colour);
    // Strength 1 moves the hue by up to 179 degrees either way and saturation and value by up to
    // 0.5; strength 0.2 gives 35.8 degrees and 0.1.
    const double hue = hsv.GetHue() + RandomReal(-179.0 * strength, 179.0 * strength);
    const double sat = hsv.GetSat() + RandomReal(-strength / 2.0, strength / 2.0);
    const double val = hsv.GetVal() + RandomReal(-strength / 2.0, strength / 2.0);
    hsv.SetHsv(hue, sat, val);
    return hsv.GetColorRef();
}

void PutVariedPixel(CDC* dc, int x, int y, int scale, COLORREF colour, double strength)
{
    if (!dc)
        return;
    const COLORREF varied = RandomColorVariation(colour, strength);
    // At scale 1 a single pixel; otherwise the block standing for input pixel (x, y), e.g. at
    // scale 3 a 3 x 3 square at (3x, 3y).
    if (scale == 1)
        dc->SetPixelV(x, y, varied);
    else
        dc->FillSolidRect(x * scale, y * scale, scale, scale, varied);
}

COLORREF RandomContrastColor(COLORREF colour)
{
    CHsvColor hsv;
    hsv.SetFromRgb(colour);
    double hue = hsv.GetHue();
    double val = hsv.GetVal();
    // Half the time the opposite hue at a random value (hue 200 becomes 20); otherwise the
    // inverted value at a random hue. Saturation is random in both cases.
    if (RandomBool()) {
        hue += 180.0;
        if (hue >= 360.0)
            hue -= 360.0;
        val = RandomReal(0.0, 1.0);
    } else {
        val = 1.0 - val;
        hue = RandomReal(0.0, 359.9);
    }
    const double sat = RandomReal(0.0, 1.0);
    hsv.SetHsv(hue, sat, val);
    return hsv.GetColorRef();
}

void RandomColorPair(COLORREF* first, COLORREF* second)
{
    // The first colour is a random colour scaled by 1.2; the second is a contrast to it. Either
    // output pointer may be null.
    const COLORREF a = ScaleColor(RandomColor(), 1.2);
    const COLORREF b = RandomContrastColor(a);
    if (first)
        *first = a;
    if (second)
        *second = b;
}

namespace {

int ChannelDifference(BYTE a, BYTE b) { return std::abs(static_cast<int>(a) - static_cast<int>(b)); }

}  // namespace

COLORREF FindNearestPaletteColor(const COLORREF* palette, unsigned count, COLORREF colour)
{
    if (!palette)
        return RGB(0, 0, 0);
    // Distance is the sum of channel differences with green counted twice, e.g. against (100, 100,
    // 100) the colour (110, 100, 100) scores 10 and (100, 110, 100) scores 20. Only a strictly
    // smaller score replaces the best, so ties keep the earliest entry.
    unsigned best = 0;
    // Above any reachable score (at most 4 x 255 = 1020), so entry 0 always sets the first best.
    int bestDistance = 255000;
    for (unsigned i = 0; i < count; ++i) {
        const COLORREF c = palette[i];
        const int d = ChannelDifference(GetRValue(c), GetRValue(colour)) +
                      2 * ChannelDifference(GetGValue(c), GetGValue(colour)) +
                      ChannelDifference(GetBValue(c), GetBValue(colour));
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return palette[best];
}

// Unweighted sum of channel differences, 0..765.
unsigned ColorDistance(COLORREF a, COLORREF b)
{
    return static_cast<unsigned>(ChannelDifference(GetRValue(a), GetRValue(b)) +
                                 ChannelDifference(GetGValue(a), GetGValue(b)) +
                                 ChannelDifference(GetBValue(a), GetBValue(b)));
}

// Each channel is scaled by level / 255 with integer truncation, e.g. (255, 100, 0) at level 128
// gives (128, 50, 0).
COLORREF ScaleRgbByLevel(int red, int green, int blue, int level)
{
    // RGB keeps the low byte of each quotient.
    return RGB(red * level / 255, green * level / 255, blue * level / 255);
}

// ---- Points

void ScalePoints(POINT* out, const POINT* in, unsigned count, int factor)
{
    if (!out || !in)
        return;
    for (unsigned i = 0; i < count; ++i) {
        out[i].x = in[i].x * factor;
        out[i].y = in[i].y * factor;
    }
}

POINT GetMeanPoint(const POINT* points, unsigned count)
{
    // Null or empty input gives (0, 0).
    POINT mean(0, 0);
    if (!points || count == 0)
        return mean;
    // Sums are kept in long long so that many large coordinates do not overflow LONG. The division
    // truncates toward zero.
    long long sx = 0, sy = 0;
    for (unsigned i = 0; i < count; ++i) {
        sx += points[i].x;
        sy += points[i].y;
    }
    mean.x = static_cast<LONG>(sx / count);
    mean.y = static_cast<LONG>(sy / count);
    return mean;
}

void JitterPoint(POINT* point, int n)
{
    if (!point)
        return;
    point->x += RandomInt(-n, n);
    point->y += RandomInt(-n, n);
}

void JitterPointWithin(POINT* point, int n, const SIZE* size)
{
    if (!point || !size)
        return;
    JitterPoint(point, n);
    // After jittering, the point is clamped to 0..cx-1 and 0..cy-1, so it stays on the canvas.
    if (point->x >= size->cx)
        point->x = size->cx - 1;
    if (point->x < 0)
        point->x = 0;
    if (point->y >= size->cy)
        point->y = size->cy - 1;
    if (point->y < 0)
        point->y = 0;
}

// Varies a by up to the fraction f of itself, e.g. a = 10 and f = 0.2 give a value between 8 and
// 12.
double VaryByFraction(double a, double f) { return a + RandomReal(-f, f) * a; }

// Maps u and v in -1..1 to pixels, with y flipped. (-1, 1) gives (0, 0), (0, 0) the centre, and
// (1, -1) gives (cx, cy).
CVec NormToImagePoint(double u, double v, const SIZE* size)
{
    const double halfW = size->cx / 2.0;
    const double halfH = size->cy / 2.0;
    return CVec(halfW + halfW * u, halfH - halfH * v, 0.0);
}

// ---- Strokes

void GetStrokeEnds(const CStroke& stroke, POINT* from, POINT* to)
{
    // Half-offsets from the centre, e.g. angle 0 and length 20 give dx 0 and dy 10, so dx is
    // raised to 1.
    int dx = TruncToInt(std::sin(stroke.angle) * stroke.length) / 2;
    const int dy = TruncToInt(std::cos(stroke.angle) * stroke.length) / 2;
    // Never a single point: a stroke too short in either direction widens.
    if (dx == 0 || dy == 0)
        ++dx;
    *from = POINT(stroke.x - dx, stroke.y - dy);
    *to = POINT(stroke.x + dx, stroke.y + dy);
}

void DrawStroke(const CStroke* stroke, CDC* dc, CPsOp* ps)
{
    if (!stroke)
        return;
    POINT from, to;
    GetStrokeEnds(*stroke, &from, &to);
    // Either target may be null; each one given gets the same segment.
    if (dc) {
        dc->MoveTo(from);
        dc->LineTo(to);
    }
    if (ps)
        ps->WriteLine(from.x, from.y, to.x, to.y);
}

double GetAngleToPoint(POINT p, POINT c)
{
    // Angle from c to p with y pointing up, e.g. p straight above c on screen (smaller y) gives
    // pi/2.
    return std::atan2(static_cast<double>(c.y) - p.y, static_cast<double>(p.x) - c.x);
}

// ---- Outlines

namespace {

struct UnitPoint {
    double x;
    double y;
};

// Ten points going round the outline, x in -0.5..0.5 and y in -1..1, used as given with no
// mirroring.
constexpr UnitPoint kLeafShape1[10] = {{-0.5, 0},  {-0.25, 0.6}, {0.15, 1.0},  {0.35, 0.8},   {0.4, 0.4},
                                       {0.5, 0},   {0.4, -0.4},  {0.35, -0.8}, {0.15, -1.0}, {-0.25, -0.6}};
// The upper half; the lower half mirrors its inner points.
constexpr UnitPoint kLeafShape2[9] = {{-0.5, 0},     {-0.47, 0.1}, {-0.47, 0.2}, {-0.4, 0.29}, {-0.26, 0.33},
                                      {-0.1, 0.28}, {0.13, 0.15}, {0.37, 0.02}, {0.45, 0}};

// The points, then the inner ones (last - 1 down to 1) mirrored in y.
void AddMirroredOutline(CPolygon& polygon, const UnitPoint* points, int count, double offset)
{
    for (int i = 0; i < count; ++i)
        polygon.AddVertexXYZ(points[i].x + offset, points[i].y, 0.0);
    // The first and last points are skipped in the mirrored half; for kLeafShape2 they lie on y =
    // 0 and would repeat.
    for (int i = count - 2; i >= 1; --i)
        polygon.AddVertexXYZ(points[i].x + offset, -points[i].y, 0.0);
}

}  // namespace

std::unique_ptr<CPolygon> MakeLeafPolygon(int shape, double offset)
{
    auto polygon = std::make_unique<CPolygon>();
    if (shape == 1) {
        for (const UnitPoint& p : kLeafShape1)
            polygon->AddVertexXYZ(p.x + offset, p.y, 0.0);
    } else if (shape == 2) {
        // Nine points give 9 + 7 = 16 vertices.
        AddMirroredOutline(*polygon, kLeafShape2, 9, offset);
    } else {
        // Any other shape is six points with x from -0.5 to 0.5 in steps of 0.2, and y half the
        // sine of kHalfTurn * t. Mirrored, they give 6 + 4 = 10 vertices.
        UnitPoint lens[6];
        for (int i = 0; i < 6; ++i) {
            const double t = i / 5.0;
            lens[i] = {t - 0.5, std::sin(kHalfTurn * t) / 2.0};
        }
        AddMirroredOutline(*polygon, lens, 6, offset);
    }
    polygon->SetClosed(true);
    return polygon;
}

// ---- Frames

namespace {

// Selects the null pen and a solid brush of the colour for one shape and
// puts the previous pen and brush back afterwards.
class FrameFill {
public:
    FrameFill(CDC* dc, COLORREF colour) : m_pDC(dc), m_Brush(colour)
    {
        // The null pen fills the shape without an outline; the old pen and brush are kept so the
        // destructor can restore them.
        m_pOldPen = static_cast<CPen*>(dc->SelectStockObject(NULL_PEN));
        m_pOldBrush = dc->SelectObject(&m_Brush);
    }
    // Restoring in the destructor leaves the DC as it was found, whatever path leaves the drawing
    // function.
    ~FrameFill()
    {
        m_pDC->SelectObject(m_pOldPen);
        m_pDC->SelectObject(m_pOldBrush);
    }
    FrameFill(const FrameFill&) = delete;
    FrameFill& operator=(const FrameFill&) = delete;

private:
    CDC* m_pDC;
    CBrush m_Brush;
    CPen* m_pOldPen;
    CBrush* m_pOldBrush;
};

}  // namespace

void FillFrameRectangle(CDC* dc, const SIZE* size, int b, COLORREF colour)
{
    if (!dc || !size)
        return;
    // b is the border left unfilled on each side, e.g. 400 x 300 with b 10 fills 380 x 280 at (10,
    // 10).
    dc->FillSolidRect(b, b, size->cx - 2 * b, size->cy - 2 * b, colour);
}

void FillFrameOval(CDC* dc, const SIZE* size, int b, COLORREF colour)
{
    if (!dc || !size)
        return;
    FrameFill fill(dc, colour);
    dc->Ellipse(b, b, size->cx - b, size->cy - b);
}

void FillFrameOctagon(CDC* dc, const SIZE* size, int b, COLORREF colour)
{
    if (!dc || !size)
        return;
    const int w = size->cx, h = size->cy;
    const int qw = w / 4, qh = h / 4;
    // The corners are cut a quarter of each side in from the ends, e.g. 400 x 300 with b 0 has its
    // top edge run from (100, 0) to (300, 0).
    const POINT corners[8] = {{qw, b},         {w - qw, b}, {w - b, qh}, {w - b, h - qh},
                              {w - qw, h - b}, {qw, h - b}, {b, h - qh}, {b, qh}};
    FrameFill fill(dc, colour);
    dc->Polygon(corners, 8);
}

// ---- Sizes

SIZE GetReducedSize(const SIZE* size, int factor)
{
    // A factor below 1 cannot reduce anything.
    if (factor < 1)
        return *size;
    // Reduces only when both sides stay above 20. For 400 x 300, factor 10 gives 40 x 30, but
    // factor 20 would give 20 x 15, so the size comes back unchanged.
    const SIZE reduced(size->cx / factor, size->cy / factor);
    if (reduced.cx > 20 && reduced.cy > 20)
        return reduced;
    return *size;
}

// ---- Textures

namespace {

// The texture's file, or empty when there is none.
std::string FindTextureFile(const char* name)
{
    const std::string dir = AppServices().GetTextureDir();
    // No name, an empty name or no texture folder all give an empty path.
    if (!name || !*name || dir.empty())
        return {};
    // The name plus .JPG, resolved without regard to case inside the texture folder; a directory
    // of that name does not count.
    const std::string path = ResolvePathNoCase(JoinPath(dir, std::string(name) + ".JPG"));
    return FileExists(path.c_str()) && !IsDirectory(path.c_str()) ? path : std::string();
}

void TileCanvas(CDADC* output, const CDADC* tile, int scale)
{
    const int tw = tile->Width(), th = tile->Height();
    // Each tile copy covers scale times the tile's size. Steps are long long so the products
    // cannot overflow int.
    const long long stepX = static_cast<long long>(scale) * tw;
    const long long stepY = static_cast<long long>(scale) * th;
    // One more than fits whole, so the last partial tile reaches the edge, e.g. 1000 wide with a
    // 300-pixel tile at scale 1 draws 4 across.
    const long long across = output->Width() / stepX + 1;
    const long long down = output->Height() / stepY + 1;
    CDC* dc = output->m_pDC;
    dc->SetStretchBltMode(COLORONCOLOR);
    for (long long j = 0; j < down; ++j)
        for (long long i = 0; i < across; ++i)
            dc->StretchBlt(static_cast<int>(i * stepX), static_cast<int>(j * stepY), static_cast<int>(stepX),
                           static_cast<int>(stepY), tile->m_pDC, 0, 0, tw, th, SRCCOPY);
}

}  // namespace

CDADC* MakeTiledTexture(const char* name, const SIZE* size, int scale)
{
    if (!size || size->cx <= 0 || size->cy <= 0)
        return nullptr;
    const std::string path = FindTextureFile(name);
    if (path.empty())
        return nullptr;
    CDadcPool& pool = GetDadcPool();
    // The named texture comes from the shared pool and is released at the end; the tiled canvas,
    // also from the pool, goes to the caller.
    CDADC* texture = pool.GetNamedDADC(path.c_str());
    if (!texture)
        return nullptr;
    CDADC* tiled = nullptr;
    // An empty texture gives no tiled canvas, but the texture is still released.
    if (texture->Width() > 0 && texture->Height() > 0)
        tiled = pool.GetDADC(*size);
    if (tiled)
        TileCanvas(tiled, texture, scale < 1 ? 1 : scale);
    pool.ReleaseDADC(texture);
    return tiled;
}

// ---- Phrases

namespace {

// The array is sized by kNumStockPhrases; GetRandomPhrase picks one of these at random.
constexpr const char* kStockPhrases[kNumStockPhrases] = {
    "Double click to change this phrase.",
    "Right click and select properties to change this phrase.",
    "We shall be changed,",
    "Light at the end of the tunnel,",
    "The cold earth slept below, above the cold sky shone ",
    "We are such stuff as dreams are made on,",
    "And our tiny life is rounded with a sleep,",
    "He grasps the crag with crooked hands,",
    "Close to the sun in lonely lands,",
    "Ringed by an azure world he stands,",
    "It was a dark and stormy night,",
    "The time has come, the walrus said,",
    "My name is Ozimandias King of Kings,",
    "Look on my works, you mighty, and despair.",
    "Mary Mary quite contrary,",
    "Hello from Varistel.",
    "The long and the short of it...",
    "Caves of ice and fields of snow.",
};

}  // namespace

const char* GetRandomPhrase() { return kStockPhrases[RandomIntBetween(0, kNumStockPhrases - 1)]; }

// ---- Random circles

namespace {

// Touching circles are allowed; overlapping ones are not.
bool OverlapsAny(const std::vector<CCircleRecord>& placed, const CCircleRecord& candidate)
{
    for (const CCircleRecord& c : placed) {
        const double dx = candidate.centre.x - c.centre.x;
        const double dy = candidate.centre.y - c.centre.y;
        // Strictly greater, so circles whose distance equals the sum of their radii touch and are
        // accepted.
        if (candidate.radius + c.radius > std::sqrt(dx * dx + dy * dy))
            return true;
    }
    return false;
}

}  // namespace

std::vector<CCircleRecord> MakeRandomCircles(int* count, const SIZE* size, double r0, double f)
{
    std::vector<CCircleRecord> placed;
    if (!count || !size)
        return placed;
    // A count of zero or less asks for none; the reservation is capped at 4096.
    const size_t wanted = *count > 0 ? static_cast<size_t>(*count) : 0;
    placed.reserve(wanted < 4096 ? wanted : 4096);
    const double smallest = r0 / 5.0;
    // Each radius gets 5 x count tries. Then it shrinks by 5% until it reaches a fifth of r0, e.g.
    // r0 100 steps 100, 95, 90.25 and stops below 20.
    const long long triesPerRadius = 5LL * static_cast<long long>(wanted);
    for (double r = r0; smallest < r && placed.size() < wanted; r *= 0.95) {
        for (long long t = 0; t < triesPerRadius && placed.size() < wanted; ++t) {
            CCircleRecord candidate;
            const double y = RandomReal(0.0, size->cy);
            const double x = RandomReal(0.0, size->cx);
            candidate.centre = CVec(x, y, 0.0);
            // Each candidate's radius varies by up to the fraction f of the current step.
            candidate.radius = VaryByFraction(r, f);
            if (!OverlapsAny(placed, candidate))
                placed.push_back(candidate);
        }
    }
    *count = static_cast<int>(placed.size());
    return placed;
}

// ---- Bands from a force field

namespace {

// The blue-green-red bytes of the band colour of every field value.
void MakeBandTable(BYTE table[256][3], int period, COLORREF colourA, COLORREF colourB)
{
    // A period below 2 has no half-way point; every value then lies at the
    // band's start (t = 0) instead of dividing by zero.
    const unsigned p = period > 0 ? static_cast<unsigned>(period) : 1u;
    // Field values fold into a triangle wave. With period 10, half is 5: value 13 gives g 3, and
    // value 17 gives g 7, folded to 3. Both give t 0.6 and mixing weight 0.36.
    const unsigned half = p / 2;
    for (unsigned v = 0; v < 256; ++v) {
        unsigned g = v % p;
        if (g > half)
            g = p - g;
        const double t = half > 0 ? static_cast<double>(g) / half : 0.0;
        const COLORREF c = MixColors(t * t, colourA, colourB);
        table[v][0] = GetBValue(c);
        table[v][1] = GetGValue(c);
        table[v][2] = GetRValue(c);
    }
}

}  // namespace

// Paints each field byte as a scale x scale block of its band colour, straight into the DC's
// surface and span by span within the clip area.
void DrawLevelsFromForceField(CDC* dc, int scale, int period, COLORREF colourA, COLORREF colourB,
                              const BYTE* field, const SIZE* size, ProgressValue* progress, int low, int high,
                              const char* status)
{
    // A null field is logged, while the other bad arguments just return.
    if (!field) {
        gLogger.Log(1, "DLFF with NUL force field");
        return;
    }
    if (!dc || !size || size->cx <= 0 || size->cy <= 0 || scale < 1)
        return;
    if (status)
        SetStatusText(status);
    BYTE table[256][3];
    MakeBandTable(table, period, colourA, colourB);

    const DibSurface& surface = dc->GetSurface();
    const ClipArea& clip = dc->GetClipArea();
    const int rowPixels = size->cx * scale;
    // One row expanded to scale pixels per value, built once and copied into each of the scale
    // output rows.
    std::vector<BYTE> row(static_cast<size_t>(rowPixels) * 3);
    for (int y = 0; y < size->cy; ++y) {
        const BYTE* values = field + static_cast<size_t>(y) * size->cx;
        BYTE* out = row.data();
        for (int x = 0; x < size->cx; ++x) {
            const BYTE* c = table[values[x]];
            for (int k = 0; k < scale; ++k, out += 3) {
                out[0] = c[0];
                out[1] = c[1];
                out[2] = c[2];
            }
        }
        for (int k = 0; k < scale; ++k) {
            const int yy = y * scale + k;
            // Only the spans inside the clip are written, so pixels outside it keep their
            // contents.
            clip.ForEachSpan(yy, 0, rowPixels, [&](int a, int b) {
                std::memcpy(surface.Row(yy) + 3 * static_cast<size_t>(a), row.data() + 3 * static_cast<size_t>(a),
                            3 * static_cast<size_t>(b - a));
            });
        }
        // Progress is reported as the percentage of field rows done, mapped into low..high.
        SetPercent(progress, low, high, y * 100 / size->cy);
        // A stop leaves the rows already painted in place.
        if (bAbort)
            break;
    }
}

// ---- Mirrors

COLORREF GetPixelReflectedInCircle(int x, int y, const CVec& centre, const CDADC* canvas, double radius)
{
    if (!canvas)
        return RGB(0, 0, 0);
    const double dx = x - centre.x;
    const double dy = y - centre.y;
    const double d = std::sqrt(dx * dx + dy * dy);
    // Points outside the circle are mirrored back across its edge along the same ray: with radius
    // 100, a distance of 130 becomes 70. Beyond twice the radius, r is negative and the point
    // lands on the far side of the centre.
    if (d > radius) {
        const double a = std::atan2(dy, dx);
        const double r = radius - (d - radius);
        x = TruncToInt(centre.x + std::cos(a) * r);
        y = TruncToInt(centre.y + std::sin(a) * r);
    }
    return canvas->GetPixelClamped(x, y);
}
