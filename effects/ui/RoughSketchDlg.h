// The Rough Sketch settings dialog: count, direction, area and length of
// the dark and the light strokes, their colours, and the paper.
#pragma once

#include "effects/RoughSketch.h"
#include "engine/ui/BkgGroup.h"
#include "engine/ui/EffectDlg.h"

class CCharDlg : public CEffectDlgOf<CRoughSketch> {
    Q_OBJECT
public:
    static constexpr int IDC_STROKES0_EDIT = 1001;
    static constexpr int IDC_STROKES0_SLIDER = 1002;
    static constexpr int IDC_DIR0_EDIT = 1003;
    static constexpr int IDC_DIR0_SLIDER = 1004;
    static constexpr int IDC_AREA0_EDIT = 1005;
    static constexpr int IDC_AREA0_SLIDER = 1006;
    static constexpr int IDC_LENGTH0_EDIT = 1007;
    static constexpr int IDC_LENGTH0_SLIDER = 1008;
    static constexpr int IDC_STROKES1_EDIT = 1011;
    static constexpr int IDC_STROKES1_SLIDER = 1012;
    static constexpr int IDC_DIR1_EDIT = 1013;
    static constexpr int IDC_DIR1_SLIDER = 1014;
    static constexpr int IDC_AREA1_EDIT = 1015;
    static constexpr int IDC_AREA1_SLIDER = 1016;
    static constexpr int IDC_LENGTH1_EDIT = 1017;
    static constexpr int IDC_LENGTH1_SLIDER = 1018;
    static constexpr int IDC_DARK_COLOR = 1021;
    static constexpr int IDC_DARK_SWATCH = 1022;
    static constexpr int IDC_BRIGHT_COLOR = 1023;
    static constexpr int IDC_BRIGHT_SWATCH = 1024;
    static constexpr BkgGroupIds kBkgIds = {1031, 1032, 1033, 1034};

    explicit CCharDlg(CFilSpec* spec, QWidget* parent = nullptr);

public slots:
    // Refuses to close while both stroke counts are 0.
    void accept() override;

protected:
    void OnInitDialog() override;
};
