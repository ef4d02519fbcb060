// The Infra-Red settings dialog: the colours nearest to and farthest from
// the green.
#pragma once

#include "effects/InfraRed.h"
#include "engine/ui/EffectDlg.h"

class CIRDlg : public CEffectDlgOf<CInfraRed> {
    Q_OBJECT
public:
    static constexpr int IDC_SKY_BUTTON = 1298;
    static constexpr int IDC_SKY_SWATCH = 1299;
    static constexpr int IDC_LEAVES_BUTTON = 1296;
    static constexpr int IDC_LEAVES_SWATCH = 1297;

    explicit CIRDlg(CFilSpec* spec, QWidget* parent = nullptr);
};
