// The device context on a 2000 x 2000 canvas: lines, filled polygons,
// ellipses, wide-pen polylines, text and stretched copies, each a fixed set
// of shapes placed by the program's generator from one seed. When the user
// interface is built, each is also drawn by Qt's raster QPainter (aliased,
// on a QImage of its native 32-bit format) in the same run: the *_Qt rows
// beside the *_Gdi rows give the ratio.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "imaging/DADC.h"
#include "imaging/Random.h"
#include "platform/gdi/DC.h"

#ifdef VARIST_BENCH_QT
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <cstdlib>
#endif

namespace {

// Both painters draw on a square canvas of this side, in pixels.
constexpr int kSide = 2000;

POINT RandomPoint(int margin)
{
    // Each coordinate lies between -margin and kSide + margin, so a non-zero margin places some
    // points off the canvas and exercises clipping.
    const int x = RandomInt(-margin, kSide + margin);
    const int y = RandomInt(-margin, kSide + margin);
    return POINT(x, y);
}

// --- The shapes, the same for both painters.

std::vector<POINT> LineEnds()
{
    // Seeding first makes every call yield the same points, so the GDI and Qt rows draw identical
    // lines; 2000 points pair into 1000 segments.
    SeedRandom(3);
    std::vector<POINT> ends;
    for (int i = 0; i < 2000; ++i)
        ends.push_back(RandomPoint(500));
    return ends;
}

// Random polygons of n corners around random centres.
std::vector<std::vector<POINT>> MakePolygons(int count, int corners, int radius)
{
    // Corners get independent offsets within a square of side 2 * radius and are not sorted by
    // angle, so outlines can cross themselves, which is where the two fill rules differ.
    SeedRandom(5);
    std::vector<std::vector<POINT>> polygons(static_cast<size_t>(count));
    for (auto& polygon : polygons) {
        const POINT centre = RandomPoint(0);
        for (int i = 0; i < corners; ++i) {
            const int dx = RandomInt(-radius, radius);
            const int dy = RandomInt(-radius, radius);
            polygon.push_back(POINT(centre.x + dx, centre.y + dy));
        }
    }
    return polygons;
}

// count boxes, each made by box() from the generator seeded with seed.
template <class MakeBox>
std::vector<RECT> Boxes(unsigned seed, int count, MakeBox box)
{
    // Seeding before the loop makes box() draw a repeatable sequence on each call.
    SeedRandom(seed);
    std::vector<RECT> boxes;
    for (int i = 0; i < count; ++i)
        boxes.push_back(box());
    return boxes;
}

std::vector<RECT> EllipseBoxes()
{
    // Top-left corners fall up to 200 pixels off the canvas; width and height each lie between 2
    // and 600.
    return Boxes(9, 200, [] {
        const POINT a = RandomPoint(200);
        const int w = RandomInt(2, 600);
        const int h = RandomInt(2, 600);
        return RECT(a.x, a.y, a.x + w, a.y + h);
    });
}

std::vector<std::vector<POINT>> Walks()
{
    // Twenty random walks of 100 points, each step at most 80 pixels along either axis, giving 99
    // segments per walk.
    SeedRandom(7);
    std::vector<std::vector<POINT>> lines(20);
    for (auto& line : lines) {
        POINT p = RandomPoint(0);
        for (int i = 0; i < 100; ++i) {
            const int dx = RandomInt(-80, 80);
            const int dy = RandomInt(-80, 80);
            p = POINT(p.x + dx, p.y + dy);
            line.push_back(p);
        }
    }
    return lines;
}

// Small shapes as the effects scatter them: discs of radius 2 to 30 (dots,
// blobs) and 30-cornered blots of radius 10 to 60.
std::vector<RECT> SmallDiscs()
{
    // Each disc is the square box of side 2r around its centre, which Ellipse fills as a circle.
    return Boxes(13, 5000, [] {
        const POINT c = RandomPoint(0);
        const int r = RandomInt(2, 30);
        return RECT(c.x - r, c.y - r, c.x + r, c.y + r);
    });
}

std::vector<std::vector<POINT>> Blots()
{
    SeedRandom(17);
    std::vector<std::vector<POINT>> blots(1000);
    for (auto& blot : blots) {
        const POINT c = RandomPoint(0);
        const int r = RandomInt(10, 60);
        for (int m = 0; m < 30; ++m) {
            // The corner radius is r scaled by 0.9 to 1.1; for r = 50 it lies between 45 and 55,
            // which makes the outline ragged.
            const double f = r * (0.9 + RandomInt(0, 200) / 1000.0);
            // Thirty evenly spaced angles, 12 degrees apart, once round the full circle.
            const double a = m * 6.28318530718 / 30;
            blot.push_back(POINT(static_cast<LONG>(c.x + f * std::cos(a)), static_cast<LONG>(c.y + f * std::sin(a))));
        }
    }
    return blots;
}

constexpr const char* kText = "Varistel draws text";
constexpr int kTextHeight = 24;  // the em, in pixels

std::vector<POINT> TextPlaces()
{
    // A fixed seed gives both painters the same 500 baseline positions.
    SeedRandom(11);
    std::vector<POINT> places;
    for (int i = 0; i < 500; ++i)
        places.push_back(RandomPoint(0));
    return places;
}

// A picture to stretch: every pixel its own colour.
void FillPattern(CDADC& canvas)
{
    // Written pixel by pixel through the device context; it runs before the timed loop, so its
    // cost is not measured.
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            canvas.m_pDC->SetPixelV(x, y, RGB(x, y, x ^ y));
}

// --- The device context.

void BM_CosmeticLines_Gdi(benchmark::State& state)
{
    CDADC canvas(SIZE(kSide, kSide));
    // A one-pixel solid pen, the cosmetic case GDI draws fastest.
    CPen pen(PS_SOLID, 1, RGB(200, 120, 40));
    canvas.m_pDC->SelectObject(&pen);
    const std::vector<POINT> ends = LineEnds();
    for (auto _ : state) {
        // Taking points two at a time draws disjoint segments; the bound ignores a trailing
        // unpaired point.
        for (size_t i = 0; i + 1 < ends.size(); i += 2) {
            canvas.m_pDC->MoveTo(ends[i]);
            canvas.m_pDC->LineTo(ends[i + 1]);
        }
    }
    // One item per segment: 2000 ends make 1000 lines per pass.
    state.SetItemsProcessed(state.iterations() * 1000);
    benchmark::DoNotOptimize(canvas.pBits);
}
BENCHMARK(BM_CosmeticLines_Gdi)->Unit(benchmark::kMillisecond);

void BM_FilledPolygons_Gdi(benchmark::State& state)
{
    CDADC canvas(SIZE(kSide, kSide));
    CBrush brush(RGB(30, 160, 90));
    canvas.m_pDC->SelectObject(&brush);
    // The null pen leaves only the brush interior, so the row measures filling alone.
    canvas.m_pDC->SelectStockObject(NULL_PEN);
    // The argument is the fill mode, ALTERNATE or WINDING, as passed to the benchmark
    // registration.
    canvas.m_pDC->SetPolyFillMode(static_cast<int>(state.range(0)));
    const auto polygons = MakePolygons(200, 12, 300);
    for (auto _ : state)
        for (const auto& polygon : polygons)
            canvas.m_pDC->Polygon(polygon.data(), static_cast<int>(polygon.size()));
    state.SetItemsProcessed(state.iterations() * 200);
    benchmark::DoNotOptimize(canvas.pBits);
}
BENCHMARK(BM_FilledPolygons_Gdi)->Arg(ALTERNATE)->Arg(WINDING)->Unit(benchmark::kMillisecond);

void BM_Ellipses_Gdi(benchmark::State& state)
{
    CDADC canvas(SIZE(kSide, kSide));
    // The argument sets the outline pen width, 1 or 6 pixels, around the filled interior.
    CPen pen(PS_SOLID, static_cast<int>(state.range(0)), RGB(250, 250, 250));
    CBrush brush(RGB(90, 20, 140));
    canvas.m_pDC->SelectObject(&pen);
    canvas.m_pDC->SelectObject(&brush);
    const std::vector<RECT> boxes = EllipseBoxes();
    for (auto _ : state)
        for (const RECT& box : boxes)
            canvas.m_pDC->Ellipse(&box);
    state.SetItemsProcessed(state.iterations() * 200);
    benchmark::DoNotOptimize(canvas.pBits);
}
BENCHMARK(BM_Ellipses_Gdi)->Arg(1)->Arg(6)->Unit(benchmark::kMillisecond);

void BM_WidePolylines_Gdi(benchmark::State& state)
{
    CDADC canvas(SIZE(kSide, kSide));
    CPen pen(PS_SOLID, static_cast<int>(state.range(0)), RGB(10, 80, 220));
    canvas.m_pDC->SelectObject(&pen);
    const auto lines = Walks();
    for (auto _ : state)
        for (const auto& line : lines)
            canvas.m_pDC->Polyline(line.data(), static_cast<int>(line.size()));
    // Each walk of 100 points is 99 segments, so one pass draws 20 * 99 = 1980 segments.
    state.SetItemsProcessed(state.iterations() * 20 * 99);
    benchmark::DoNotOptimize(canvas.pBits);
}
BENCHMARK(BM_WidePolylines_Gdi)->Arg(3)->Arg(12)->Unit(benchmark::kMillisecond);

void BM_SmallDiscs_Gdi(benchmark::State& state)
{
    CDADC canvas(SIZE(kSide, kSide));
    CBrush brush(RGB(200, 40, 70));
    canvas.m_pDC->SelectObject(&brush);
    // Without an outline each disc is only its filled interior, as the effects scatter them.
    canvas.m_pDC->SelectStockObject(NULL_PEN);
    const std::vector<RECT> boxes = SmallDiscs();
    for (auto _ : state)
        for (const RECT& box : boxes)
            canvas.m_pDC->Ellipse(&box);
    // Counted from the list itself, 5000 discs per pass.
    state.SetItemsProcessed(state.iterations() * static_cast<long>(boxes.size()));
    benchmark::DoNotOptimize(canvas.pBits);
}
BENCHMARK(BM_SmallDiscs_Gdi)->Unit(benchmark::kMillisecond);

void BM_Blots_Gdi(benchmark::State& state)
{
    CDADC canvas(SIZE(kSide, kSide));
    CBrush brush(RGB(20, 20, 20));
    canvas.m_pDC->SelectObject(&brush);
    canvas.m_pDC->SelectStockObject(NULL_PEN);
    const auto blots = Blots();
    for (auto _ : state)
        for (const auto& blot : blots)
            canvas.m_pDC->Polygon(blot.data(), static_cast<int>(blot.size()));
    state.SetItemsProcessed(state.iterations() * static_cast<long>(blots.size()));
    benchmark::DoNotOptimize(canvas.pBits);
}
BENCHMARK(BM_Blots_Gdi)->Unit(benchmark::kMillisecond);

// Arg 0: upright; arg 300: turned by 30 degrees.
void BM_Text_Gdi(benchmark::State& state)
{
    CDADC canvas(SIZE(kSide, kSide));
    CFont font;
    // A negative height asks GDI for the character (em) height in pixels; the third argument is
    // the escapement in tenths of a degree, so 300 turns the text by 30 degrees.
    font.CreateFont(-kTextHeight, 0, static_cast<int>(state.range(0)), 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0,
                    "Liberation Sans");
    canvas.m_pDC->SelectObject(&font);
    canvas.m_pDC->SetTextColor(RGB(240, 230, 20));
    // A transparent background draws only the glyph pixels, matching the Qt painter which fills no
    // text background.
    canvas.m_pDC->SetBkMode(TRANSPARENT);
    // With baseline alignment the y coordinate is the baseline, as it is for Qt's drawText, so
    // both place text alike.
    canvas.m_pDC->SetTextAlign(TA_BASELINE);
    const std::vector<POINT> places = TextPlaces();
    const int length = static_cast<int>(std::strlen(kText));
    for (auto _ : state)
        for (const POINT& p : places)
            canvas.m_pDC->TextOut(p.x, p.y, kText, length);
    state.SetItemsProcessed(state.iterations() * static_cast<long>(places.size()));
    // Selecting the stock font releases the local font from the device context before the font
    // object is destroyed at the end of the function.
    canvas.m_pDC->SelectStockObject(SYSTEM_FONT);
    benchmark::DoNotOptimize(canvas.pBits);
}
BENCHMARK(BM_Text_Gdi)->Arg(0)->Arg(300)->Unit(benchmark::kMillisecond);

// Arg 0: 1000 x 1000 up to the whole canvas; arg 1: the canvas down to
// 1333 x 1333; arg 2: the canvas mirrored onto itself (through a copy).
void BM_StretchBlt_Gdi(benchmark::State& state)
{
    CDADC canvas(SIZE(kSide, kSide));
    // The small source is half the canvas on each side, 1000 x 1000.
    CDADC small(SIZE(kSide / 2, kSide / 2));
    CDADC big(SIZE(kSide, kSide));
    FillPattern(small);
    FillPattern(big);
    for (auto _ : state) {
        switch (state.range(0)) {
        case 0:
            // Enlarges 1000 x 1000 to 2000 x 2000, doubling each side.
            canvas.m_pDC->StretchBlt(0, 0, kSide, kSide, small.m_pDC, 0, 0, kSide / 2, kSide / 2, SRCCOPY);
            break;
        case 1:
            // Shrinks 2000 x 2000 to 1333 x 1333, about two thirds of each side.
            canvas.m_pDC->StretchBlt(0, 0, 1333, 1333, big.m_pDC, 0, 0, kSide, kSide, SRCCOPY);
            break;
        default:
            // A negative source width starting at x = kSide reads the source right to left,
            // mirroring the picture horizontally onto its own device context.
            big.m_pDC->StretchBlt(0, 0, kSide, kSide, big.m_pDC, kSide, 0, -kSide, kSide, SRCCOPY);
        }
    }
    benchmark::DoNotOptimize(canvas.pBits);
}
BENCHMARK(BM_StretchBlt_Gdi)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The alpha of a blend's pixel: arg 0, every value in turn along the rows;
// arg 1, a vignette as the final mix draws them: opaque inside an ellipse,
// clear outside, a soft band of 100 pixels between.
int MaskAlpha(long kind, int x, int y)
{
    if (kind == 0)
        return (y * kSide + x) % 256;
    // Distances are scaled by the semi-axes, 800 and 600 pixels, so sqrt(dx*dx + dy*dy) is 1 on
    // the ellipse's edge.
    const double dx = (x - kSide / 2) / (0.4 * kSide), dy = (y - kSide / 2) / (0.3 * kSide);
    // With kSide = 2000 this is (1 - distance) * 7: zero on the edge, reaching 1 at distance 6/7,
    // about 114 pixels in along the long axis and 86 along the short one.
    const double inside = (1 - std::sqrt(dx * dx + dy * dy)) * 0.35 * kSide / 100;
    // Clamped to 0..1 and truncated: the centre gives 7, clamped to 1, so alpha 255; outside the
    // ellipse it is 0.
    return static_cast<int>(std::clamp(inside, 0.0, 1.0) * 255);
}

// The final mix's blend: a premultiplied 32-bit copy over the canvas.
void BM_AlphaBlend_Gdi(benchmark::State& state)
{
    CDADC canvas(SIZE(kSide, kSide));
    FillPattern(canvas);
    BITMAPINFO info;
    info.bmiHeader.biWidth = kSide;
    info.bmiHeader.biHeight = kSide;
    info.bmiHeader.biBitCount = 32;
    CDC copy;
    copy.CreateCompatibleDC(canvas.m_pDC);
    CBitmap section;
    void* bits = nullptr;
    // The section's pixel memory is returned through bits, which the loop below fills directly.
    section.CreateDIBSection(&info, &bits);
    CBitmap* old = copy.SelectObject(&section);
    auto* pixel = static_cast<BYTE*>(bits);
    for (int i = 0; i < kSide * kSide; ++i, pixel += 4) {
        // Pixels are visited in buffer order, so x is the index modulo the side and y the index
        // divided by it.
        const int g = MaskAlpha(state.range(0), i % kSide, i / kSide);
        // Premultiplied pixels keep every colour channel at or below alpha: blue is at most 255 *
        // g / 255 = g and the others are g / 2. With i below 4,000,000 and g at most 255, i * g
        // stays under 2^31.
        pixel[0] = static_cast<BYTE>(i * g / 255 % 256 * g / 255);
        pixel[1] = pixel[2] = static_cast<BYTE>(g / 2);
        pixel[3] = static_cast<BYTE>(g);
    }
    BLENDFUNCTION blend;
    // The source alpha flag makes the blend use each pixel's own alpha.
    blend.AlphaFormat = AC_SRC_ALPHA;
    for (auto _ : state)
        canvas.m_pDC->AlphaBlend(0, 0, kSide, kSide, &copy, 0, 0, kSide, kSide, blend);
    // Puts back the original bitmap so the section is no longer selected when it is destroyed.
    copy.SelectObject(old);
    benchmark::DoNotOptimize(canvas.pBits);
}
BENCHMARK(BM_AlphaBlend_Gdi)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ClippedFill_Gdi(benchmark::State& state)
{
    CDADC canvas(SIZE(kSide, kSide));
    CRgn star;
    // Joining these five points in order draws a pentagram; under ALTERNATE the inner pentagon is
    // crossed twice and stays outside the region.
    const POINT corners[] = {{1000, 0}, {1600, 2000}, {0, 700}, {2000, 700}, {400, 2000}};
    star.CreatePolygonRgn(corners, 5, ALTERNATE);
    canvas.m_pDC->SelectClipRgn(&star);
    for (auto _ : state)
        canvas.m_pDC->FillSolidRect(0, 0, kSide, kSide, RGB(12, 34, 56));
    benchmark::DoNotOptimize(canvas.pBits);
}
BENCHMARK(BM_ClippedFill_Gdi)->Unit(benchmark::kMillisecond);

// The masked copy: source XOR, mask AND, source XOR over the whole canvas.
void BM_MaskedCopy_Gdi(benchmark::State& state)
{
    CDADC canvas(SIZE(kSide, kSide)), source(SIZE(kSide, kSide));
    FillPattern(source);
    CDC mask;
    mask.CreateCompatibleDC(nullptr);
    CBitmap bits;
    // One plane of one bit per pixel, a monochrome mask.
    bits.CreateBitmap(kSide, kSide, 1, 1, nullptr);
    CBitmap* old = mask.SelectObject(&bits);
    // White everywhere, then a black ellipse from 100 to 1900, so the mask is black inside the
    // ellipse.
    mask.FillSolidRect(0, 0, kSide, kSide, RGB(255, 255, 255));
    mask.SelectStockObject(BLACK_BRUSH);
    mask.Ellipse(100, 100, 1900, 1900);
    // A monochrome source copied to a colour canvas takes the background colour for white bits and
    // the text colour for black, so white becomes all ones and black all zeros here.
    canvas.m_pDC->SetBkColor(RGB(255, 255, 255));
    canvas.m_pDC->SetTextColor(RGB(0, 0, 0));
    for (auto _ : state) {
        // After XOR, AND and XOR, pixels under white mask bits return to the canvas's own value,
        // while those under black become 0 XOR source, so the source shows inside the ellipse
        // only.
        canvas.m_pDC->BitBlt(0, 0, kSide, kSide, source.m_pDC, 0, 0, SRCINVERT);
        canvas.m_pDC->BitBlt(0, 0, kSide, kSide, &mask, 0, 0, SRCAND);
        canvas.m_pDC->BitBlt(0, 0, kSide, kSide, source.m_pDC, 0, 0, SRCINVERT);
    }
    mask.SelectObject(old);
    benchmark::DoNotOptimize(canvas.pBits);
}
BENCHMARK(BM_MaskedCopy_Gdi)->Unit(benchmark::kMillisecond);

#ifdef VARIST_BENCH_QT
// --- Qt's raster painter, aliased, on its native 32-bit image format.

// Text needs the application object; the offscreen platform is enough.
void EnsureGuiApplication()
{
    // QGuiApplication keeps references to argc and argv for its whole life, so they are static
    // rather than locals.
    static int argc = 1;
    static char name[] = "varist_bench";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        // The final 0 keeps any platform already set in the environment.
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        // Constructed only when no application exists yet, and lives until the program exits.
        static QGuiApplication app(argc, argv);
    }
}

