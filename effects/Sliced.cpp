/*
 * Renders the sliced effect: Apply draws the background design (or picture) on the filter canvas,
 * then copies the input in vertical strips, each moved up or down by the shift GetShift returns
 * for it. When the filter canvas is a scaled-up copy of the input, the strips are stretched by
 * that scale. AutoChooseFilterParams picks random settings fitted to the image width.
 */
#include "effects/Sliced.h"

#include <algorithm>
#include <cmath>

#include "engine/ApplyStart.h"
#include "engine/helpers/Backgrounds.h"
#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "imaging/DADC.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CSliced> gRegistrar;

}  // namespace

void CSliced::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* imageSize)
{
    m_Bkg.Randomize(1.0, 90, 90);
    // Without an image size, the count is limited only by kMaxSlices; with one, there are never
    // more strips than pixel columns.
    const int width = imageSize ? imageSize->cx : kMaxSlices;
    m_iNumSlices = RandomIntBetween(2, std::min(width, kMaxSlices));
    // Redraws until the magnitude is at least 0.1, so the size lands in [0.1, 0.25] either way up.
    do {
        m_Amplitude = RandomReal(-0.25, 0.25);
    } while (std::fabs(m_Amplitude) < 0.1);
    m_Freq = RandomReal(2.0, 5.0);
    // The automatic choice is only the random or the cosine wave, never the straight slope.
    m_eWaveType = RandomIntBetween(0, 1) == 1 ? SLICE_RANDOM : SLICE_CURVED;
}

int CSliced::GetShift(int i, int n, int h) const
{
    // The strip's centre as a fraction of the width, e.g. strip 0 of 4 gives t = 0.125.
    const double t = (i + 0.5) / n;
    switch (m_eWaveType) {
    case SLICE_LINEAR:
        return TruncToInt(h * t * m_Amplitude);
    case SLICE_CURVED:
        return TruncToInt(std::cos(t * m_Freq * kFullTurn) * h * m_Amplitude);
    default:
        // One fresh draw in plus or minus half of h times the amplitude, so calling it twice for
        // the same strip gives different shifts.
        return TruncToInt(RandomReal(-h * m_Amplitude / 2, h * m_Amplitude / 2));
    }
}

bool CSliced::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    CDADC& filter = *start.filter;
    const CDADC& input = *start.input;
    const int s = start.scale;
    DrawBackground(&filter, &input, m_Bkg);
    SetPercent(start.progress, 0, 10, 101, "");
    const int w = start.size.cx;
    const int h = start.size.cy;
    // The count divides the width: held to the dialog's range.
    const int n = Accepted(&CSliced::m_iNumSlices);
    // E.g. w = 1000, n = 3: W = 334 and the strips start at 0, 333 and 666, so together they reach
    // the right edge.
    const int W = w / n + 1;  // neighbouring strips overlap by up to a pixel
    for (int i = 0; i < n; ++i) {
        // The product is taken in 64 bits so i * w cannot overflow int.
        const int x = static_cast<int>(static_cast<long long>(i) * w / n);
        // A strip shifted by the height or more lies off the canvas either way.
        const int d = std::clamp(GetShift(i, n, h), -h, h);
        // StretchBlt takes the source rectangle in input pixels and the destination in filter
        // pixels, s times larger.
        if (s == 1)
            filter.m_pDC->BitBlt(x, d, W, h, input.m_pDC, x, 0, SRCCOPY);
        else
            filter.m_pDC->StretchBlt(s * x, s * d, s * W, s * h, input.m_pDC, x, 0, W, h, SRCCOPY);
        SetPercent(start.progress, 10, 90, i * 100 / n);
        if (bAbort)
            break;
    }
    SetPercent(start.progress, 0, 100, 101);
    return !bAbort;
}
