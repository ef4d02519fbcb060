// The contour tracer and the node network on the force field of a
// 1-megapixel photo-like picture: tracing alone, tracing drawn as height
// lines and ribbons at 1x and 2x, and networks built on rings and on square
// tiles, then drawn.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/helpers/Contour.h"
#include "engine/helpers/ForceField.h"
#include "engine/helpers/NetworkDrawers.h"
#include "engine/helpers/NodeNetwork.h"
#include "imaging/DADC.h"
#include "imaging/HsvColor.h"
#include "imaging/Random.h"
#include "tests/support/PhotoLike.h"

namespace {

// 1000 x 1000, one megapixel; the drawing benchmarks make their canvases this size times the scale
// argument.
constexpr SIZE kPhotoSize(1000, 1000);

// The intensity of the photo-like picture, made once.
const std::vector<BYTE>& PhotoField()
{
    // Built on the first call and kept for the whole process, so every benchmark shares one field
    // and none of them times its making.
    static const std::vector<BYTE> field = [] {
        CDADC photo(kPhotoSize);
        PaintPhotoLike(photo);
        CHsvColor hsv;
        BYTE* pooled = CreateForceField(&photo, &hsv);
        // The field has one byte per pixel; cx * cy bytes are copied out before the pooled buffer
        // goes back to the force-field pool, whose release call takes the pointer by address.
        std::vector<BYTE> copy(pooled, pooled + static_cast<size_t>(kPhotoSize.cx) * kPhotoSize.cy);
        GetForceFieldPool().ReleaseForceFieldRam(&pooled);
        return copy;
    }();
    return field;
}

// Levels start at 32 and step by 32, so the traced heights are 32, 64, 96 and so on through the
// byte range.
CContourRequest PhotoRequest(CDADC* canvas, int scale, int style)
{
    CContourRequest r;
    r.pField = PhotoField().data();
    r.iWidth = kPhotoSize.cx;
    r.iHeight = kPhotoSize.cy;
    r.dFirstLevel = 32.0;
    r.dLevelStep = 32.0;
    r.iScale = scale;
    r.iStyle = style;
    // A null canvas leaves the drawing fields unset; the tracing-only benchmark passes null.
    if (canvas) {
        r.pDC = canvas->m_pDC;
        r.iCanvasWidth = canvas->Width();
        r.iCanvasHeight = canvas->Height();
    }
    r.relief.colBelow = RGB(40, 40, 160);
    r.relief.colBetween = RGB(100, 100, 120);
    r.relief.colAbove = RGB(190, 190, 255);
    r.relief.dLower = 64;
    r.relief.dUpper = 192;
    r.relief.bLabels = true;
    // Pen width 2 only at scale 4, which no benchmark here uses, so scales 1 and 2 draw with width
    // 1.
    r.relief.iPenWidth = scale == 4 ? 2 : 1;
    return r;
}

void BM_TraceContourLines1Mp(benchmark::State& state)
{
    const CContourRequest r = PhotoRequest(nullptr, 1, kContourRelief);
    long points = 0;
    for (auto _ : state) {
        // The callback only adds each traced line's point count, so the time is that of the
        // tracing.
        TraceContourLines(r, [&](double, const CContourPoint*, int count) { points += count; });
        benchmark::DoNotOptimize(points);
    }
    // Points per iteration: the total over all iterations divided by the iteration count.
    state.counters["points"] = benchmark::Counter(static_cast<double>(points) / state.iterations());
}
BENCHMARK(BM_TraceContourLines1Mp)->Unit(benchmark::kMillisecond);

void BM_DrawContoursRelief1Mp(benchmark::State& state)
{
    const int scale = static_cast<int>(state.range(0));
    // Argument 2 gives a 2000 x 2000 canvas over the same 1000 x 1000 field.
    CDADC canvas(SIZE(kPhotoSize.cx * scale, kPhotoSize.cy * scale));
    const CContourRequest r = PhotoRequest(&canvas, scale, kContourRelief);
    for (auto _ : state) {
        DrawContours(&r);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawContoursRelief1Mp)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_DrawContoursRibbons1Mp(benchmark::State& state)
{
    const int scale = static_cast<int>(state.range(0));
    CDADC canvas(SIZE(kPhotoSize.cx * scale, kPhotoSize.cy * scale));
    CRibbonsContourStyle ribbons;
    ribbons.m_colOutline = RGB(20, 20, 20);
    ribbons.m_colRibbon1 = RGB(200, 40, 40);
    ribbons.m_colRibbon2 = RGB(40, 40, 200);
    ribbons.m_StrokeWidthPcent = 1.5;
    CContourRequest r = PhotoRequest(&canvas, scale, kContourRibbons);
    r.pRibbons = &ribbons;
    // Seeded once before the loop, so later iterations carry on the random sequence instead of
    // repeating the first.
    SeedRandom(1);
    for (auto _ : state) {
        DrawContours(&r);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawContoursRibbons1Mp)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

CNodeNetworkParams PhotoNetwork(int gridType, unsigned target)
{
    CNodeNetworkParams p;
    p.pField = PhotoField().data();
    p.size = kPhotoSize;
    p.iThreshold = 127;
    p.dAreaPcent = 1.0;
    p.uNodeTarget = target;
    p.uLinksPerNode = 4;
    p.iGridType = gridType;
    return p;
}

void BM_NodeNetworkBuild1Mp(benchmark::State& state)
{
    const int gridType = static_cast<int>(state.range(0));
    const unsigned target = static_cast<unsigned>(state.range(1));
    const CNodeNetworkParams p = PhotoNetwork(gridType, target);
    size_t nodes = 0, links = 0;
    // Seeded once before the loop, so each iteration builds from a different point of the random
    // sequence; the counters report the last network built.
    SeedRandom(1);
    for (auto _ : state) {
        const CNodeNetwork net(p);
        nodes = net.GetNodes().size();
        links = net.GetLinks().size();
        benchmark::DoNotOptimize(nodes);
    }
    state.counters["nodes"] = static_cast<double>(nodes);
    state.counters["links"] = static_cast<double>(links);
}
// Rings (3) and square tiles (0), with the largest node target.
BENCHMARK(BM_NodeNetworkBuild1Mp)->Args({3, 377})->Args({3, 749})->Args({0, 749})->Unit(benchmark::kMillisecond);

// Builds the network once and times its drawing.
void TimeNetworkDrawing(benchmark::State& state, CDADC& canvas, CLinerFunc* liner, CNoderFunc* noder,
                        unsigned target, int scale)
{
    // Grid type 3, the rings of the build benchmark.
    CNodeNetworkParams p = PhotoNetwork(3, target);
    p.pLiner = liner;
    p.pNoder = noder;
    // Seeding just before the build makes the drawn network the same on every run; the build
    // happens before the loop, so only drawing is timed.
    SeedRandom(1);
    const CNodeNetwork net(p);
    for (auto _ : state) {
        net.Draw(canvas.m_pDC, nullptr, scale);
        benchmark::ClobberMemory();
    }
}

void BM_NodeNetworkDrawPrimitive1Mp(benchmark::State& state)
{
    const int scale = static_cast<int>(state.range(0));
    CDADC canvas(SIZE(kPhotoSize.cx * scale, kPhotoSize.cy * scale));
    CPrimitiveLinerFunc liner(RGB(250, 200, 90), 8);
    CPrimitiveNoderFunc noder(RGB(250, 200, 90), RGB(0, 0, 0), 20, 4, 2, scale);
    TimeNetworkDrawing(state, canvas, &liner, &noder, 377, scale);
}
BENCHMARK(BM_NodeNetworkDrawPrimitive1Mp)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_NodeNetworkDrawIvy1Mp(benchmark::State& state)
{
    const int scale = static_cast<int>(state.range(0));
    CDADC canvas(SIZE(kPhotoSize.cx * scale, kPhotoSize.cy * scale));
    // The ivy drawers receive the field size rather than the scaled canvas size; only the noder
    // also receives the scale.
    CIvyLinerFunc liner(RGB(65, 188, 4), RGB(65, 100, 4), 4.0, &kPhotoSize);
    CIvyNoderFunc noder(RGB(65, 188, 4), RGB(65, 100, 4), 4.0, &kPhotoSize, scale);
    // 200 nodes for ivy against 377 for the primitive drawers.
    TimeNetworkDrawing(state, canvas, &liner, &noder, 200, scale);
}
BENCHMARK(BM_NodeNetworkDrawIvy1Mp)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
