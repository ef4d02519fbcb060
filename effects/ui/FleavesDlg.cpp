/*
 * Lays out the leaf-type combo, the number, area and size rows, three effect checks and the shared
 * background rows. The area edit is live only while piling is ticked, and OK is refused until at
 * least one of piling, shading and angling is ticked.
 */
#include "effects/ui/FleavesDlg.h"

#include "imaging/Logger.h"

namespace {

const CEffectDlgRegistrar<CFlevsDlg> gDlgRegistrar;

constexpr int kEditChars = 10;

}  // namespace

CFlevsDlg::CFlevsDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls(JoinRows({
        {
            ctl::Combo(IDC_LEAF_TYPE, "Leaf type", &m_Work.m_iLeafShapeScheme, {"Ordinary", "Maple", "Mixed"}),
            SettingRow(IDC_NUM_EDIT, IDC_NUM_SLIDER, &CFleaves::m_iNumFleaves).Limit(kEditChars),
            SettingRow(IDC_AREA_EDIT, IDC_AREA_SLIDER, &CFleaves::m_iAreaPcent),
            SettingRow(IDC_SIZE_EDIT, IDC_SIZE_SLIDER, &CFleaves::m_LeafSizePcent).Limit(kEditChars),
            ctl::Check(IDC_PILING, "Piling", &m_Work.m_bPiling),
            ctl::Check(IDC_SHADING, "Shading", &m_Work.m_bShading),
            ctl::Check(IDC_ANGLING, "Angling", &m_Work.m_bAngling),
        },
        BkgGroupRows(this, &m_Work.m_Bkg, kBkgIds),
    }));
    AttachBkgGroup(this, &m_Work.m_Bkg, kBkgIds);
    // Reads the working copy's m_bPiling, so unticking piling greys out the area edit.
    EnableWhen({IDC_AREA_EDIT}, [this] { return m_Work.m_bPiling; });
}

void CFlevsDlg::OnInitDialog() { ShowBkgImageType(this, m_Work.m_Bkg, kBkgIds); }

void CFlevsDlg::accept()
{
    // Checked before the base accept, so the dialog shows the message and stays open instead.
    if (!m_Work.m_bPiling && !m_Work.m_bShading && !m_Work.m_bAngling) {
        MsgBox("You should choose at least one of\nPiling, Shading, Angling");
        return;
    }
    CEffectDlgOf::accept();
}
