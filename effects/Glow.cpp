/*
 * Brightens each pixel by a share of the mean colour of the square window around it, through the
 * shared box-mean pass, wherever that window's mean brightness is above the threshold.
 */
#include "effects/Glow.h"

#include <algorithm>
#include <cstdio>

#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/BoxMeans.h"
#include "imaging/DADC.h"
#include "imaging/Random.h"

namespace {

const CFilterRegistrar<CGlow> gRegistrar;

}  // namespace

void CGlow::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    m_RadiusPcent = RandomReal(4.0, 12.0);
    m_iThreshold = RandomInt(1, 100);
}

bool CGlow::Apply(CFilterArgs* args)
{
    if (!args || !args->CheckOK())
        return false;
    const double radius = Accepted(&CGlow::m_RadiusPcent);
    const int threshold = Accepted(&CGlow::m_iThreshold);
    char status[32];
    std::snprintf(status, sizeof status, "glow %d ", BoxWindowWidth(radius, args->pdcIn->GetSize()));
    // Each pixel gains the share of its neighbourhood's mean colour by which
    // the mean brightness lies above the threshold.
    return DrawBoxMeans(args, radius, status, [threshold](const BYTE* pixels, BYTE* means, int width) {
        const double span = 255.0 - threshold;
        for (int x = 0; x < width; ++x, pixels += 3, means += 3) {
            const int m = (means[0] + means[1] + means[2]) / 3;
            if (m <= threshold) {
                means[0] = pixels[0];
                means[1] = pixels[1];
                means[2] = pixels[2];
                continue;
            }
            const double f = (m - threshold) / span;
            for (int c = 0; c < 3; ++c)
                means[c] = static_cast<BYTE>(std::min(255, pixels[c] + static_cast<int>(f * means[c])));
        }
    });
}
