// The Pencil Sketch settings dialog: lightness, despeckling and the paper's
// shading.
#pragma once

#include "effects/PencilSketch.h"
#include "engine/ui/EffectDlg.h"

// Settings dialog over a working CPencilSketch. Each setting is an edit and slider pair whose two
// IDs are passed together to one SettingRow.
class CPencilSketchDlg : public CEffectDlgOf<CPencilSketch> {
    Q_OBJECT
public:
    static constexpr int IDC_THRESH_SLIDER = 1005;
    static constexpr int IDC_THRESH_EDIT = 1062;
    static constexpr int IDC_LIMIT_SLIDER = 1006;
    static constexpr int IDC_LIMIT_EDIT = 1063;
    static constexpr int IDC_SIZE_SLIDER = 1007;
    static constexpr int IDC_SIZE_EDIT = 1064;
    static constexpr int IDC_FILL_SLIDER = 1008;
    static constexpr int IDC_FILL_EDIT = 1065;

    // Takes the spec and parent straight to CEffectDlgOf; the control layout is built in the
    // constructor body.
    explicit CPencilSketchDlg(CFilSpec* spec, QWidget* parent = nullptr);
};
