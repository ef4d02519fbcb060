// The device context's rasterizer on a 2000 x 2000 canvas: lines, filled
// polygons, ellipses and wide-pen polylines, each a fixed set of shapes
// placed by the program's generator from one seed.
#include <benchmark/benchmark.h>

#include <vector>

#include "imaging/DADC.h"
#include "imaging/Random.h"
#include "platform/gdi/DC.h"

namespace {

constexpr int kSide = 2000;

POINT RandomPoint(int margin)
{
    const int x = RandomInt(-margin, kSide + margin);
    const int y = RandomInt(-margin, kSide + margin);
    return POINT(x, y);
}

// Random polygons of n corners around random centres.
std::vector<std::vector<POINT>> MakePolygons(int count, int corners, int radius)
{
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

void BM_CosmeticLines(benchmark::State& state)
{
    CDADC canvas(SIZE(kSide, kSide));
    CPen pen(PS_SOLID, 1, RGB(200, 120, 40));
    canvas.m_pDC->SelectObject(&pen);
    SeedRandom(3);
    std::vector<POINT> ends;
    for (int i = 0; i < 2000; ++i)
        ends.push_back(RandomPoint(500));
    for (auto _ : state) {
        for (size_t i = 0; i + 1 < ends.size(); i += 2) {
            canvas.m_pDC->MoveTo(ends[i]);
            canvas.m_pDC->LineTo(ends[i + 1]);
        }
    }
    state.SetItemsProcessed(state.iterations() * 1000);
    benchmark::DoNotOptimize(canvas.pBits);
}
BENCHMARK(BM_CosmeticLines)->Unit(benchmark::kMillisecond);

void BM_FilledPolygons(benchmark::State& state)
{
    CDADC canvas(SIZE(kSide, kSide));
    CBrush brush(RGB(30, 160, 90));
    canvas.m_pDC->SelectObject(&brush);
    canvas.m_pDC->SelectStockObject(NULL_PEN);
    canvas.m_pDC->SetPolyFillMode(static_cast<int>(state.range(0)));
    const auto polygons = MakePolygons(200, 12, 300);
    for (auto _ : state)
        for (const auto& polygon : polygons)
            canvas.m_pDC->Polygon(polygon.data(), static_cast<int>(polygon.size()));
    state.SetItemsProcessed(state.iterations() * 200);
    benchmark::DoNotOptimize(canvas.pBits);
}
BENCHMARK(BM_FilledPolygons)->Arg(ALTERNATE)->Arg(WINDING)->Unit(benchmark::kMillisecond);

void BM_Ellipses(benchmark::State& state)
{
    CDADC canvas(SIZE(kSide, kSide));
    CPen pen(PS_SOLID, static_cast<int>(state.range(0)), RGB(250, 250, 250));
    CBrush brush(RGB(90, 20, 140));
    canvas.m_pDC->SelectObject(&pen);
    canvas.m_pDC->SelectObject(&brush);
    SeedRandom(9);
    std::vector<RECT> boxes;
    for (int i = 0; i < 200; ++i) {
        const POINT a = RandomPoint(200);
        const int w = RandomInt(2, 600);
        const int h = RandomInt(2, 600);
        boxes.push_back(RECT(a.x, a.y, a.x + w, a.y + h));
    }
    for (auto _ : state)
        for (const RECT& box : boxes)
            canvas.m_pDC->Ellipse(&box);
    state.SetItemsProcessed(state.iterations() * 200);
    benchmark::DoNotOptimize(canvas.pBits);
}
BENCHMARK(BM_Ellipses)->Arg(1)->Arg(6)->Unit(benchmark::kMillisecond);

void BM_WidePolylines(benchmark::State& state)
{
    CDADC canvas(SIZE(kSide, kSide));
    CPen pen(PS_SOLID, static_cast<int>(state.range(0)), RGB(10, 80, 220));
    canvas.m_pDC->SelectObject(&pen);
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
    for (auto _ : state)
        for (const auto& line : lines)
            canvas.m_pDC->Polyline(line.data(), static_cast<int>(line.size()));
    state.SetItemsProcessed(state.iterations() * 20 * 99);
    benchmark::DoNotOptimize(canvas.pBits);
}
BENCHMARK(BM_WidePolylines)->Arg(3)->Arg(12)->Unit(benchmark::kMillisecond);

void BM_ClippedFill(benchmark::State& state)
{
    CDADC canvas(SIZE(kSide, kSide));
    CRgn star;
    const POINT corners[] = {{1000, 0}, {1600, 2000}, {0, 700}, {2000, 700}, {400, 2000}};
    star.CreatePolygonRgn(corners, 5, ALTERNATE);
    canvas.m_pDC->SelectClipRgn(&star);
    for (auto _ : state)
        canvas.m_pDC->FillSolidRect(0, 0, kSide, kSide, RGB(12, 34, 56));
    benchmark::DoNotOptimize(canvas.pBits);
}
BENCHMARK(BM_ClippedFill)->Unit(benchmark::kMillisecond);

}  // namespace
