// The Colored Contours settings dialog: line width, number of contours,
// the contours' colours and the background.
#pragma once

#include "effects/ColConts.h"
#include "engine/ui/BkgGroup.h"
#include "engine/ui/EffectDlg.h"

class CColContsDlg : public CEffectDlgOf<CColConts> {
    Q_OBJECT
public:
    static constexpr int IDC_WIDTH_EDIT = 1301;
    static constexpr int IDC_WIDTH_SLIDER = 1302;
    static constexpr int IDC_COUNT_EDIT = 1303;
    static constexpr int IDC_COUNT_SLIDER = 1304;
    // Entry k is the button of contour k, as the constructor's loop indexes it; its swatch is
    // entry k of the next array, ten higher.
    static constexpr int IDC_COLOR_BUTTONS[CColConts::kMaxContours] = {1311, 1312, 1313, 1314,
                                                                       1315, 1316, 1317, 1318};
    static constexpr int IDC_COLOR_SWATCHES[CColConts::kMaxContours] = {1321, 1322, 1323, 1324,
                                                                        1325, 1326, 1327, 1328};
    // One set of background ids, handed alike to BkgGroupRows, AttachBkgGroup and
    // ShowBkgImageType.
    static constexpr BkgGroupIds kBkgIds = {1400, 1401, 1130, 1017};

    explicit CColContsDlg(CFilSpec* spec, QWidget* parent = nullptr);

protected:
    // Overridden to show the background group's state from the working copy.
    void OnInitDialog() override;
};
