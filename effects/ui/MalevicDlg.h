// The Malevic settings dialog: number, size and size variation of the areas,
// and the background.
#pragma once

#include "effects/Malevic.h"
#include "engine/ui/BkgGroup.h"
#include "engine/ui/EffectDlg.h"

class CMalevicDlg : public CEffectDlgOf<CMalevic> {
    Q_OBJECT
public:
    static constexpr int IDC_VAR_SLIDER = 1682;
    static constexpr int IDC_VAR_EDIT = 1683;
    static constexpr int IDC_BOXES_SLIDER = 1684;
    static constexpr int IDC_BOXES_EDIT = 1685;
    static constexpr int IDC_SIZE_SLIDER = 1686;
    static constexpr int IDC_SIZE_EDIT = 1687;
    static constexpr BkgGroupIds kBkgIds = {1400, 1401, 1130, 1017};

    explicit CMalevicDlg(CFilSpec* spec, QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;
};
