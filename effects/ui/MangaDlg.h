// The Manga Rays settings dialog: the clear middle, the rays' width, number
// and outline, the comic shading and the ray colour; a click on the preview
// moves the centre.
#pragma once

#include "effects/Manga.h"
#include "engine/ui/EffectDlg.h"

class CMangaDlg : public CEffectDlgOf<CManga> {
    Q_OBJECT
public:
    static constexpr int IDC_RADIUS_EDIT = 1735;
    static constexpr int IDC_RADIUS_SLIDER = 1734;
    static constexpr int IDC_RAY_WIDTH_EDIT = 1742;
    static constexpr int IDC_RAY_WIDTH_SLIDER = 1743;
    static constexpr int IDC_RAYS_EDIT = 1736;
    static constexpr int IDC_RAYS_SLIDER = 1737;
    static constexpr int IDC_BRIGHTNESS_EDIT = 1738;
    static constexpr int IDC_BRIGHTNESS_SLIDER = 1739;
    static constexpr int IDC_SHADING_EDIT = 1740;
    static constexpr int IDC_SHADING_SLIDER = 1741;
    static constexpr int IDC_OUTLINE_EDIT = 1444;
    static constexpr int IDC_OUTLINE_SLIDER = 1447;
    static constexpr int IDC_FILL_COLOR = 1779;

    explicit CMangaDlg(CFilSpec* spec, QWidget* parent = nullptr);

protected:
    void OnPreviewClick(double x, double y) override;
};
