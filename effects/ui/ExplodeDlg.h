// The Explosion settings dialog: the tracers' colours (fixed or from the
// picture), the background, their number, length, width and gravity; a
// click on the preview moves the centre.
#pragma once

#include "effects/Explode.h"
#include "engine/ui/BkgGroup.h"
#include "engine/ui/EffectDlg.h"

class CExpDlg : public CEffectDlgOf<CExplode> {
    Q_OBJECT
public:
    static constexpr int IDC_START_FROM_IMAGE = 1001;
    static constexpr int IDC_START_COLOR = 1002;
    static constexpr int IDC_START_SWATCH = 1003;
    static constexpr int IDC_END_FROM_IMAGE = 1004;
    static constexpr int IDC_END_COLOR = 1005;
    static constexpr int IDC_END_SWATCH = 1006;
    static constexpr int IDC_NUM_EDIT = 1011;
    static constexpr int IDC_NUM_SLIDER = 1012;
    static constexpr int IDC_LENGTH_EDIT = 1013;
    static constexpr int IDC_LENGTH_SLIDER = 1014;
    static constexpr int IDC_WIDTH_EDIT = 1015;
    static constexpr int IDC_WIDTH_SLIDER = 1016;
    static constexpr int IDC_GRAV_EDIT = 1017;
    static constexpr int IDC_GRAV_SLIDER = 1018;
    static constexpr BkgGroupIds kBkgIds = {1021, 1022, 1023, 1024};

    explicit CExpDlg(CFilSpec* spec, QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;
    // The centre moves to the click.
    void OnPreviewClick(double x, double y) override;
};
