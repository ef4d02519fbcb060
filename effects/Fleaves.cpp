/*
 * Scatters leaves over a background. Each leaf is placed at a random picture point, and its
 * palette mix, angle and (when piling) whether it falls at all are decided from the force-field
 * intensity there. AutoChooseFilterParams draws a consistent set of flags and ranges. Apply builds
 * the field first, because the mid-tone level and every leaf read it. Each leaf is then drawn at
 * once, on the canvas and in the vector output, in the order of the random draws.
 */
#include "effects/Fleaves.h"

#include <algorithm>

#include "engine/ApplyStart.h"
#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "engine/Pooled.h"
#include "engine/helpers/Backgrounds.h"
#include "engine/helpers/ForceField.h"
#include "engine/helpers/Shapes.h"
#include "imaging/DADC.h"
#include "imaging/PsOp.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CFleaves> gRegistrar;

// Points below the piling level tried per leaf, on average, before the
// leaves still to fall are given up.
constexpr long long kMissesPerLeaf = 1000;

}  // namespace

void CFleaves::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    m_Bkg.m_eImageType = CBkg::kImage;
    // Redrawn until at least one of piling, shading and angling is on.
    do {
        m_bPiling = RandomBool();
        m_bShading = RandomBool();
        m_bAngling = RandomBool();
    } while (!m_bPiling && !m_bShading && !m_bAngling);
    // Angling alone would turn leaves by intensity with nothing else tied to the picture, so
    // shading or piling is added.
    if (m_bAngling && !m_bShading && !m_bPiling) {
        if (RandomBool())
            m_bShading = true;
        else
            m_bPiling = true;
    }
    m_iNumFleaves = RandomInt(100, 2000);
    m_LeafSizePcent = m_iNumFleaves < 1050 ? RandomReal(6.0, 10.0) : RandomReal(2.0, 6.0);
    m_iColScheme1 = RandomInt(0, 4);
    int draws = 0;
    // Up to 101 draws for a second palette unlike the first; after that they may stay equal.
    do {
        m_iColScheme2 = RandomInt(0, 4);
    } while (m_iColScheme2 == m_iColScheme1 && ++draws < 101);
    // With shading, the palette mix already varies with the picture, so the wobble is held at its
    // low end.
    m_ColorWobble = m_bShading ? 0.075 : RandomReal(0.075, 0.176);
    m_iAreaPcent = m_bPiling ? RandomInt(5, 95) : 50;
    m_iLeafShapeScheme = RandomInt(kOrdinary, kMixed);
}

bool CFleaves::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    const int a = start.scale;
    const SIZE size = start.size;
    SetPercent(start.progress, 0, 5, 100, "Drifting...");
    const PooledField field(CreateForceField(start.input, &args->m_HsvColor));
    if (!field)
        return false;
    SetPercent(start.progress, 0, 10, 100);
    // The intensity level at which leaves pile, found from the field so that about m_iAreaPcent of
    // the picture reaches it.
    const int t = GetAutoMidToneLevel(static_cast<unsigned>(Accepted(&CFleaves::m_iAreaPcent)), field.get(), &size);
    SetStatusText("Background...");
    DrawBackground(start.filter, start.input, m_Bkg);
    SetStatusText("Falling...");

    const double L = PercentOfDiagonal(Accepted(&CFleaves::m_LeafSizePcent), start.filter->GetSize());
    const int shapeScheme = Accepted(&CFleaves::m_iLeafShapeScheme);
    // Ordinary leaves use shape 0, and the other schemes start with shape 1; kMixed redraws it per
    // leaf.
    int shape = shapeScheme == kOrdinary ? 0 : 1;
    // One base angle per run, so angled leaves share a common direction.
    const double base = RandomReal(0.0, kHalfTurn);
    const int numLeaves = Accepted(&CFleaves::m_iNumFleaves);
    // With piling a point below the level draws nothing; a picture with
    // (almost) no point at the level would never get its leaves.
    long long missesLeft = static_cast<long long>(std::max(numLeaves, 1)) * kMissesPerLeaf;
    int count = 0;
    while (!bAbort && count < numLeaves) {
        const int x = RandomInt(0, size.cx - 1);
        const int y = RandomInt(0, size.cy - 1);
        const int v = GetForceFieldAt(field.get(), x, y, &size);
        // Misses cost a draw but no leaf; for example, 1050 leaves allow 1,050,000 misses before
        // giving up.
        if (m_bPiling && v < t) {
            if (--missesLeft == 0)
                break;
            continue;
        }
        if (shapeScheme == kMixed)
            shape = RandomBool() ? 0 : 1;
        CLeafShape leaf(0.025, shape);
        const double sx = RandomReal(0.9, 1.1);
        const double sy = RandomReal(0.9, 1.1);
        const double f = RandomReal(0.8, 1.2) * L;
        const CVec scale(f * sx, f * sy, 0.0);
        const CVec position(a * x, a * y, 0.0);
        const double mix = m_bShading ? v / 255.0 : RandomReal(0.0, 1.0);
        leaf.SetColors(mix, Accepted(&CFleaves::m_iColScheme1), Accepted(&CFleaves::m_iColScheme2),
                       Accepted(&CFleaves::m_ColorWobble));
        // Intensity 255 turns the leaf by half of kHalfTurn beyond the base, plus a jitter of up
        // to a ninth of kHalfTurn either way.
        const double angle = m_bAngling ? v * (kHalfTurn / 2.0) / 255.0 + base + RandomReal(-kHalfTurn / 9.0, kHalfTurn / 9.0)
                                        : RandomReal(-kHalfTurn, kHalfTurn);
        leaf.Draw(start.filter->m_pDC, &args->psOp, &scale, angle, &position, a);
        SetPercent(start.progress, 10, 100, count * 100 / numLeaves);
        ++count;
    }
    SetStatusText("");
    return !bAbort;
}
