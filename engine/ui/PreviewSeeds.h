// The preview seeds some effect dialogs step through: the filter spec's
// own seed, then (k + 1) x 371 for k = 1 .. n - 1. A button steps to the
// next seed (after the last, back to the first) and hands it to the
// preview; the seed showing at OK becomes the filter spec's.
#pragma once

#include <vector>

#include "imaging/ui/DialogBuilder.h"

class CPrevControl;

class CPreviewSeeds {
public:
    static constexpr int kSeedStep = 371;

    // The list of count seeds starting with first, at its first position.
    void Init(int first, int count);
    // Moves one on and returns the seed there.
    int Step();
    int Current() const { return m_Seeds.empty() ? 0 : m_Seeds[m_iPos]; }
    int Count() const { return static_cast<int>(m_Seeds.size()); }
    const std::vector<int>& Seeds() const { return m_Seeds; }

private:
    std::vector<int> m_Seeds;
    int m_iPos = 0;
};

// The dialog's stepping button: the list starts from the preview's seed
// when the row is made (the dialog's construction, once the preview is bound
// to the filter spec); a click steps it and redraws the preview.
CtlRow PreviewSeedButton(int id, const char* label, CPreviewSeeds* seeds, CPrevControl* preview, int count);
