// The Newsprint settings dialog: dots across, dot size, ink colour and the
// paper.
#pragma once

#include "effects/NewsPrint.h"
#include "engine/ui/BkgGroup.h"
#include "engine/ui/EffectDlg.h"

class CNewsDlg : public CEffectDlgOf<CNewsPrint> {
    Q_OBJECT
public:
    static constexpr int IDC_DOTS_SLIDER = 1476;
    static constexpr int IDC_DOTS_EDIT = 1475;
    static constexpr int IDC_SIZE_SLIDER = 1556;
    static constexpr int IDC_SIZE_EDIT = 1555;
    static constexpr int IDC_INK_COLOR = 1474;
    static constexpr int IDC_INK_SWATCH = 1018;
    static constexpr int IDC_HELP_HINT = 1477;
    static constexpr BkgGroupIds kBkgIds = {1400, 1401, 1130, 1017};

    explicit CNewsDlg(CFilSpec* spec, QWidget* parent = nullptr);

public slots:
    // The paper's image type as its radios show it: a grey image becomes the design.
    void accept() override;

protected:
    void OnInitDialog() override;
};
