/*
 * Builds the Star Flash settings dialog with seven edit-slider rows: spike count, angle, the three
 * radii, and the ring's radius and width. Inner and outer colour swatches follow in one row. A
 * click on the preview sets the star's centre in m_Work.
 */
#include "effects/ui/StarFlashDlg.h"

namespace {

const CEffectDlgRegistrar<CStarFlashDlg> gDlgRegistrar;

// All seven edits are capped at 10 characters.
constexpr int kEditChars = 10;

}  // namespace

CStarFlashDlg::CStarFlashDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    // Each row binds a CStarFlash member pointer, not an address in m_Work. The swatches below
    // take m_Work's addresses directly.
    BuildControls({
        SettingRow(IDC_SPIKES_EDIT, IDC_SPIKES_SLIDER, &CStarFlash::m_iNumSpikes).Limit(kEditChars),
        SettingRow(IDC_ANGLE_EDIT, IDC_ANGLE_SLIDER, &CStarFlash::m_DegsAngle).Limit(kEditChars),
        SettingRow(IDC_INNER_EDIT, IDC_INNER_SLIDER, &CStarFlash::m_InnerRadiusPcent).Limit(kEditChars),
        SettingRow(IDC_OUTER_EDIT, IDC_OUTER_SLIDER, &CStarFlash::m_OuterRadiusPcent).Limit(kEditChars),
        SettingRow(IDC_GLOW_EDIT, IDC_GLOW_SLIDER, &CStarFlash::m_DiskRadiusPcent).Limit(kEditChars),
        SettingRow(IDC_RING_RADIUS_EDIT, IDC_RING_RADIUS_SLIDER, &CStarFlash::m_RingRadiusPcent).Limit(kEditChars),
        SettingRow(IDC_RING_WIDTH_EDIT, IDC_RING_WIDTH_SLIDER, &CStarFlash::m_RingWidthPcent).Limit(kEditChars),
        ctl::Group("Colors"),
            ctl::Row(),
                ctl::ColorSwatch(IDC_INNER_COLOR, "Inner", &m_Work.m_colInner),
                ctl::ColorSwatch(IDC_OUTER_COLOR, "Outer", &m_Work.m_colOuter),
            ctl::End(),
        ctl::End(),
    });
}

// The centre's y counts downwards, the click's upwards.
void CStarFlashDlg::OnPreviewClick(double x, double y) { m_Work.m_Pos = CVec(x, -y, 0.0); }
