/*
 * Renders sparkles: Apply draws the picture, makes the requested number of sparkle records and
 * lets PlaceSparkles give each one a shape file, turn, size and place. DrawSparkles then runs
 * twice over the same records with one shape cache and one set of reported files. The first run
 * paints white centres and black rims with no variation on a mask canvas; the second paints the
 * real colours on a colour canvas. Finally the colour canvas is blended over the filter through
 * the mask. A failed shape file is skipped and reported once per render.
 */
#include "effects/Sparkle.h"

#include <algorithm>
#include <cstdio>

#include "engine/ApplyStart.h"
#include "engine/FilterFactory.h"
#include "engine/Pooled.h"
#include "engine/helpers/Backgrounds.h"
#include "engine/helpers/ColorVariation.h"
#include "engine/helpers/DxfShapes.h"
#include "engine/helpers/MaskBlits.h"
#include "engine/helpers/Points.h"
#include "imaging/AppServices.h"
#include "imaging/ColorHelpers.h"
#include "imaging/DADC.h"
#include "imaging/Logger.h"
#include "imaging/Polygon.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CSparkle> gRegistrar;

constexpr int kFreePlaceTries = 300;
constexpr int kNestedCopies = 20;

// The shape's one polyline, or null after one level-1 message for a file
// that is not a single polyline of at most one unit each way.
const CPolygon* UsableShape(const std::string& path, const CDxfShape& shape, std::set<std::string>& reported)
{
    // fresh is true only the first time this path meets the set, so each kind of failure is logged
    // once, not once per sparkle or per pass.
    const bool fresh = reported.insert(path).second;
    if (shape.entityCount != 1) {
        if (fresh)
            gLogger.Log(1, "The dxf file should only contain one polyline object:\n%s has %d objects", path.c_str(),
                        static_cast<int>(shape.entityCount));
        return nullptr;
    }
    if (shape.polygons.empty()) {
        if (fresh)
            gLogger.Log(1, "The dxf file should only contain only polyline object:\n%s has a %s", path.c_str(),
                        shape.otherType.c_str());
        return nullptr;
    }
    // The outline is scaled by the sparkle's radius when drawn, so its extent must fit within one
    // unit each way.
    const double width = shape.extentMax.x - shape.extentMin.x;
    const double height = shape.extentMax.y - shape.extentMin.y;
    if (width > 1.0 || height > 1.0) {
        if (fresh)
            gLogger.Log(1, "The dxf file is too big\n%s\nExtents: %6.3f %6.3f", path.c_str(), width, height);
        return nullptr;
    }
    // A usable file is taken out of the set, so the set holds only failed files.
    reported.erase(path);
    return &shape.polygons.front();
}

}  // namespace

void CSparkle::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    m_Var = RandomReal(0.5, 1.0);
    // Three styles: few large sparkles, many small ones, or a middle count of middle-sized ones.
    const int mode = RandomIntBetween(0, 2);
    if (mode == 1) {
        m_DiamPcent = RandomReal(5.0, 13.0);
        m_iNumSparkles = RandomIntBetween(10, 12);
    } else if (mode == 2) {
        m_DiamPcent = RandomReal(1.0, 3.0);
        m_iNumSparkles = RandomIntBetween(80, 100);
    } else {
        m_DiamPcent = RandomReal(4.0, 7.0);
        m_iNumSparkles = RandomIntBetween(35, 55);
    }
    m_colInner = RGB(255, 255, 255);
    const double f = RandomReal(3.0, 7.0);
    m_colOuter = ScaleColor(RandomColor(), f);
}

CVec FindFreePlace(const std::vector<CSparkleItem>& sparkles, size_t j)
{
    // The size as a fraction of the place space, which runs from -1 to 1 each way.
    const double r = sparkles[j].m_DiamPcent / 100.0;
    CVec place;
    for (int attempt = 0; attempt < kFreePlaceTries; ++attempt) {
        // y is drawn before x here and in PlaceSparkles; swapping them changes the places a seed
        // gives.
        const double y = RandomReal(-1.0, 1.0);
        const double x = RandomReal(-1.0, 1.0);
        place = CVec(x, y, 0.0);
        bool overlaps = false;
        for (size_t k = 0; k < j && !overlaps; ++k)
            overlaps = place.Dist2D(sparkles[k].m_Center) < 2.0 * r + sparkles[k].m_DiamPcent / 100.0;
        if (!overlaps)
            break;
    }
    return place;
}

