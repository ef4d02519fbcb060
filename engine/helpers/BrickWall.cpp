#include "engine/helpers/BrickWall.h"

#include <algorithm>
#include <type_traits>

#include "engine/FilterArgs.h"
#include "engine/helpers/ColorVariation.h"
#include "imaging/ColorHelpers.h"
#include "imaging/DADC.h"
#include "imaging/ParamIO.h"
#include "imaging/PsOp.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/GdiObjects.h"

namespace {

// The mortar colour's line, written after the five stored ones.
constexpr const char* kMortarKey = "WALL_m_MortarColor";

}  // namespace

// Owning effects copy their wall byte for byte.
static_assert(std::is_trivially_copyable_v<CBrickWall>);

const COLORREF CBrickWall::kBrickColors[kNumBrickColors] = {
    RGB(131, 94, 102), RGB(148, 120, 132), RGB(140, 100, 108),
    RGB(119, 98, 101), RGB(182, 199, 163), RGB(112, 126, 93),
};

const COLORREF CBrickWall::kMortarColors[kNumMortarColors] = {
    RGB(143, 143, 135), RGB(164, 148, 174), RGB(110, 135, 105), RGB(85, 111, 84), RGB(98, 136, 99),
};

CBrickWall::CBrickWall()
    : m_BrickWidthPcent((kMinBrickWidthPcent + kMaxBrickWidthPcent) / 2.0), m_GeomRegularity(0.75),
      m_ColorRegularity(0.75), m_BaseBrickColor(kBrickColors[0]), m_BaseMortarColor(kMortarColors[0])
{
}

void CBrickWall::AutoChooseParams()
{
    m_BrickWidthPcent = RandomReal(kMinBrickWidthPcent, kMaxBrickWidthPcent);
    const int brick = RandomInt(0, kNumBrickColors - 1);
    m_BaseBrickColor = kBrickColors[brick];
    const int mortar = RandomInt(0, kNumMortarColors - 1);
    m_BaseMortarColor = kMortarColors[mortar];
    m_GeomRegularity = RandomReal(0.25, 0.95);
    m_ColorRegularity = RandomReal(0.25, 0.95);
}

void CBrickWall::ParamIO(FILE* file, int write)
{
    ParamIODouble(file, "WALL_m_BrickWidthPcent", &m_BrickWidthPcent, write);
    ParamIODouble(file, "WALL_m_GeomRegularity", &m_GeomRegularity, write);
    ParamIODouble(file, "WALL_m_ColorRegularity", &m_ColorRegularity, write);
    ParamIOColor(file, "WALL_m_BaseBrickColor", &m_BaseBrickColor, write);
    ParamIODouble(file, "WALL_m_BaseMortarColor", &m_BrickWidthPcent, write);
    if (write || NextParamLineHasKey(file, kMortarKey))
        ParamIOColor(file, kMortarKey, &m_BaseMortarColor, write);
    if (!write) {
        m_BrickWidthPcent = KeepWithinRange(m_BrickWidthPcent, kMinBrickWidthPcent, kMaxBrickWidthPcent);
        m_GeomRegularity = KeepWithinRange(m_GeomRegularity, 0.0, 1.0);
        m_ColorRegularity = KeepWithinRange(m_ColorRegularity, 0.0, 1.0);
    }
}

bool CBrickWall::operator==(const CBrickWall& other) const
{
    return IsEqualParam(m_BrickWidthPcent, other.m_BrickWidthPcent) &&
           IsEqualParam(m_GeomRegularity, other.m_GeomRegularity) &&
           IsEqualParam(m_ColorRegularity, other.m_ColorRegularity) && m_BaseBrickColor == other.m_BaseBrickColor &&
           m_BaseMortarColor == other.m_BaseMortarColor;
}

// ---- Drawing

