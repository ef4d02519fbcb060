// The Mach Speed settings dialog: the sweep's strength; a click on the
// preview moves the centre.
#pragma once

#include "effects/MachSpeed.h"
#include "engine/ui/EffectDlg.h"

class CMachSpeedDlg : public CEffectDlgOf<CMachSpeed> {
    Q_OBJECT
public:
    static constexpr int IDC_SPEED_EDIT = 1626;
    static constexpr int IDC_SPEED_SLIDER = 1627;

    explicit CMachSpeedDlg(CFilSpec* spec, QWidget* parent = nullptr);

protected:
    void OnPreviewClick(double x, double y) override;
};
