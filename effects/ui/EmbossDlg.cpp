/*
 * Lays out two emboss groups above the shared background rows; each group has a width row, a
 * light-direction combo and a colour button. OK is refused while both lights are none.
 */
#include "effects/ui/EmbossDlg.h"

#include "engine/ui/ValueTableCombos.h"
#include "imaging/Logger.h"

namespace {

const CEffectDlgRegistrar<CEmbossDlg> gDlgRegistrar;

constexpr int kWidth1EditChars = 9;
constexpr int kWidth2EditChars = 4;

}  // namespace

CEmbossDlg::CEmbossDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls(JoinRows({
        {
            ctl::Group("First Emboss"),
                SettingRow(IDC_WIDTH1_EDIT, IDC_WIDTH1_SLIDER, &CEmboss::m_iEmbossWidth1).Limit(kWidth1EditChars),
                ctl::ValueCombo(IDC_DIR1, "Light direction", &m_Work.m_eLightDir1, FillLightDirCombo,
                                OnChangeLightDirCombo),
                ctl::ColorButton(IDC_COLOR1, IDC_SWATCH1, "Color...", &m_Work.m_colEmboss1),
            ctl::End(),
            ctl::Group("Second Emboss"),
                SettingRow(IDC_WIDTH2_EDIT, IDC_WIDTH2_SLIDER, &CEmboss::m_iEmbossWidth2).Limit(kWidth2EditChars),
                ctl::ValueCombo(IDC_DIR2, "Light direction", &m_Work.m_eLightDir2, FillLightDirCombo,
                                OnChangeLightDirCombo),
                ctl::ColorButton(IDC_COLOR2, IDC_SWATCH2, "Color...", &m_Work.m_colEmboss2),
            ctl::End(),
        },
        BkgGroupRows(this, &m_Work.m_Bkg, kBkgIds),
    }));
    AttachBkgGroup(this, &m_Work.m_Bkg, kBkgIds);
    // Width 1 and colour 1 stay usable only while light 1 has a direction other than kNone; the
    // next line does the same for light 2.
    EnableWhen({IDC_WIDTH1_EDIT, IDC_COLOR1}, [this] { return m_Work.m_eLightDir1 != CEmboss::kNone; });
    EnableWhen({IDC_WIDTH2_EDIT, IDC_COLOR2}, [this] { return m_Work.m_eLightDir2 != CEmboss::kNone; });
}

void CEmbossDlg::OnInitDialog() { ShowBkgImageType(this, m_Work.m_Bkg, kBkgIds); }

void CEmbossDlg::accept()
{
    // Checked before the base accept, so with both lights at kNone the dialog stays open and
    // nothing is accepted; one active light is enough to pass.
    if (m_Work.m_eLightDir1 == CEmboss::kNone && m_Work.m_eLightDir2 == CEmboss::kNone) {
        MsgBox("Both lights are set to None\nAt least one should be active");
        return;
    }
    CEffectDlgOf::accept();
}
