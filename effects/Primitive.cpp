/*
 * Draws a network of nodes and lines over a speckled background. Apply fills the background colour
 * and varies scattered pixels in it, more strongly where the force field is dark. It then builds a
 * ring network from the field, with the area percent and node count as limits. The network is
 * drawn with a liner for the lines and, unless the shape is none, a noder for shapes at the nodes.
 * GetShapeText and GetShapeFromText map shapes to names and back.
 */
#include "effects/Primitive.h"

#include <cctype>

#include "engine/ApplyStart.h"
#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "engine/Pooled.h"
#include "engine/helpers/ColorVariation.h"
#include "engine/helpers/ForceField.h"
#include "engine/helpers/NetworkDrawers.h"
#include "engine/helpers/NodeNetwork.h"
#include "engine/helpers/PixelBlocks.h"
#include "imaging/DADC.h"
#include "imaging/HsvColor.h"
#include "imaging/PsOp.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CPrimitive> gRegistrar;

// The background colour with about one pixel in five varied, the more the
// darker the picture is there; column by column.
void DrawSpeckledBackground(CDADC& filter, const BYTE* field, const SIZE& size, COLORREF colour, int scale)
{
    filter.m_pDC->FillSolidRect(0, 0, size.cx * scale, size.cy * scale, colour);
    for (int x = 0; x < size.cx; ++x) {
        for (int y = 0; y < size.cy; ++y) {
            if (RandomInt(0, 100) <= 80)
                continue;
            const int v = field[static_cast<size_t>(y) * size.cx + x];
            // The variation amount falls from 1.0 where the field is 0 to 0 where it is 255.
            PutScaledPixel(filter, x, y, scale, RandomColorVariation(colour, (255 - v) / 255.0));
        }
        if (bAbort)
            return;
    }
}

}  // namespace

const char* CPrimitive::GetShapeText(int shape)
{
    switch (shape) {
    case PRIM_SHAPE_SQUARE:
        return "SQUARE";
    case PRIM_SHAPE_CIRCLE:
        return "CIRCLE";
    case PRIM_SHAPE_TRIANGLE:
        return "TRIANGLE";
    default:
        return "NONE";
    }
}

int CPrimitive::GetShapeFromText(const char* text)
{
    // Only the first letter counts, in either case. An empty or null text, or any unknown letter,
    // reads as a circle, while an unknown shape is written as NONE and so reads back as none.
    switch (std::toupper(static_cast<unsigned char>(text ? text[0] : 0))) {
    case 'N':
        return PRIM_SHAPE_NONE;
    case 'S':
        return PRIM_SHAPE_SQUARE;
    case 'T':
        return PRIM_SHAPE_TRIANGLE;
    default:
        return PRIM_SHAPE_CIRCLE;
    }
}

void CPrimitive::AutoChooseFilterParams(CHsvColor* hsv, const SIZE* /*imageSize*/)
{
    m_colLine = RandomColor();
    m_colBkg = RandomColor();
    if (hsv)
        hsv->Reset();
    // Inversion is chosen for draws below 20, and the draw is made even when hsv is null.
    const bool invert = RandomInt(0, 100) < 20;
    if (hsv)
        hsv->m_bInvert = invert ? 1 : 0;
    m_iNumNodes = RandomInt(80, 300);
    m_iAreaPcent = RandomInt(5, 60);
    m_NodeWidthPcent = RandomReal(3.5, 6.0);
    // Draws 1..24 give no shape, 25..49 a circle, 50..74 a square and 75 or more a triangle.
    const int n = RandomInt(1, 100);
    if (n < 25)
        m_eNodeShape = PRIM_SHAPE_NONE;
    else if (n < 50)
        m_eNodeShape = PRIM_SHAPE_CIRCLE;
    else if (n < 75)
        m_eNodeShape = PRIM_SHAPE_SQUARE;
    else
        m_eNodeShape = PRIM_SHAPE_TRIANGLE;
}

bool CPrimitive::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    ProgressValue* progress = start.progress;
    SetPercent(progress, 0, 5, 100, "Soaking tools...");
    const PooledField field(CreateForceField(start.input, &args->m_HsvColor));
    if (!field)
        return false;
    SetPercent(progress, 0, 10, 100);
    DrawSpeckledBackground(*start.filter, field.get(), start.size, m_colBkg, start.scale);

    // The sizes come from the input size's diagonal. For example, a 1000-pixel diagonal at 5
    // percent gives w = 50 and h = 25, so the noder gets 25 and 12 and the lines are 25 wide.
    const int w = PercentOfDiagonalInt(Accepted(&CPrimitive::m_NodeWidthPcent), start.size);
    const int h = PercentOfDiagonalInt(Accepted(&CPrimitive::m_NodeWidthPcent) / 2.0, start.size);
    CPrimitiveNoderFunc noder(m_colLine, m_colBkg, w / 2, h / 2, Accepted(&CPrimitive::m_eNodeShape), start.scale);
    CPrimitiveLinerFunc liner(m_colLine, h);
    CNodeNetworkParams params = MakeRingNetworkParams(field.get(), start.size, static_cast<unsigned>(Accepted(&CPrimitive::m_iAreaPcent)),
                                                      static_cast<unsigned>(Accepted(&CPrimitive::m_iNumNodes)), 2, progress);
    params.pLiner = &liner;
    // With no shape there is no noder, and only the lines are drawn.
    params.pNoder = Accepted(&CPrimitive::m_eNodeShape) != PRIM_SHAPE_NONE ? &noder : nullptr;
    params.szStatus[0] = "Insertion...";
    params.szStatus[1] = "Acretion...";
    params.szStatus[2] = "Baking...";
    const CNodeNetwork network(params);
    // The network's vector output goes to this local CPsOp and not to args->psOp, so it is not
    // kept.
    CPsOp noFile;
    network.Draw(start.filter->m_pDC, &noFile, start.scale);
    SetStatusText("");
    return !bAbort;
}
