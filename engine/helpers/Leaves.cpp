/*
 * Builds leaf outlines as closed CPolygons, either from fixed unit-point tables or from a computed
 * lens. Every point is added with z = 0 and its x shifted by the offset.
 */
#include "engine/helpers/Leaves.h"

#include <cmath>

#include "imaging/Polygon.h"
#include "imaging/Utils.h"

namespace {

struct UnitPoint {
    double x;
    double y;
};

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
    // The first and last points are not mirrored, so count points give 2 * count - 2 vertices: the
    // 9 table points give 16, and the 6 lens samples give 10.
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
        AddMirroredOutline(*polygon, kLeafShape2, 9, offset);
    } else {
        UnitPoint lens[6];
        for (int i = 0; i < 6; ++i) {
            const double t = i / 5.0;
            // Samples t = 0, 0.2, ..., 1 run x from -0.5 to 0.5, with heights of sin(kHalfTurn *
            // t) / 2.
            lens[i] = {t - 0.5, std::sin(kHalfTurn * t) / 2.0};
        }
        AddMirroredOutline(*polygon, lens, 6, offset);
    }
    polygon->SetClosed(true);
    return polygon;
}
