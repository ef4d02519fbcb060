/*
 * Draws the sprig network: nodes are chosen where the force field is bright, joined by arcs and
 * decorated with sprigs. Apply fixes a threshold from the field's histogram and hands it to
 * CNodeNetwork. The network lays the nodes on a circular grid and calls the noder and liner, which
 * take their sizes and colours from a shared style. The style draws its colours from this object's
 * palette.
 */
#include "effects/Ditsies.h"

#include "engine/ApplyStart.h"
#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "engine/Pooled.h"
#include "engine/helpers/Backgrounds.h"
#include "engine/helpers/ForceField.h"
#include "engine/helpers/NetworkDrawers.h"
#include "engine/helpers/NodeNetwork.h"
#include "imaging/DADC.h"
#include "imaging/HsvColor.h"
#include "imaging/PsOp.h"
#include "imaging/Random.h"

namespace {

const CFilterRegistrar<CDitsies> gRegistrar;

}  // namespace

CDitsies::CDitsies()
{
    for (COLORREF& c : m_Palette)
        c = RandomColor();
}

COLORREF CDitsies::GetRandomPaletteColor() const { return m_Palette[RandomIntBetween(0, kPaletteSize - 1)]; }

void CDitsies::AutoChooseFilterParams(CHsvColor* hsv, const SIZE* /*imageSize*/)
{
    m_Bkg.Randomize(0.5, 75, 20);
    // About one run in five inverts the force field's input colour, and only when an HSV record is
    // passed.
    const bool invert = RandomInt(0, 100) < 20;
    if (hsv) {
        hsv->Reset();
        hsv->m_bInvert = invert ? 1 : 0;
    }
    m_AreaPcent = RandomReal(30.0, 60.0);
    m_LeafSizePcent = RandomReal(0.25, 1.5);
    // Small leaves get at least 165 nodes, so the print does not look sparse, and the line width
    // stays at most half the leaf size.
    m_iNumNodes = m_LeafSizePcent < 1.0 ? RandomInt(165, 300) : RandomInt(30, 300);
    m_LineWidthPcent = RandomReal(0.0, m_LeafSizePcent / 2.0);
    for (COLORREF& c : m_Palette)
        c = RandomColor();
}

bool CDitsies::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    SetPercent(start.progress, 0, 5, 100, "Ditsie-ing...");
    SIZE size = start.size;
    const PooledField field(CreateForceField(start.input, &args->m_HsvColor));
    if (!field)
        return false;
    SetPercent(start.progress, 0, 10, 100);
    unsigned histogram[256];
    MakeForceFieldHistogram(histogram, field.get(), &size);
    DrawBackground(start.filter, start.input, m_Bkg);

    CDitsiesNetworkStyle style;
    style.m_LeafSizePcent = Accepted(&CDitsies::m_LeafSizePcent);
    style.m_LineWidthPcent = Accepted(&CDitsies::m_LineWidthPcent);
    // The style calls back into this object, so the palette is read while the network draws.
    style.GetRandomPaletteColor = [this] { return GetRandomPaletteColor(); };
    CDitsieNoderFunc noder(&style, &size, start.scale);
    CDitsieLinerFunc liner(&style, &size);

    int threshold = 0;
    // The histogram's mid level is the threshold when it has one; otherwise the threshold is the
    // level above which the brightest m_AreaPcent share lies.
    if (!GetHistogramMidLevel(&threshold, histogram))
        threshold = GetTopPercentLevel(static_cast<unsigned>(Accepted(&CDitsies::m_AreaPcent)), histogram);

    CNodeNetworkParams params;
    params.pField = field.get();
    params.size = size;
    params.iThreshold = threshold;
    // The threshold already picks the area, so the network is asked for the full share above it.
    params.dAreaPcent = 1.0;
    params.uNodeTarget = static_cast<unsigned>(Accepted(&CDitsies::m_iNumNodes));
    params.uLinksPerNode = 4;
    params.iGridType = kCircularNetworkGrid;
    params.pLiner = &liner;
    params.pNoder = &noder;
    params.pProgress = start.progress;
    params.szStatus[0] = "..";
    params.szStatus[1] = "D i t s i e s . . . ";
    params.szStatus[2] = "Dit...";
    const CNodeNetwork network(params);
    // The drawing is not written as vector output.
    CPsOp noFile;
    network.Draw(start.filter->m_pDC, &noFile, start.scale);
    SetStatusText("");
    return !bAbort;
}
