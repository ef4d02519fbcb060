// The Star Flash settings dialog: spikes, turn, radii, ring and the two
// colours; a click on the preview moves the star.
#pragma once

#include "effects/StarFlash.h"
#include "engine/ui/EffectDlg.h"

// Settings dialog for CStarFlash. Apart from its control IDs, it overrides only OnPreviewClick,
// through which a click in the preview moves the star's centre.
class CStarFlashDlg : public CEffectDlgOf<CStarFlash> {
    Q_OBJECT
public:
    static constexpr int IDC_SPIKES_EDIT = 1772;
    static constexpr int IDC_SPIKES_SLIDER = 1771;
    static constexpr int IDC_ANGLE_EDIT = 1302;
    static constexpr int IDC_ANGLE_SLIDER = 1303;
    // 1775 and 1777 name other controls in the Sparkle dialog; IDs only need to be unique within
    // one dialog.
    static constexpr int IDC_INNER_EDIT = 1775;
    static constexpr int IDC_INNER_SLIDER = 1776;
    static constexpr int IDC_OUTER_EDIT = 1777;
    static constexpr int IDC_OUTER_SLIDER = 1778;
    static constexpr int IDC_GLOW_EDIT = 1779;
    static constexpr int IDC_GLOW_SLIDER = 1780;
    static constexpr int IDC_RING_RADIUS_EDIT = 1781;
    static constexpr int IDC_RING_RADIUS_SLIDER = 1782;
    static constexpr int IDC_RING_WIDTH_EDIT = 1783;
    static constexpr int IDC_RING_WIDTH_SLIDER = 1784;
    static constexpr int IDC_INNER_COLOR = 1773;
    static constexpr int IDC_OUTER_COLOR = 1774;

    explicit CStarFlashDlg(CFilSpec* spec, QWidget* parent = nullptr);

protected:
    // Stores the click as the star's position with y negated and z set to 0. For example, a click
    // at (0.3, 0.4) gives (0.3, -0.4, 0).
    void OnPreviewClick(double x, double y) override;
};
