/*
 * Scatters copies of a paw outline, loaded from a DXF file in the shapes folder, over a
 * background. Apply draws the background, checks the paw name, loads PAW-<name>.Dxf and places the
 * set number of paws at random input positions. DrawPaw scales, turns and moves every polygon of
 * the shape and draws it on the canvas and to the vector operator. Colours come from the input
 * pixel under each paw or from one fixed colour, with a small random variation.
 */
#include "effects/Paws.h"

#include <cstdio>
#include <string>

#include "engine/ApplyStart.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/Backgrounds.h"
#include "engine/helpers/ColorVariation.h"
#include "engine/helpers/DxfShapes.h"
#include "imaging/AppServices.h"
#include "imaging/ColorHelpers.h"
#include "imaging/DADC.h"
#include "imaging/Logger.h"
#include "imaging/Polygon.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CPaws> gRegistrar;

constexpr double kColourStrength = 0.05;

}  // namespace

void CPaws::KeepPlainPawName(CPaws& e)
{
    // A name that is not plain is replaced by the default name.
    if (!IsPlainShapeName(e.m_szPawName))
        std::snprintf(e.m_szPawName, sizeof e.m_szPawName, "%s", kDefaultPawName);
}

void CPaws::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    // Random settings always put the image behind; half the time there are few paws in one colour
    // at half brightness, otherwise many in the image's colours.
    m_Bkg.m_eImageType = CBkg::kImage;
    m_PawSizePcent = RandomReal(1.0, 13.0);
    if (RandomBool()) {
        m_eColType = PAW_FIXED_COLOR;
        m_iNumPaws = RandomIntBetween(1, 300);
        m_colPaws = ScaleColor(RandomColor(), 0.5);
    } else {
        m_eColType = PAW_IMAGE_COLOR;
        m_iNumPaws = RandomIntBetween(300, 600);
    }
}

void CPaws::DrawPaw(CDC* dc, int x, int y, int scale, double size, COLORREF colour, const CDxfShape& shape,
                    CPsOp* ps) const
{
    const CPolyDrawStyle style(colour, colour, static_cast<double>(scale), true);
    CMatrix m;
    // Each paw gets its own random turn of up to half a turn either way; its input-pixel position
    // is multiplied by the scale to reach canvas pixels.
    m.SetScaleRotateTranslate(CVec(size, size, 0.0), RandomReal(-kHalfTurn, kHalfTurn),
                              CVec(static_cast<double>(x) * scale, static_cast<double>(y) * scale, 0.0));
    for (const CPolygon& polygon : shape.polygons)
        DrawPolygon(dc, ps, polygon, style, m);
}

bool CPaws::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    DrawBackground(start.filter, start.input, m_Bkg);
    SetPercent(start.progress, 0, 10, 100, "Purr Woof...");
    const double size = PercentOfDiagonal(Accepted(&CPaws::m_PawSizePcent), start.filter->GetSize());
    // With a name that is not plain the background stays, no paw is drawn, and no path is built
    // from the name.
    if (!IsPlainShapeName(m_szPawName)) {
        gLogger.Log(1, "The paw shape \"%s\" is not a plain name in the shapes folder", m_szPawName);
        SetPercent(start.progress, 0, 100, 101, "");
        return !bAbort;
    }
    const std::string path = JoinPath(AppServices().GetDxfDir(), std::string("PAW-") + m_szPawName + ".Dxf");
    const CDxfShape shape = LoadDxfShape(path);
    // An empty shape is logged, but the loop still runs and draws nothing.
    if (shape.polygons.empty())
        gLogger.Log(1, "No paw shape in %s", path.c_str());
    const unsigned count = static_cast<unsigned>(Accepted(&CPaws::m_iNumPaws));
    const int w = start.size.cx;
    const int h = start.size.cy;
    CDC* dc = start.filter->m_pDC;
    for (unsigned i = 0; i < count; ++i) {
        // Positions are in input pixels, so the image colour is read from the very pixel a paw is
        // centred on.
        const int x = RandomInt(0, w - 1);
        const int y = RandomInt(0, h - 1);
        const COLORREF base = m_eColType != PAW_FIXED_COLOR ? start.input->GetPixelClamped(x, y) : m_colPaws;
        const COLORREF colour = RandomColorVariation(base, kColourStrength);
        DrawPaw(dc, x, y, start.scale, size, colour, shape, &args->psOp);
        if (bAbort)
            break;
        SetPercent(start.progress, 10, 100, static_cast<int>(i * 100 / count));
    }
    SetPercent(start.progress, 0, 100, 101, "");
    return !bAbort;
}
