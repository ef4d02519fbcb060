// Background designs on a 4-megapixel canvas (2310 x 1732): every geometry,
// the tilted one at two angles, and Segmented Image's default design drawn
// as the effect draws it.
#include "effects/Segmented.h"
#include "engine/helpers/Backgrounds.h"
#include "imaging/Bkg.h"
#include "imaging/DADC.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

// About four megapixels: 2310 x 1732 = 4,000,920 pixels.
constexpr SIZE k4Mp(2310, 1732);

struct Design {
    const char* name;
    int geom;
    double degrees;
};

// Only the two tilted designs set an angle; every other design passes 0.
constexpr Design kDesigns[] = {
    {"Flat", CBkg::kFlat, 0.0},         {"TopBottom", CBkg::kTopBottom, 0.0},   {"LeftRight", CBkg::kLeftRight, 0.0},
    {"Circular", CBkg::kCircular, 0.0}, {"Elliptical", CBkg::kElliptical, 0.0}, {"Tilted30", CBkg::kTilted, 30.0},
    {"Tilted70", CBkg::kTilted, 70.0},
};

void BM_Background4Mp(benchmark::State& state, Design design)
{
    CBkg bkg;
    bkg.m_Geom = design.geom;
    bkg.m_Col1 = RGB(20, 60, 200);
    bkg.m_Col2 = RGB(250, 220, 40);
    bkg.m_DegsAngle = design.degrees;
    // The canvas is made once, outside the timing loop, so each iteration times only the redrawing
    // of the same 2310 x 1732 area.
    CDADC canvas(k4Mp);
    for (auto _ : state) {
        bkg.DrawIntoDADC(&canvas);
        // Keeps the compiler from dropping the canvas writes as unused.
        benchmark::ClobberMemory();
    }
}

void BM_SegmentedDefaultBackground4Mp(benchmark::State& state)
{
    // A default-built effect supplies the background design it starts with.
    const CSegmented effect;
    CDADC canvas(k4Mp);
    for (auto _ : state) {
        DrawBackground(&canvas, nullptr, effect.m_Bkg);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SegmentedDefaultBackground4Mp)->Unit(benchmark::kMillisecond);

// RegisterBenchmark hands each Design to BM_Background4Mp as an extra argument, giving names like
// BM_Background4Mp/Tilted30; the flag only makes the lambda run during static initialisation.
const bool gRegistered = [] {
    for (const Design& design : kDesigns)
        benchmark::RegisterBenchmark((std::string("BM_Background4Mp/") + design.name).c_str(), BM_Background4Mp, design)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
