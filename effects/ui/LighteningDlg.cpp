/*
 * Builds the Lightning dialog over the working copy m_Work. The source's centre, radius and angle
 * are bound straight into m_Work.m_EffSrc, and the bolt rows into CLightening settings.
 * UpdateSourceControls runs once at dialog start and again before every control event reaches the
 * base OnControl, so a count of 1 always ends with the radius back at 0. A click on the preview
 * writes the source centre directly.
 */
#include "effects/ui/LighteningDlg.h"

namespace {

const CEffectDlgRegistrar<CLighteningDlg> gDlgRegistrar;

constexpr int kEditChars = 10;

}  // namespace

CLighteningDlg::CLighteningDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    CEffSrc& source = m_Work.m_EffSrc;
    // Both centre pairs run symmetrically from -kMaxPos to kMaxPos, so 0 is the middle of each
    // axis.
    const double pos = CEffSrc::kMaxPos;
    BuildControls({
        ctl::RealPair(IDC_POSX_EDIT, IDC_POSX_SLIDER, "Left -   Source X center   - Right", &source.m_Posx, -pos, pos)
            .Format("%.3f")
            .Limit(kEditChars),
        ctl::RealPair(IDC_POSY_EDIT, IDC_POSY_SLIDER, "Low   - Source Y Center   - High", &source.m_Posy, -pos, pos)
            .Format("%.3f")
            .Limit(kEditChars),
        SettingRow(IDC_WIDTH_EDIT, IDC_WIDTH_SLIDER, &CLightening::m_WidthPcent).Format("%.3f").Limit(kEditChars),
        SettingRow(IDC_COUNT_EDIT, IDC_COUNT_SLIDER, &CLightening::m_iNumSources).Limit(kEditChars),
        SettingRow(IDC_LENGTH_EDIT, IDC_LENGTH_SLIDER, &CLightening::m_LengthPcent).Limit(kEditChars),
        ctl::RealPair(IDC_RADIUS_EDIT, IDC_RADIUS_SLIDER, "Source Radius %", &source.m_RadiusPcent, 0.0, 100.0)
            .Limit(kEditChars),
        ctl::RealPair(IDC_ANGLE_EDIT, IDC_ANGLE_SLIDER, "Angle", &source.m_DegsAngle, -180.0, 180.0).Limit(kEditChars),
        ctl::ColorSwatch(IDC_COLOR, "Color ", &m_Work.m_Color),
        PreviewSeedButton(IDC_RANDOM, "Randomise", &m_Seeds, &Preview(), kPreviewSeeds),
    });
    // The radius edit is enabled only for more than one source.
    EnableWhen({IDC_RADIUS_EDIT}, [this] { return m_Work.m_iNumSources > 1; });
}

void CLighteningDlg::UpdateSourceControls()
{
    // Reload only when something changed: with count 1 and radius 12.5 the radius becomes 0 and
    // the controls are refreshed, while a radius already at 0 triggers nothing.
    if (m_Work.m_iNumSources == 1 && m_Work.m_EffSrc.m_RadiusPcent > 0.0) {
        m_Work.m_EffSrc.m_RadiusPcent = 0.0;
        LoadControls();
    }
}

void CLighteningDlg::OnInitDialog() { UpdateSourceControls(); }

void CLighteningDlg::OnControl(int id, CtlEvent event)
{
    UpdateSourceControls();
    CEffectDlgOf::OnControl(id, event);
}

// Both centre coordinates count as the click does, y upwards.
void CLighteningDlg::OnPreviewClick(double x, double y)
{
    m_Work.m_EffSrc.m_Posx = x;
    m_Work.m_EffSrc.m_Posy = y;
}
