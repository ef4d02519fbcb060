// The Striations settings dialog: the number, length and angle of the
// scratches with their variations, and the background design.
#pragma once

#include "effects/Striations.h"
#include "engine/ui/EffectDlg.h"

class CStriaDlg : public CEffectDlgOf<CStriations> {
    Q_OBJECT
public:
    static constexpr int IDC_LINES_EDIT = 1387;
    static constexpr int IDC_LINES_SLIDER = 1386;
    static constexpr int IDC_LENGTH_EDIT = 1297;
    static constexpr int IDC_LENGTH_SLIDER = 1296;
    static constexpr int IDC_LENGTH_VAR_EDIT = 1676;
    static constexpr int IDC_LENGTH_VAR_SLIDER = 1677;
    static constexpr int IDC_ANGLE_EDIT = 1253;
    static constexpr int IDC_ANGLE_SLIDER = 1254;
    static constexpr int IDC_ANGLE_VAR_EDIT = 1324;
    static constexpr int IDC_ANGLE_VAR_SLIDER = 1325;
    static constexpr int IDC_BKG_BUTTON = 1130;
    static constexpr int IDC_BKG_SAMPLE = 1017;

    explicit CStriaDlg(CFilSpec* spec, QWidget* parent = nullptr);
};
