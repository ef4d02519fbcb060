// The Psychedelic Art settings dialog: dot size, the 16 palette colours as
// a 4 x 4 grid and the background.
#pragma once

#include "effects/Psyche.h"
#include "engine/ui/BkgGroup.h"
#include "engine/ui/EffectDlg.h"

class CPsyDlg : public CEffectDlgOf<CPsyche> {
    Q_OBJECT
public:
    static constexpr int IDC_DOT_EDIT = 1555;
    static constexpr int IDC_DOT_SLIDER = 1556;
    static constexpr int IDC_COLORFRM = 1390;
    static constexpr int IDC_HELP_HINT = 1392;
    static constexpr BkgGroupIds kBkgIds = {1400, 1401, 1130, 1017};

    explicit CPsyDlg(CFilSpec* spec, QWidget* parent = nullptr);

public slots:
    void accept() override;

protected:
    void OnInitDialog() override;
};
