// The Mad Painter settings dialog: number, width and length of the strokes,
// the painter's madness and the background; a click on the preview sets the
// centre of madness.
#pragma once

#include "effects/MadPaint.h"
#include "engine/ui/BkgGroup.h"
#include "engine/ui/EffectDlg.h"

class CMadDlg : public CEffectDlgOf<CMadPaint> {
    Q_OBJECT
public:
    static constexpr int IDC_NUM_STROKES_SLIDER = 1167;
    static constexpr int IDC_NUM_STROKES_EDIT = 1168;
    static constexpr int IDC_WIDTH_SLIDER = 1169;
    static constexpr int IDC_WIDTH_EDIT = 1170;
    static constexpr int IDC_MADNESS_SLIDER = 1171;
    static constexpr int IDC_MADNESS_EDIT = 1172;
    static constexpr int IDC_LENGTH_SLIDER = 1173;
    static constexpr int IDC_LENGTH_EDIT = 1174;
    static constexpr BkgGroupIds kBkgIds = {1400, 1401, 1130, 1017};

    explicit CMadDlg(CFilSpec* spec, QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;
    void OnPreviewClick(double x, double y) override;
};
