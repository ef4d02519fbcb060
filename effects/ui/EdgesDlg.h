// The Edges settings dialog: the edge level, the three edge colours and the
// background.
#pragma once

#include "effects/Edges.h"
#include "engine/ui/BkgGroup.h"
#include "engine/ui/EffectDlg.h"

class CEdgesDlg : public CEffectDlgOf<CEdges> {
    Q_OBJECT
public:
    static constexpr int IDC_LEVEL_EDIT = 1231;
    static constexpr int IDC_LEVEL_SLIDER = 1232;
    static constexpr int IDC_COLOR_BUTTONS[CEdges::kNumColors] = {1233, 1235, 1237};
    static constexpr int IDC_COLOR_SWATCHES[CEdges::kNumColors] = {1234, 1236, 1238};
    static constexpr BkgGroupIds kBkgIds = {1400, 1401, 1130, 1017};

    explicit CEdgesDlg(CFilSpec* spec, QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;
};
