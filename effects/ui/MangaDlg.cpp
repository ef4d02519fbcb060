/*
 * Builds the Manga Rays dialog from six slider rows over CManga settings and a group holding one
 * unlabelled fill-colour swatch. A preview click sets the centre with y kept as given.
 */
#include "effects/ui/MangaDlg.h"

namespace {

const CEffectDlgRegistrar<CMangaDlg> gDlgRegistrar;

constexpr int kEditChars = 10;

}  // namespace

CMangaDlg::CMangaDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    // The ray width and outline rows take no Limit, unlike the other four.
    BuildControls({
        SettingRow(IDC_RADIUS_EDIT, IDC_RADIUS_SLIDER, &CManga::m_RadiusPcent).Limit(kEditChars),
        SettingRow(IDC_RAY_WIDTH_EDIT, IDC_RAY_WIDTH_SLIDER, &CManga::m_RayWidth),
        SettingRow(IDC_RAYS_EDIT, IDC_RAYS_SLIDER, &CManga::m_iNumRays).Limit(kEditChars),
        SettingRow(IDC_BRIGHTNESS_EDIT, IDC_BRIGHTNESS_SLIDER, &CManga::m_iBrightness).Limit(kEditChars),
        SettingRow(IDC_SHADING_EDIT, IDC_SHADING_SLIDER, &CManga::m_iShading).Limit(kEditChars),
        SettingRow(IDC_OUTLINE_EDIT, IDC_OUTLINE_SLIDER, &CManga::m_WidthPcent),
        ctl::Group("Ray Fill Color"),
            ctl::ColorSwatch(IDC_FILL_COLOR, "", &m_Work.m_colFill),
        ctl::End(),
    });
}

// The centre's y counts upwards, as the click's does.
void CMangaDlg::OnPreviewClick(double x, double y) { m_Work.m_Center = CVec(x, y, 0.0); }
