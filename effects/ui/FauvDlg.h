// The Fauves settings dialog: number and size of the dabs, colour wobble,
// saturation boost and the background.
#pragma once

#include "effects/Fauves.h"
#include "engine/ui/BkgGroup.h"
#include "engine/ui/EffectDlg.h"

class CFauvDlg : public CEffectDlgOf<CFauves> {
    Q_OBJECT
public:
    static constexpr int IDC_STROKES_EDIT = 1501;
    static constexpr int IDC_STROKES_SLIDER = 1502;
    static constexpr int IDC_SIZE_EDIT = 1503;
    static constexpr int IDC_SIZE_SLIDER = 1504;
    static constexpr int IDC_WOBBLE_EDIT = 1505;
    static constexpr int IDC_WOBBLE_SLIDER = 1506;
    static constexpr int IDC_BOOST_EDIT = 1507;
    static constexpr int IDC_BOOST_SLIDER = 1508;
    static constexpr BkgGroupIds kBkgIds = {1400, 1401, 1130, 1017};

    explicit CFauvDlg(CFilSpec* spec, QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;
};
