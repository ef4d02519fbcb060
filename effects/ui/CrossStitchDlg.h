// The Cross-stitch settings dialog: stitches across, thread width, the 25
// thread colours as a 5 x 5 grid and the background cloth.
#pragma once

#include "effects/CrossStitch.h"
#include "engine/ui/BkgGroup.h"
#include "engine/ui/EffectDlg.h"

class CPaletteGridControl;

class CCrossDlg : public CEffectDlgOf<CCrossStitch> {
    Q_OBJECT
public:
    static constexpr int IDC_TILES_EDIT = 1301;
    static constexpr int IDC_TILES_SLIDER = 1302;
    static constexpr int IDC_WIDTH_EDIT = 1303;
    static constexpr int IDC_WIDTH_SLIDER = 1304;
    static constexpr int IDC_COLORFRM = 1305;
    static constexpr BkgGroupIds kBkgIds = {1400, 1401, 1130, 1017};

    explicit CCrossDlg(CFilSpec* spec, QWidget* parent = nullptr);

    CPaletteGridControl* Grid() const { return m_pGrid; }

protected:
    void OnInitDialog() override;

private:
    CPaletteGridControl* m_pGrid = nullptr;
};