void CSparkle::PlaceSparkles(std::vector<CSparkleItem>& sparkles) const
{
    std::vector<std::string> files = ListDxfShapeFiles(kShapePattern);
    // At most kMaxShapeFiles files take part; the rest are dropped.
    if (files.size() > static_cast<size_t>(kMaxShapeFiles))
        files.resize(kMaxShapeFiles);
    // The records stay as constructed, and DrawSparkles skips any record without a file name.
    if (files.empty()) {
        gLogger.Log(1, "No sparkle shapes in %s.\nPlease re-install the program.",
                    JoinPath(AppServices().GetDxfDir(), kShapePattern).c_str());
        return;
    }
    const double var = Accepted(&CSparkle::m_Var);
    const double diameter = Accepted(&CSparkle::m_DiamPcent);
    for (size_t j = 0; j < sparkles.size(); ++j) {
        CSparkleItem& item = sparkles[j];
        const std::string& file = files[static_cast<size_t>(RandomIntBetween(0, static_cast<int>(files.size()) - 1))];
        // The name is cut to fit the record's buffer.
        std::snprintf(item.m_szFile, sizeof item.m_szFile, "%s", file.c_str());
        item.m_DegsAngle = RandomReal(0.0, 359.9);
        // The size must be set before FindFreePlace, which reads it for this record and the
        // earlier ones.
        item.m_DiamPcent = VaryByFraction(diameter, var);
        // The first sparkle has nothing to avoid, so it takes one random place.
        if (j == 0) {
            const double y = RandomReal(-1.0, 1.0);
            const double x = RandomReal(-1.0, 1.0);
            item.m_Center = CVec(x, y, 0.0);
        } else {
            item.m_Center = FindFreePlace(sparkles, j);
        }
    }
}

bool CSparkle::DrawSparkles(CDADC* canvas, const std::vector<CSparkleItem>& sparkles, COLORREF inner,
                            COLORREF outer, double strength, const DrawKit& kit) const
{
    const SIZE size = canvas->GetSize();
    for (const CSparkleItem& item : sparkles) {
        if (bAbort)
            return false;
        if (!item.m_szFile[0])
            continue;
        const CPolygon* outline = UsableShape(item.m_szFile, kit.shapes->Get(item.m_szFile), *kit.reported);
        if (!outline)
            continue;
        // Each sparkle gets its own rim colour; strength 0 in the mask pass keeps it exactly
        // black.
        const COLORREF rim = RandomColorVariation(outer, strength);
        // Maps the -1 to 1 place onto the canvas, e.g. x = 0 gives half the width.
        const CVec centre((item.m_Center.x + 1.0) * size.cx / 2.0, (item.m_Center.y + 1.0) * size.cy / 2.0, 0.0);
        const double R0 = PercentOfDiagonal(item.m_DiamPcent, size);
        const double turn = DegToRad(item.m_DegsAngle);
        // The largest copy (g = 1, the rim colour) is drawn first and each smaller one over it, so
        // the colour steps in twenty rings towards the inner colour; f = 10 is half size with an
        // even mix.
        for (int f = kNestedCopies; f >= 1; --f) {
            const double g = static_cast<double>(f) / kNestedCopies;
            const COLORREF colour = MixColors(g, rim, inner);
            const double R = R0 * g;
            CMatrix m;
            m.SetScaleRotateTranslate(CVec(R, R, 0.0), turn, centre);
            DrawPolygon(canvas->m_pDC, nullptr, *outline, CPolyDrawStyle(colour, colour, 1.0, true), m);
        }
    }
    return !bAbort;
}

bool CSparkle::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    SetPercent(start.progress, 0, 10, 2);
    SetStatusText("sparkling...");
    DrawImageBackground(start.filter, start.input);
    std::vector<CSparkleItem> sparkles(static_cast<size_t>(Accepted(&CSparkle::m_iNumSparkles)));
    PlaceSparkles(sparkles);
    const SIZE size = start.filter->GetSize();
    CDxfShapeCache shapes;
    std::set<std::string> reported;
    const DrawKit kit{&shapes, &reported};
    // Without a mask canvas there is nothing to blend, so the render fails.
    PooledCanvas mask(GetDadcPool().GetDADC(size));
    if (!mask) {
        SetStatusText("");
        return false;
    }
    DrawSparkles(mask.get(), sparkles, RGB(255, 255, 255), RGB(0, 0, 0), 0.0, kit);
    SetPercent(start.progress, 5, 100, 0);
    PooledCanvas colour(GetDadcPool().GetDADC(size));
    // The colour pass and the blend run only while not stopped, and the blend happens only if the
    // colour pass ends without a stop.
    if (colour && !bAbort && DrawSparkles(colour.get(), sparkles, m_colInner, m_colOuter, Accepted(&CSparkle::m_Var), kit))
        DoAlphaTransparentBlitAtOrigin(start.filter, colour.get(), mask.get(), start.progress, 10, 100);
    // The render counts as failed when the colour canvas could not be had.
    const bool drawn = static_cast<bool>(colour);
    mask.Reset();
    colour.Reset();
    SetStatusText("");
    SetPercent(start.progress, 90, 100, 100);
    return drawn && !bAbort;
}
