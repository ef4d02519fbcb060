// The Drips settings dialog: number, length and width of the drops, the
// outline's width and the background.
#pragma once

#include "effects/Drips.h"
#include "engine/ui/BkgGroup.h"
#include "engine/ui/EffectDlg.h"

class CDripsDlg : public CEffectDlgOf<CDrips> {
    Q_OBJECT
public:
    static constexpr int IDC_NUM_EDIT = 1001;
    static constexpr int IDC_NUM_SLIDER = 1002;
    static constexpr int IDC_LENGTH_EDIT = 1003;
    static constexpr int IDC_LENGTH_SLIDER = 1004;
    static constexpr int IDC_WIDTH_EDIT = 1005;
    static constexpr int IDC_WIDTH_SLIDER = 1006;
    static constexpr int IDC_OUTLINE_EDIT = 1007;
    static constexpr int IDC_OUTLINE_SLIDER = 1008;
    static constexpr BkgGroupIds kBkgIds = {1400, 1401, 1130, 1017};

    explicit CDripsDlg(CFilSpec* spec, QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;
};
