/*
 * Counts down the images of a multiple-images run. It refuses counts it cannot hold, never goes
 * below zero, and keeps the total asked for beside the images left.
 */
#include "app/Batcher.h"

#include "imaging/Logger.h"

namespace {

constexpr unsigned kMaxImagesPerRun = 26;
constexpr int kMaxImagesToDo = 28;

}  // namespace

void CBatcher::SetImagesToDo(int n)
{
    // The unsigned cast turns negatives into huge values, so only 0..26 is accepted.
    if (static_cast<unsigned>(n) > kMaxImagesPerRun) {
        gLogger.Log(0, "CBatcher::SetImagesToDo (%d)\n", n);
        return;
    }
    m_iImagesToDo = n;
    m_iImagesTotal = n;
}

int CBatcher::GetImagesToDo() const
{
    // Counts of 28 or more return 0.
    if (m_iImagesToDo < kMaxImagesToDo)
        return m_iImagesToDo;
    gLogger.Log(0, "CBatcher::GetImagesToDo error: %d images\n", m_iImagesToDo);
    return 0;
}

void CBatcher::ImageDone()
{
    if (m_iImagesToDo > 0)
        --m_iImagesToDo;
}
