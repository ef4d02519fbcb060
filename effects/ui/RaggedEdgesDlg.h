// The Ragged Edges settings dialog: frame width, jaggedness and hairyness
// with their check boxes, and the border's design.
#pragma once

#include "effects/RaggedEdges.h"
#include "engine/ui/EffectDlg.h"

class CRaggedDlg : public CEffectDlgOf<CRaggedEdges> {
    Q_OBJECT
public:
    static constexpr int IDC_WIDTH_SLIDER = 1320;
    static constexpr int IDC_WIDTH_EDIT = 1318;
    static constexpr int IDC_JAGGED_SLIDER = 1321;
    static constexpr int IDC_JAGGED_EDIT = 1319;
    static constexpr int IDC_HAIRY_SLIDER = 1322;
    static constexpr int IDC_HAIRY_EDIT = 1323;
    static constexpr int IDC_JAGGED_CHECK = 1675;
    static constexpr int IDC_HAIRY_CHECK = 1676;
    static constexpr int IDC_BKG_BUTTON = 1130;
    static constexpr int IDC_BKG_SAMPLE = 1017;

    explicit CRaggedDlg(CFilSpec* spec, QWidget* parent = nullptr);

public slots:
    // Refused while neither edge is chosen.
    void accept() override;
};
