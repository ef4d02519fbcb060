// The Motion Blur settings dialog: the trail's length and, in a square of
// eight radios, its direction.
#pragma once

#include "effects/MotionBlur.h"
#include "engine/ui/EffectDlg.h"

class CMotionDlg : public CEffectDlgOf<CMotionBlur> {
    Q_OBJECT
public:
    static constexpr int IDC_SPEED_SLIDER = 1627;
    static constexpr int IDC_SPEED_EDIT = 1626;
    static constexpr int IDC_DIR_FIRST = 1100;  // 1100 + m_eDir, 1..8

    explicit CMotionDlg(CFilSpec* spec, QWidget* parent = nullptr);
};
