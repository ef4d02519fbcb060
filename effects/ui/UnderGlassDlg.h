// The Under Glass settings dialog: the lens's size, distortion and place,
// the glass, highlight and ring colours (a click on a swatch) with their
// strengths, and the background; a click on the preview moves the lens.
#pragma once

#include "effects/UnderGlass.h"
#include "engine/ui/BkgGroup.h"
#include "engine/ui/EffectDlg.h"

class CUGlassDlg : public CEffectDlgOf<CUnderGlass> {
    Q_OBJECT
public:
    static constexpr int IDC_DIAM_EDIT = 1252;
    static constexpr int IDC_DIAM_SLIDER = 1251;
    static constexpr int IDC_DISTORTION_EDIT = 1651;
    static constexpr int IDC_DISTORTION_SLIDER = 1650;
    static constexpr int IDC_HORZ_EDIT = 1654;
    static constexpr int IDC_HORZ_SLIDER = 1655;
    static constexpr int IDC_VERT_EDIT = 1656;
    static constexpr int IDC_VERT_SLIDER = 1657;
    static constexpr int IDC_GLASS_EDIT = 1653;
    static constexpr int IDC_GLASS_SLIDER = 1652;
    static constexpr int IDC_GLASS_SWATCH = 1564;
    static constexpr int IDC_HILITE_EDIT = 1658;
    static constexpr int IDC_HILITE_SLIDER = 1659;
    static constexpr int IDC_HILITE_SWATCH = 1036;
    static constexpr int IDC_FRAME_EDIT = 1660;
    static constexpr int IDC_FRAME_SLIDER = 1661;
    static constexpr int IDC_FRAME_SWATCH = 1037;
    static constexpr BkgGroupIds kBkgIds = {1400, 1401, 1130, 1017};

    explicit CUGlassDlg(CFilSpec* spec, QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;
    void OnPreviewClick(double x, double y) override;
};
