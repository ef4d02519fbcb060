// The Op Art settings dialog: the shape rule, outlines, cells across and
// the foreground and background colours.
#pragma once

#include "effects/OpArt.h"
#include "engine/ui/EffectDlg.h"

class COpFilDlg : public CEffectDlgOf<COpArt> {
    Q_OBJECT
public:
    static constexpr int IDC_GEOM_FIRST = 1113;  // the four rule radios, 1113 + rule
    static constexpr int IDC_OUTLINE = 1122;
    static constexpr int IDC_SQUARES_SLIDER = 1111;
    static constexpr int IDC_SQUARES_EDIT = 1112;
    static constexpr int IDC_FORE_COLOR = 1117;
    static constexpr int IDC_FORE_SWATCH = 1118;
    static constexpr int IDC_BACK_COLOR = 1119;
    static constexpr int IDC_BACK_SWATCH = 1120;
    static constexpr int IDC_HELP_HINT = 1121;

    explicit COpFilDlg(CFilSpec* spec, QWidget* parent = nullptr);
};
