// The mean level of a picture, for tests that compare the brightness of an
// effect's pictures at two quality scales.
#pragma once

#include "engine/Filter.h"
#include "imaging/DADC.h"
#include "imaging/Random.h"
#include "support/EffectTestSupport.h"

// The mean of every channel of every pixel, 0..255.
inline double MeanLevel(const CDADC& canvas)
{
    double sum = 0.0;
    for (int y = 0; y < canvas.Height(); ++y) {
        const BYTE* row = canvas.Row(y);
        for (int i = 0; i < 3 * canvas.Width(); ++i)
            sum += row[i];
    }
    return sum / (3.0 * canvas.Width() * canvas.Height());
}

// The mean level of the effect's picture of the picture at the scale,
// drawn from the same seed at every scale.
inline double MeanLevelAtScale(CFilter& effect, const CDADC& picture, int scale)
{
    SeedRandom(4242);
    return MeanLevel(AppliedEffect(effect, picture, scale).filter);
}
