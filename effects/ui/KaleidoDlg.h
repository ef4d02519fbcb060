// The Kaleidoscope settings dialog: radius, number of sides and angle of the
// wedge, whether its kites are mirrored and what fills the border.
#pragma once

#include "effects/Kaleido.h"
#include "engine/ui/EffectDlg.h"

class CKaleidoDlg : public CEffectDlgOf<CKaleido> {
    Q_OBJECT
public:
    static constexpr int IDC_RADIUS_SLIDER = 1592;
    static constexpr int IDC_RADIUS_EDIT = 1122;
    static constexpr int IDC_SIDES_SLIDER = 1593;
    static constexpr int IDC_SIDES_EDIT = 1123;
    static constexpr int IDC_ANGLE_SLIDER = 1303;
    static constexpr int IDC_ANGLE_EDIT = 1302;
    static constexpr int IDC_FLIP_COMBO = 1752;
    static constexpr int IDC_BORD_COMBO = 1753;

    explicit CKaleidoDlg(CFilSpec* spec, QWidget* parent = nullptr);
};
