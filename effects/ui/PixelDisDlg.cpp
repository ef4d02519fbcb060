/*
 * Builds the Pixel Disintegration dialog: six setting rows for the centre, circle size, blocks
 * across, wobble and force, then the background rows and a help line. A click on the preview moves
 * the centre by writing the same two members the position rows show.
 */
#include "effects/ui/PixelDisDlg.h"

namespace {

const CEffectDlgRegistrar<CPixelDisDlg> gDlgRegistrar;

constexpr int kEditChars = 10;

}  // namespace

CPixelDisDlg::CPixelDisDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls(JoinRows({
        {
            SettingRow(IDC_POSX_EDIT, IDC_POSX_SLIDER, &CPixelDis::m_Posx).Limit(kEditChars),
            SettingRow(IDC_POSY_EDIT, IDC_POSY_SLIDER, &CPixelDis::m_Posy).Limit(kEditChars),
            SettingRow(IDC_SIZE_EDIT, IDC_SIZE_SLIDER, &CPixelDis::m_RadiusPcent).Limit(kEditChars),
            SettingRow(IDC_PIXELS_EDIT, IDC_PIXELS_SLIDER, &CPixelDis::m_iNumXPixels).Limit(kEditChars),
            SettingRow(IDC_WOBBLE_EDIT, IDC_WOBBLE_SLIDER, &CPixelDis::m_WobblePcent).Limit(kEditChars),
            SettingRow(IDC_FORCE_EDIT, IDC_FORCE_SLIDER, &CPixelDis::m_ForcePcent).Limit(kEditChars),
        },
        BkgGroupRows(this, &m_Work.m_Bkg, kBkgIds),
        {ctl::Text(IDC_HELP_HINT, "Hit F1 for help with pixel disintegration")},
    }));
    AttachBkgGroup(this, &m_Work.m_Bkg, kBkgIds);
}

// Shows the background's stored image type once the dialog is set up.
void CPixelDisDlg::OnInitDialog() { ShowBkgImageType(this, m_Work.m_Bkg, kBkgIds); }

void CPixelDisDlg::OnPreviewClick(double x, double y)
{
    // The coordinates are stored as given, with no scaling or clamping here.
    m_Work.m_Posx = x;
    m_Work.m_Posy = y;
}
