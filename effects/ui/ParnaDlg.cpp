/*
 * Builds the Parnassum dialog: three integer setting rows for tiles, spaces and line width, then
 * the shared background rows and a help line.
 */
#include "effects/ui/ParnaDlg.h"

namespace {

const CEffectDlgRegistrar<CParnaDlg> gDlgRegistrar;

constexpr int kEditChars = 10;

}  // namespace

CParnaDlg::CParnaDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls(JoinRows({
        {
            SettingRow(IDC_TILES_EDIT, IDC_TILES_SLIDER, &CParnas::m_iNumXTiles).Limit(kEditChars),
            SettingRow(IDC_SPACES_EDIT, IDC_SPACES_SLIDER, &CParnas::m_iNumPolys).Limit(kEditChars),
            SettingRow(IDC_LINE_EDIT, IDC_LINE_SLIDER, &CParnas::m_LineWidthPcent).Limit(kEditChars),
        },
        BkgGroupRows(this, &m_Work.m_Bkg, kBkgIds),
        {ctl::Text(0, "F1 for help with Parnassus")},
    }));
    // Wires the background controls to m_Work.m_Bkg. OnInitDialog then shows the image type they
    // hold.
    AttachBkgGroup(this, &m_Work.m_Bkg, kBkgIds);
}

void CParnaDlg::OnInitDialog() { ShowBkgImageType(this, m_Work.m_Bkg, kBkgIds); }
