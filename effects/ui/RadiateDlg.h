// The Radiate settings dialog: arc length, number of bands, inner radius.
#pragma once

#include "effects/Radiate.h"
#include "engine/ui/EffectDlg.h"

class CRadiateDlg : public CEffectDlgOf<CRadiate> {
    Q_OBJECT
public:
    static constexpr int IDC_ARC_LENGTH_SLIDER = 1635;
    static constexpr int IDC_ARC_LENGTH_EDIT = 1634;
    static constexpr int IDC_NUM_ARCS_SLIDER = 1636;
    static constexpr int IDC_NUM_ARCS_EDIT = 1637;
    static constexpr int IDC_RADIUS_SLIDER = 1639;
    static constexpr int IDC_RADIUS_EDIT = 1631;

    explicit CRadiateDlg(CFilSpec* spec, QWidget* parent = nullptr);
};
