/*
 * Builds the cyclic seed list from the preview's current seed and wires a button whose every click
 * moves one on and sets the preview's seed.
 */
#include "engine/ui/PreviewSeeds.h"

#include "engine/ui/PrevControl.h"

void CPreviewSeeds::Init(int first, int count)
{
    m_Seeds.clear();
    m_iPos = 0;
    if (count < 1)
        count = 1;
    m_Seeds.reserve(static_cast<size_t>(count));
    m_Seeds.push_back(first);
    for (int k = 1; k < count; ++k)
        m_Seeds.push_back((k + 1) * kSeedStep);
}

int CPreviewSeeds::Step()
{
    if (m_Seeds.empty())
        return 0;
    m_iPos = (m_iPos + 1) % Count();
    return m_Seeds[m_iPos];
}

CtlRow PreviewSeedButton(int id, const char* label, CPreviewSeeds* seeds, CPrevControl* preview, int count)
{
    seeds->Init(preview->GetRandomSeed(), count);
    return ctl::Button(id, label, [seeds, preview] { preview->SetRandomSeed(seeds->Step()); });
}
