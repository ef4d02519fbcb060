// The Segmented Image settings dialog: the threshold and the background.
#pragma once

#include "effects/Segmented.h"
#include "engine/ui/BkgGroup.h"
#include "engine/ui/EffectDlg.h"

class CSegmenDlg : public CEffectDlgOf<CSegmented> {
    Q_OBJECT
public:
    static constexpr int IDC_THRESHOLD_SLIDER = 1005;
    static constexpr int IDC_THRESHOLD_EDIT = 1062;
    static constexpr BkgGroupIds kBkgIds = {1400, 1401, 1130, 1017};

    explicit CSegmenDlg(CFilSpec* spec, QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;
};
