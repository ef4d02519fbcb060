#include "effects/Bevel.h"

#include <algorithm>
#include <cmath>

#include "engine/ApplyStart.h"
#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/Backgrounds.h"
#include "engine/helpers/PixelBlocks.h"
#include "engine/helpers/PixelColumns.h"
#include "engine/helpers/PixelRows.h"
#include "imaging/ColorHelpers.h"
#include "imaging/DADC.h"
#include "imaging/Geometry.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

// Makes the class known to the factory under its type id.
const CFilterRegistrar<CBevel> gRegistrar;

struct SideNormal {
    double x;
    double y;
};

// The outward normals of the four sides in pixel coordinates (y downwards,
// like the light's direction): a side is lit by how much it faces the light.
constexpr SideNormal kLeft{-1, 0};
constexpr SideNormal kRight{1, 0};
constexpr SideNormal kTop{0, -1};
constexpr SideNormal kBottom{0, 1};

// The normal of the band side that holds pixel (x, y) of a w x h picture
// with bands b wide; false inside the bands. The side bands are split from
// the top and bottom ones along the corners' diagonals.
bool GetSideNormal(int x, int y, int w, int h, int b, SideNormal* n)
{
    if (x < b)
        *n = y < x ? kTop : h - y < x ? kBottom : kLeft;
    else if (x > w - b) {
        const int e = w - x;
        *n = y < e ? kTop : h - y < e ? kBottom : kRight;
    } else if (y > h - b)
        *n = h - y < x ? kBottom : kLeft;
    else if (y < b)
        *n = kTop;
    else
        return false;
    return true;
}

// What one render needs to light a band pixel.
struct BevelLight {
    const CDADC* input;
    CDADC* filter;
    int scale;
    int w, h, b;
    CVec light;  // in the pixels' frame, which is shifted by half the picture
    double intensity;
    COLORREF colour;

    void PaintPixel(int x, int y) const
    {
        SideNormal n;
        if (!GetSideNormal(x, y, w, h, b, &n))
            return;
        CVec d(light.x - (x + w / 2), light.y - (y + h / 2), 0.0);
        d.Normalize2D();
        const double k = (n.x * d.x + n.y * d.y + 2.0) * intensity / 3.0;
        const BYTE* p = input->Row(y) + 3 * x;
        PutScaledPixel(*filter, x, y, scale, MixColors(k, colour, RGB(p[2], p[1], p[0])));
    }

    // Columns x0..x1-1 of row y.
    void PaintRun(int y, int x0, int x1) const
    {
        for (int x = x0; x < x1; ++x)
            PaintPixel(x, y);
    }

    // The band pixels of row y: the whole row in the top or bottom band,
    // else the side bands only.
    void PaintRow(int y) const
    {
        const int topEnd = std::min(b, h);
        if (y < topEnd || y >= std::max(topEnd, h - b + 1)) {
            PaintRun(y, 0, w);
            return;
        }
        const int leftEnd = std::min(b, w);
        PaintRun(y, 0, leftEnd);
        PaintRun(y, std::max(leftEnd, w - b + 1), w);
    }
};

}  // namespace

void CBevel::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    m_BevelPcent = RandomReal(4.0, 10.0);
    m_DegsAngle = RandomReal(-180.0, 180.0);
    m_Intensity = RandomReal(0.5, 1.0);
    m_Distance = RandomReal(50.0, 150.0);
    m_colBevel = ScaleColor(RandomColor(), 15.0);
}

bool CBevel::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    ProgressValue* progress = start.progress;
    SetPercent(progress, 0, 5, 100, "bevelling...");
    DrawImageBackground(start.filter, start.input);

    const SIZE size = start.size;
    const double distance = PercentOfDiagonal(Accepted(&CBevel::m_Distance), size);
    const double angle = DegToRad(Accepted(&CBevel::m_DegsAngle));
    BevelLight bevel{start.input,
                     start.filter,
                     start.scale,
                     size.cx,
                     size.cy,
                     TruncToInt(PercentOfDiagonal(Accepted(&CBevel::m_BevelPcent), size)),
                     CVec(size.cx + std::cos(angle) * distance, size.cy - std::sin(angle) * distance, 0.0),
                     Accepted(&CBevel::m_Intensity),
                     m_colBevel};
    PaintRowsInBands(size.cy, progress, 5, 100, [&](int y) { bevel.PaintRow(y); });
    SetPercent(progress, 0, 100, 101, "");
    return !bAbort;
}
