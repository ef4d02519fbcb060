// The Parnassum settings dialog: tiles across, number of spaces, the
// outline width and the background.
#pragma once

#include "effects/Parnas.h"
#include "engine/ui/BkgGroup.h"
#include "engine/ui/EffectDlg.h"

class CParnaDlg : public CEffectDlgOf<CParnas> {
    Q_OBJECT
public:
    static constexpr int IDC_TILES_SLIDER = 1384;
    static constexpr int IDC_TILES_EDIT = 1385;
    static constexpr int IDC_SPACES_EDIT = 1443;
    static constexpr int IDC_SPACES_SLIDER = 1446;
    static constexpr int IDC_LINE_EDIT = 1444;
    static constexpr int IDC_LINE_SLIDER = 1447;
    static constexpr BkgGroupIds kBkgIds = {1400, 1401, 1130, 1017};

    explicit CParnaDlg(CFilSpec* spec, QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;
};
