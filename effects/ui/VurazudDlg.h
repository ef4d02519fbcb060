// The Vurazud settings dialog: drip length, width and number, the margin
// and the background.
#pragma once

#include "effects/Vurazud.h"
#include "engine/ui/BkgGroup.h"
#include "engine/ui/EffectDlg.h"

// Dialog for the CVurazud effect; it overrides only OnInitDialog.
class CPollDlg : public CEffectDlgOf<CVurazud> {
    Q_OBJECT
public:
    static constexpr int IDC_LENGTH_EDIT = 1297;
    static constexpr int IDC_LENGTH_SLIDER = 1296;
    static constexpr int IDC_WIDTH_EDIT = 1263;
    static constexpr int IDC_WIDTH_SLIDER = 1259;
    static constexpr int IDC_NUM_EDIT = 1264;
    static constexpr int IDC_NUM_SLIDER = 1260;
    static constexpr int IDC_MARGIN_EDIT = 1265;
    static constexpr int IDC_MARGIN_SLIDER = 1261;
    // The four background group controls, passed to BkgGroupRows, AttachBkgGroup and
    // ShowBkgImageType.
    static constexpr BkgGroupIds kBkgIds = {1400, 1401, 1130, 1017};

    explicit CPollDlg(CFilSpec* spec, QWidget* parent = nullptr);

protected:
    // Shows the background image type when the dialog opens.
    void OnInitDialog() override;
};
