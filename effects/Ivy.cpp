/*
 * Draws ivy over a background. Apply builds a force field from the picture and the HSV settings,
 * paints either a brick wall or the chosen background onto the filter, then builds a ring node
 * network from the field with the area share and node count, whose noder and liner functors draw
 * leaves at nodes and stems along links onto the filter's DC, passing args->psOp.
 */
#include "effects/Ivy.h"

#include "engine/ApplyStart.h"
#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "engine/Pooled.h"
#include "engine/helpers/Backgrounds.h"
#include "engine/helpers/ColorVariation.h"
#include "engine/helpers/ForceField.h"
#include "engine/helpers/NetworkDrawers.h"
#include "engine/helpers/NodeNetwork.h"
#include "imaging/ColorHelpers.h"
#include "imaging/DADC.h"
#include "imaging/HsvColor.h"
#include "imaging/Random.h"

namespace {

const CFilterRegistrar<CIvy> gRegistrar;

}  // namespace

void CIvy::AutoChooseFilterParams(CHsvColor* hsv, const SIZE* /*imageSize*/)
{
    m_Bkg.m_eImageType = CBkg::kImage;
    if (hsv)
        hsv->Reset();
    // About one time in five the HSV settings are inverted.
    const bool invert = RandomInt(0, 100) < 20;
    if (hsv)
        hsv->m_bInvert = invert ? 1 : 0;
    m_LeafSizePcent = RandomReal(2.0, 6.0);
    m_iNumNodes = RandomInt(40, 200);
    m_iAreaPcent = RandomInt(5, 60);
    m_colLeafFill = RandomColorVariation(kLeafFill, 0.25);
    // The leaf outline is the fill scaled by one half or by two.
    m_colLeafLine = ScaleColor(m_colLeafFill, RandomBool() ? 0.5 : 2.0);
    m_bBkgIsWall = RandomBool() ? 1 : 0;
    if (m_bBkgIsWall)
        m_Wall.AutoChooseParams();
}

bool CIvy::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    ProgressValue* progress = start.progress;
    SetPercent(progress, 0, 5, 100, "Compost...");
    const CHsvColor hsv = args->m_HsvColor;
    const PooledField field(CreateForceField(start.input, &hsv));
    if (!field)
        return false;
    SetPercent(progress, 0, 10, 100);

    // The background goes down first; the network is drawn over it.
    if (m_bBkgIsWall) {
        SetStatusText("Laying bricks...");
        m_Wall.Draw(args);
    } else {
        SetStatusText("Background...");
        DrawBackground(start.filter, start.input, m_Bkg);
    }

    CIvyNoderFunc noder(m_colLeafFill, m_colLeafLine, m_LeafSizePcent, &start.size, start.scale);
    CIvyLinerFunc liner(m_colLeafFill, m_colLeafLine, m_LeafSizePcent, &start.size);
    // The casts rely on the settings' positive ranges: 5 to 90 accepted for the area, 40 to 200
    // for nodes.
    CNodeNetworkParams params = MakeRingNetworkParams(field.get(), start.size, static_cast<unsigned>(m_iAreaPcent),
                                                      static_cast<unsigned>(m_iNumNodes), 4, progress);
    params.pLiner = &liner;
    params.pNoder = &noder;
    params.szStatus[0] = "Ivy growth...";
    params.szStatus[1] = "Ivy trail...";
    params.szStatus[2] = "Ivy crawl...";
    const CNodeNetwork network(params);
    network.Draw(start.filter->m_pDC, &args->psOp, start.scale);
    SetStatusText("");
    return !bAbort;
}
