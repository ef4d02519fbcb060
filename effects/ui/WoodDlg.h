// The Wood settings dialog: the grain width and the wood type.
#pragma once

#include "effects/Wood.h"
#include "engine/ui/EffectDlg.h"

class CWoodDlg : public CEffectDlgOf<CWood> {
    Q_OBJECT
public:
    static constexpr int IDC_GRAIN_SLIDER = 1156;
    static constexpr int IDC_GRAIN_EDIT = 1157;
    static constexpr int IDC_WOOD_TYPE = 1158;

    explicit CWoodDlg(CFilSpec* spec, QWidget* parent = nullptr);
};
