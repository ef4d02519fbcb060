/*
 * Builds the Under Glass dialog: lens slider rows, three groups that each pair a slider with a
 * colour swatch, and the background group. The horizontal slider is bound to m_Posy and the
 * vertical one to m_Posx. OnPreviewClick follows the same pairing when it moves the lens.
 */
#include "effects/ui/UnderGlassDlg.h"

namespace {

const CEffectDlgRegistrar<CUGlassDlg> gDlgRegistrar;

constexpr int kEditChars = 10;

}  // namespace

CUGlassDlg::CUGlassDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    // The effect's rows and the background group rows are joined into one layout.
    BuildControls(JoinRows({
        {
            SettingRow(IDC_DIAM_EDIT, IDC_DIAM_SLIDER, &CUnderGlass::m_DiamPcent).Limit(kEditChars),
            SettingRow(IDC_DISTORTION_EDIT, IDC_DISTORTION_SLIDER, &CUnderGlass::m_DistortionPcent).Limit(kEditChars),
            SettingRow(IDC_HORZ_EDIT, IDC_HORZ_SLIDER, &CUnderGlass::m_Posy).Limit(kEditChars),
            SettingRow(IDC_VERT_EDIT, IDC_VERT_SLIDER, &CUnderGlass::m_Posx).Limit(kEditChars),
            ctl::Group("Glass color && Strength"),
                SettingRow(IDC_GLASS_EDIT, IDC_GLASS_SLIDER, &CUnderGlass::m_GlassFracPcent).Limit(kEditChars),
                ctl::ColorSwatch(IDC_GLASS_SWATCH, "", &m_Work.m_colGlass),
            ctl::End(),
            ctl::Group("Hilight color && Size"),
                SettingRow(IDC_HILITE_EDIT, IDC_HILITE_SLIDER, &CUnderGlass::m_HiliteSizePcent).Limit(kEditChars),
                ctl::ColorSwatch(IDC_HILITE_SWATCH, "", &m_Work.m_colHilite),
            ctl::End(),
            ctl::Group("Frame color && Size"),
                SettingRow(IDC_FRAME_EDIT, IDC_FRAME_SLIDER, &CUnderGlass::m_FrameSizePcent).Limit(kEditChars),
                ctl::ColorSwatch(IDC_FRAME_SWATCH, "", &m_Work.m_colFrame),
            ctl::End(),
        },
        BkgGroupRows(this, &m_Work.m_Bkg, kBkgIds),
    }));
    // Attached after BuildControls, once the group's rows exist.
    AttachBkgGroup(this, &m_Work.m_Bkg, kBkgIds);
}

// Shows the background image type when the dialog opens.
void CUGlassDlg::OnInitDialog() { ShowBkgImageType(this, m_Work.m_Bkg, kBkgIds); }

// The horizontal position is kept in m_Posy, the vertical one in m_Posx.
void CUGlassDlg::OnPreviewClick(double x, double y)
{
    // The click is stored without scaling: a click at (0.5, -0.2) gives m_Posy 0.5 and m_Posx
    // -0.2.
    m_Work.m_Posy = x;
    m_Work.m_Posx = y;
}
