// The Sparkle settings dialog: how many sparkles, their size, variability
// and colours, and a button stepping the preview through 32 seeds.
#pragma once

#include "effects/Sparkle.h"
#include "engine/ui/EffectDlg.h"
#include "engine/ui/PreviewSeeds.h"

class CSparkleDlg : public CEffectDlgOf<CSparkle> {
    Q_OBJECT
public:
    static constexpr int IDC_COUNT_EDIT = 1775;
    static constexpr int IDC_COUNT_SLIDER = 1774;
    static constexpr int IDC_SIZE_EDIT = 1292;
    static constexpr int IDC_SIZE_SLIDER = 1291;
    static constexpr int IDC_VAR_EDIT = 1464;
    static constexpr int IDC_VAR_SLIDER = 1249;
    static constexpr int IDC_INNER_COLOR = 1773;
    static constexpr int IDC_OUTER_COLOR = 1777;
    static constexpr int IDC_RANDOM = 1766;
    static constexpr int kPreviewSeeds = 32;

    explicit CSparkleDlg(CFilSpec* spec, QWidget* parent = nullptr);

private:
    CPreviewSeeds m_Seeds;
};