struct QtCanvas {
    // The image is declared before the painter, so it is built first and outlives it; the painter
    // begins on the image here.
    QtCanvas() : image(kSide, kSide, QImage::Format_RGB32), painter(&image)
    {
        image.fill(Qt::black);
        // Antialiasing is switched off to compare with GDI's aliased drawing.
        painter.setRenderHint(QPainter::Antialiasing, false);
    }
    QImage image;
    QPainter painter;
};

QPolygon ToQt(const std::vector<POINT>& points)
{
    QPolygon polygon;
    for (const POINT& p : points)
        polygon << QPoint(p.x, p.y);
    return polygon;
}

// Round caps and joins, to match the shape of GDI's wide solid pens.
QPen RoundPen(QColor colour, int width) { return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

void BM_CosmeticLines_Qt(benchmark::State& state)
{
    QtCanvas canvas;
    // A pen width of 0 is Qt's cosmetic one-pixel pen, the counterpart of the GDI width-1 pen.
    canvas.painter.setPen(QPen(QColor(200, 120, 40), 0));
    const std::vector<POINT> ends = LineEnds();
    // The QLine list is built before the timed loop so conversion is not measured.
    std::vector<QLine> lines;
    for (size_t i = 0; i + 1 < ends.size(); i += 2)
        lines.emplace_back(ends[i].x, ends[i].y, ends[i + 1].x, ends[i + 1].y);
    for (auto _ : state)
        for (const QLine& line : lines)
            canvas.painter.drawLine(line);
    state.SetItemsProcessed(state.iterations() * 1000);
    benchmark::DoNotOptimize(canvas.image.constBits());
}
BENCHMARK(BM_CosmeticLines_Qt)->Unit(benchmark::kMillisecond);

void BM_FilledPolygons_Qt(benchmark::State& state)
{
    QtCanvas canvas;
    canvas.painter.setPen(Qt::NoPen);
    canvas.painter.setBrush(QColor(30, 160, 90));
    // The GDI fill mode argument is mapped: WINDING to winding fill, anything else (ALTERNATE) to
    // odd-even.
    const Qt::FillRule rule = state.range(0) == WINDING ? Qt::WindingFill : Qt::OddEvenFill;
    std::vector<QPolygon> polygons;
    for (const auto& polygon : MakePolygons(200, 12, 300))
        polygons.push_back(ToQt(polygon));
    for (auto _ : state)
        for (const QPolygon& polygon : polygons)
            canvas.painter.drawPolygon(polygon, rule);
    state.SetItemsProcessed(state.iterations() * 200);
    benchmark::DoNotOptimize(canvas.image.constBits());
}
BENCHMARK(BM_FilledPolygons_Qt)->Arg(ALTERNATE)->Arg(WINDING)->Unit(benchmark::kMillisecond);

void BM_Ellipses_Qt(benchmark::State& state)
{
    QtCanvas canvas;
    const int width = static_cast<int>(state.range(0));
    // Width 1 uses the cosmetic pen; wider outlines use the round pen.
    canvas.painter.setPen(width <= 1 ? QPen(QColor(250, 250, 250), 0) : RoundPen(QColor(250, 250, 250), width));
    canvas.painter.setBrush(QColor(90, 20, 140));
    std::vector<QRect> boxes;
    for (const RECT& box : EllipseBoxes())
        boxes.emplace_back(box.left, box.top, box.right - box.left, box.bottom - box.top);
    for (auto _ : state)
        for (const QRect& box : boxes)
            canvas.painter.drawEllipse(box);
    state.SetItemsProcessed(state.iterations() * 200);
    benchmark::DoNotOptimize(canvas.image.constBits());
}
BENCHMARK(BM_Ellipses_Qt)->Arg(1)->Arg(6)->Unit(benchmark::kMillisecond);

void BM_WidePolylines_Qt(benchmark::State& state)
{
    QtCanvas canvas;
    canvas.painter.setPen(RoundPen(QColor(10, 80, 220), static_cast<int>(state.range(0))));
    std::vector<QPolygon> lines;
    for (const auto& line : Walks())
        lines.push_back(ToQt(line));
    for (auto _ : state)
        for (const QPolygon& line : lines)
            canvas.painter.drawPolyline(line);
    // The same 20 * 99 segments as the GDI row.
    state.SetItemsProcessed(state.iterations() * 20 * 99);
    benchmark::DoNotOptimize(canvas.image.constBits());
}
BENCHMARK(BM_WidePolylines_Qt)->Arg(3)->Arg(12)->Unit(benchmark::kMillisecond);

void BM_SmallDiscs_Qt(benchmark::State& state)
{
    QtCanvas canvas;
    canvas.painter.setPen(Qt::NoPen);
    canvas.painter.setBrush(QColor(200, 40, 70));
    std::vector<QRect> boxes;
    for (const RECT& box : SmallDiscs())
        boxes.emplace_back(box.left, box.top, box.right - box.left, box.bottom - box.top);
    for (auto _ : state)
        for (const QRect& box : boxes)
            canvas.painter.drawEllipse(box);
    state.SetItemsProcessed(state.iterations() * static_cast<long>(boxes.size()));
    benchmark::DoNotOptimize(canvas.image.constBits());
}
BENCHMARK(BM_SmallDiscs_Qt)->Unit(benchmark::kMillisecond);

void BM_Blots_Qt(benchmark::State& state)
{
    QtCanvas canvas;
    canvas.painter.setPen(Qt::NoPen);
    canvas.painter.setBrush(QColor(20, 20, 20));
    std::vector<QPolygon> blots;
    for (const auto& blot : Blots())
        blots.push_back(ToQt(blot));
    for (auto _ : state)
        for (const QPolygon& blot : blots)
            canvas.painter.drawPolygon(blot, Qt::OddEvenFill);
    state.SetItemsProcessed(state.iterations() * static_cast<long>(blots.size()));
    benchmark::DoNotOptimize(canvas.image.constBits());
}
BENCHMARK(BM_Blots_Qt)->Unit(benchmark::kMillisecond);

void BM_Text_Qt(benchmark::State& state)
{
    // Fonts need the application object, so it is ensured before the font is built.
    EnsureGuiApplication();
    QtCanvas canvas;
    QFont font("Liberation Sans");
    font.setPixelSize(kTextHeight);
    // No antialiasing and no hinting, to keep the glyphs aliased like GDI's.
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferNoHinting);
    canvas.painter.setFont(font);
    canvas.painter.setPen(QColor(240, 230, 20));
    // The argument is in tenths of a degree, as for GDI's escapement: 300 gives 30 degrees.
    const double degrees = static_cast<double>(state.range(0)) / 10;
    const std::vector<POINT> places = TextPlaces();
    const QString text = QString::fromLatin1(kText);
    for (auto _ : state)
        for (const POINT& p : places) {
            // Upright text is drawn directly, without the save, transform and restore of the
            // turned case.
            if (degrees == 0) {
                canvas.painter.drawText(p.x, p.y, text);
                continue;
            }
            canvas.painter.save();
            canvas.painter.translate(p.x, p.y);
            // On Qt's downward y axis a positive angle turns clockwise, while GDI's escapement
            // turns anticlockwise, so the angle is negated.
            canvas.painter.rotate(-degrees);
            canvas.painter.drawText(0, 0, text);
            canvas.painter.restore();
        }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(places.size()));
    benchmark::DoNotOptimize(canvas.image.constBits());
}
BENCHMARK(BM_Text_Qt)->Arg(0)->Arg(300)->Unit(benchmark::kMillisecond);

