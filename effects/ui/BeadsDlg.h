// The Beads settings dialog: beads across, the highlight's direction and
// the background between the beads.
#pragma once

#include "effects/Beads.h"
#include "engine/ui/BkgGroup.h"
#include "engine/ui/EffectDlg.h"

class CBeadsDlg : public CEffectDlgOf<CBeads> {
    Q_OBJECT
public:
    static constexpr int IDC_BEADS_EDIT = 1001;
    static constexpr int IDC_BEADS_SLIDER = 1002;
    static constexpr int IDC_HILITE_DIR = 1003;
    static constexpr BkgGroupIds kBkgIds = {1004, 1005, 1006, 1007};

    explicit CBeadsDlg(CFilSpec* spec, QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;
};
