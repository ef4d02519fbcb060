// The Swarm settings dialog: number and length of the sticks, what follows
// the brightness, and their colours.
#pragma once

#include "effects/Swarm.h"
#include "engine/ui/EffectDlg.h"

class CSwarmDlg : public CEffectDlgOf<CSwarm> {
    Q_OBJECT
public:
    static constexpr int IDC_NUM_EDIT = 1122;
    static constexpr int IDC_NUM_SLIDER = 1123;
    static constexpr int IDC_LENGTH_EDIT = 1389;
    static constexpr int IDC_LENGTH_SLIDER = 1388;
    static constexpr int IDC_INTENSITY = 1124;
    static constexpr int IDC_SIZE = 1125;
    static constexpr int IDC_ANGLE = 1126;
    static constexpr int IDC_FROM_IMAGE = 1128;
    static constexpr int IDC_FORE = 1131;
    static constexpr int IDC_FORE_SWATCH = 1013;
    static constexpr int IDC_BACK = 1130;
    static constexpr int IDC_BACK_SWATCH = 1017;

    explicit CSwarmDlg(CFilSpec* spec, QWidget* parent = nullptr);

public slots:
    // Stays open until one of angle, intensity and size is ticked.
    void accept() override;
};