void BM_StretchBlt_Qt(benchmark::State& state)
{
    QtCanvas canvas;
    QImage small(kSide / 2, kSide / 2, QImage::Format_RGB32), big(kSide, kSide, QImage::Format_RGB32);
    // Channels are masked to 0..255, so the pattern wraps every 256 pixels.
    for (QImage* image : {&small, &big})
        for (int y = 0; y < image->height(); ++y)
            for (int x = 0; x < image->width(); ++x)
                image->setPixel(x, y, qRgb(x & 255, y & 255, (x ^ y) & 255));
    // This painter stays inactive until the mirrored case begins it on the big image.
    QPainter onBig;
    for (auto _ : state) {
        switch (state.range(0)) {
        case 0:
            canvas.painter.drawImage(QRect(0, 0, kSide, kSide), small, QRect(0, 0, kSide / 2, kSide / 2));
            break;
        case 1:
            canvas.painter.drawImage(QRect(0, 0, 1333, 1333), big, QRect(0, 0, kSide, kSide));
            break;
        default:
            // Qt paints an image onto itself only through a copy, as we do.
            onBig.begin(&big);
            // mirrored(true, false) flips horizontally, the same result as GDI's negative source
            // width.
            onBig.drawImage(QRect(0, 0, kSide, kSide), big.mirrored(true, false));
            onBig.end();
        }
    }
    benchmark::DoNotOptimize(canvas.image.constBits());
}
BENCHMARK(BM_StretchBlt_Qt)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_AlphaBlend_Qt(benchmark::State& state)
{
    QtCanvas canvas;
    // Premultiplied format with every colour channel at or below alpha (g / 2 and g / 3 against
    // g), as the format requires.
    QImage copy(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const int g = MaskAlpha(state.range(0), x, y);
            copy.setPixel(x, y, qRgba(g / 2, g / 2, g / 3, g));
        }
    for (auto _ : state)
        canvas.painter.drawImage(0, 0, copy);
    benchmark::DoNotOptimize(canvas.image.constBits());
}
BENCHMARK(BM_AlphaBlend_Qt)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ClippedFill_Qt(benchmark::State& state)
{
    QtCanvas canvas;
    const QPolygon star({QPoint(1000, 0), QPoint(1600, 2000), QPoint(0, 700), QPoint(2000, 700), QPoint(400, 2000)});
    // Odd-even fill matches GDI's ALTERNATE, so the inner pentagon is left out of the clip here
    // too.
    canvas.painter.setClipRegion(QRegion(star, Qt::OddEvenFill));
    for (auto _ : state)
        canvas.painter.fillRect(0, 0, kSide, kSide, QColor(12, 34, 56));
    benchmark::DoNotOptimize(canvas.image.constBits());
}
BENCHMARK(BM_ClippedFill_Qt)->Unit(benchmark::kMillisecond);
#endif

}  // namespace
