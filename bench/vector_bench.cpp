// Background designs over a 1-megapixel canvas, the DXF reader on a shipped
// shape, and polygon drawing.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "SourceDirs.h"
#include "imaging/Bkg.h"
#include "imaging/DADC.h"
#include "imaging/DxfFile.h"
#include "imaging/Polygon.h"
#include "imaging/Utils.h"

namespace {

// 1250 x 800 is a million pixels, the one-megapixel canvas these runs draw on.
constexpr SIZE kPhotoSize(1250, 800);

void BM_BackgroundDesign(benchmark::State& state)
{
    CDADC canvas(kPhotoSize);
    CBkg bkg;
    bkg.m_Geom = static_cast<int>(state.range(0));
    bkg.m_Col1 = RGB(200, 30, 10);
    bkg.m_DegsAngle = 30;
    for (auto _ : state) {
        bkg.DrawIntoDADC(&canvas);
        // DoNotOptimize on the pixel pointer keeps the drawing from being dropped.
        benchmark::DoNotOptimize(canvas.pBits);
    }
}
// Runs one case for each design value, every integer from kFlat through kTilted, passed to m_Geom.
BENCHMARK(BM_BackgroundDesign)->DenseRange(CBkg::kFlat, CBkg::kTilted)->Unit(benchmark::kMillisecond);

void BM_ReadDxfShape(benchmark::State& state)
{
    const std::string path = JoinPath(VARIST_SOURCE_DATA_DIR, "ReadOnlyData/DxfFiles/PAW-CAT.Dxf");
    for (auto _ : state) {
        // The file is opened and parsed anew in every iteration, so reading is timed along with
        // parsing.
        CDxfFile dxf(path.c_str(), nullptr, 0);
        benchmark::DoNotOptimize(dxf.GetEntityCount());
    }
}
BENCHMARK(BM_ReadDxfShape)->Unit(benchmark::kMicrosecond);

void BM_DrawPolygon(benchmark::State& state)
{
    CDADC canvas(kPhotoSize);
    CPolygon star;
    // Forty vertices alternating between radius 0.5 and 0.2, a fortieth of kFullTurn apart, make a
    // twenty-pointed star.
    for (int i = 0; i < 40; ++i) {
        const double r = (i % 2) ? 0.2 : 0.5;
        star.AddVertexXYZ(r * std::cos(i * kFullTurn / 40), r * std::sin(i * kFullTurn / 40), 0);
    }
    const CPolyDrawStyle style(RGB(255, 255, 0), RGB(0, 90, 200), 2.0, true);
    for (auto _ : state) {
        DrawPolygonTransformed(canvas.m_pDC, nullptr, star, style, CVec(200, 200, 1), 0.3, CVec(600, 400, 0));
        benchmark::DoNotOptimize(canvas.pBits);
    }
}
BENCHMARK(BM_DrawPolygon)->Unit(benchmark::kMicrosecond);

}  // namespace
