// The Sliced settings dialog: the wave of the shifts, the number of strips,
// the shifts' size and the cosine's frequency, and the background.
#pragma once

#include "effects/Sliced.h"
#include "engine/ui/BkgGroup.h"
#include "engine/ui/EffectDlg.h"

class CSliDlg : public CEffectDlgOf<CSliced> {
    Q_OBJECT
public:
    static constexpr int IDC_WAVE_COMBO = 1520;
    static constexpr int IDC_SLICES_SLIDER = 1519;
    static constexpr int IDC_SLICES_EDIT = 1518;
    static constexpr int IDC_SIZE_SLIDER = 1437;
    static constexpr int IDC_SIZE_EDIT = 1436;
    static constexpr int IDC_FREQ_SLIDER = 1490;
    static constexpr int IDC_FREQ_EDIT = 1491;
    static constexpr BkgGroupIds kBkgIds = {1400, 1401, 1130, 1017};

    explicit CSliDlg(CFilSpec* spec, QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;
};