namespace {

// What every brick of one wall is drawn with.
struct WallPainter {
    CDC* dc;
    CPsOp* ps;
    int k;  // supersampling factor: input pixels to canvas pixels
    COLORREF base;
    double colourStrength;
};

// Fills the polygon with the colour (the pen is the row's null pen) and
// mirrors it into the vector writer.
void FillMirrored(const WallPainter& wall, const POINT* points, int count, COLORREF colour)
{
    CBrush brush(colour);
    CBrush* old = wall.dc->SelectObject(&brush);
    wall.dc->Polygon(points, count);
    wall.dc->SelectObject(old);
    wall.ps->SetColor(colour);
    wall.ps->FillPolygon(points, static_cast<unsigned>(count));
}

// Varied pixels of the base colour sprinkled over the rectangle that lies
// inside all four corners (input pixels, right and bottom exclusive).
void Speckle(const WallPainter& wall, const POINT corner[4])
{
    const int left = std::max(corner[0].x, corner[3].x) / wall.k;
    const int right = std::min(corner[1].x, corner[2].x) / wall.k;
    const int top = std::max(corner[0].y, corner[1].y) / wall.k;
    const int bottom = std::min(corner[2].y, corner[3].y) / wall.k;
    for (int x = left; x < right; ++x) {
        for (int y = top; y < bottom; ++y) {
            if (RandomInt(0, 100) > 90)
                PutVariedPixel(wall.dc, x, y, wall.k, wall.base, 0.25);
        }
        if (bAbort)
            break;
    }
}

POINT Moved(POINT p, int dx, int dy) { return POINT(p.x + dx, p.y + dy); }

// A light band along the top and left edges and a dark one along the
// bottom and right edges, b canvas pixels wide.
void DrawBevels(const WallPainter& wall, const POINT corner[4], int b, COLORREF colour)
{
    const POINT& tl = corner[0];
    const POINT& tr = corner[1];
    const POINT& br = corner[2];
    const POINT& bl = corner[3];
    const POINT highlight[6] = {bl, tl, tr, Moved(tr, -b, b), Moved(tl, b, b), Moved(bl, b, -b)};
    FillMirrored(wall, highlight, 6, ScaleColor(colour, 1.5));
    const POINT shadow[6] = {tr, br, bl, Moved(bl, b, -b), Moved(br, -b, -b), Moved(tr, -b, b)};
    FillMirrored(wall, shadow, 6, ScaleColor(colour, 0.85));
}

// One brick in the box (input pixels): corners pulled inwards at random by
// up to jx across and jy down, filled with a varied brick colour, maybe
// speckled, then bevelled.
void DrawBrick(const WallPainter& wall, const RECT& box, int jx, int jy)
{
    POINT corner[4];
    corner[0].x = box.left + RandomInt(0, jx);
    corner[0].y = box.top + RandomInt(0, jy);
    corner[1].x = box.right - RandomInt(0, jx);
    corner[1].y = box.top + RandomInt(0, jy);
    corner[2].x = box.right - RandomInt(0, jx);
    corner[2].y = box.bottom - RandomInt(0, jy);
    corner[3].x = box.left + RandomInt(0, jx);
    corner[3].y = box.bottom - RandomInt(0, jy);
    for (POINT& p : corner)
        p = POINT(p.x * wall.k, p.y * wall.k);

    const COLORREF colour = RandomColorVariation(wall.base, wall.colourStrength);
    FillMirrored(wall, corner, 4, colour);
    if (RandomInt(0, 100) > 70)
        Speckle(wall, corner);
    DrawBevels(wall, corner, ((jx + jy) / 3 + 2) * wall.k, colour);
}

}  // namespace

bool CBrickWall::Draw(CFilterArgs* args) const
{
    if (!args || !args->pdcIn || !args->pdcFil || !args->pdcFil->IsValid())
        return false;
    const SIZE size = args->pdcIn->GetSize();
    const int w = size.cx;
    const int h = size.cy;
    const double geom = KeepWithinRange(m_GeomRegularity, 0.0, 1.0);
    const int s = PercentOfDiagonalInt(m_BrickWidthPcent, size);
    // Below 4 pixels (a tiny image) the row height, and below 2 the brick
    // length, would be 0: the course count divides by the one and the
    // bricks step by the other, so both are at least 1.
    const int length = std::max(1, s / 2);
    const int rowHeight = std::max(1, s / 4);
    const int rows = h / rowHeight + 1;

    CDC* dc = args->pdcFil->m_pDC;
    dc->FillSolidRect(0, 0, args->pdcFil->Width(), args->pdcFil->Height(), m_BaseMortarColor);
    const WallPainter wall{dc, &args->psOp, GetAALevel(args), m_BaseBrickColor,
                           (1.0 - KeepWithinRange(m_ColorRegularity, 0.0, 1.0)) / 10.0};
    const int jx = TruncToInt((1.0 - geom) * length / 5.0);
    const int jy = TruncToInt((1.0 - geom) * length / 9.0);
    const double shift = (1.0 - geom) * length / 4.0;

    CGdiObject* oldPen = dc->SelectStockObject(NULL_PEN);
    for (int i = 0; i < rows; ++i) {
        const int top = static_cast<int>(static_cast<long long>(i) * h / rows);
        const int bottom = static_cast<int>(static_cast<long long>(i + 1) * h / rows);
        int x = -(length * (i % 2)) / 2;
        x += TruncToInt(RandomReal(-shift, 0.0));
        const int inset = (bottom - top) / 10;
        for (; x <= w; x += length) {
            const RECT box(x + inset, top + inset, x + length - inset, bottom - inset);
            DrawBrick(wall, box, jx, jy);
        }
        if (bAbort)
            break;
    }
    dc->SelectObject(oldPen);
    return !bAbort;
}
