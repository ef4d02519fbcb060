/*
 * Builds the Abstract effect's settings dialog from control rows bound to the working copy of the
 * settings, m_Work, and registers it through a file-scope registrar. The constructor lays out the
 * controls and attaches the background group. OnInitDialog shows the background's image type.
 * OnControl clears the auto-parameters flag before the base class handles each control event.
 */
#include "effects/ui/AbsDlg.h"

namespace {

const CEffectDlgRegistrar<CAbsDlg> gDlgRegistrar;

}  // namespace

CAbsDlg::CAbsDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls(JoinRows({
        {
            ctl::Group("Disks"),
                SettingRow(IDC_DISKS_EDIT, IDC_DISKS_SLIDER, &CAbstract::m_iNumDisks),
            ctl::End(),
            ctl::Group("Polygons"),
                SettingRow(IDC_POLYS_EDIT, IDC_POLYS_SLIDER, &CAbstract::m_iNumPolys),
            ctl::End(),
            ctl::Group("Frame Width (%)"),
                SettingRow(IDC_FRAME_EDIT, IDC_FRAME_SLIDER, &CAbstract::m_iFramePcent),
            ctl::End(),
            ctl::Group("Color Source"),
                ctl::Radio(IDC_FROM_IMAGE, "Colors from image", &m_Work.m_eColSource, CAbstract::kColorsFromImage),
                ctl::Radio(IDC_RANDOM_COLORS, "Random colors", &m_Work.m_eColSource, CAbstract::kRandomColors),
            ctl::End(),
            ctl::ColorButton(IDC_FRAME_COLOR, IDC_FRAME_SWATCH, "&Frame Color...", &m_Work.m_colFrame),
        },
        BkgGroupRows(this, &m_Work.m_Bkg, kBkgIds),
    }));
    // Called after BuildControls, which creates the background rows that carry the same kBkgIds.
    AttachBkgGroup(this, &m_Work.m_Bkg, kBkgIds);
}

void CAbsDlg::OnInitDialog() { ShowBkgImageType(this, m_Work.m_Bkg, kBkgIds); }

void CAbsDlg::OnControl(int id, CtlEvent event)
{
    // Cleared on every event from every control, even one that leaves a value unchanged, and
    // before the base handler runs.
    m_Work.m_bAutoParams = false;
    CEffectDlgOf::OnControl(id, event);
}
