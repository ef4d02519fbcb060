#include "effects/ui/EmergeDlg.h"

#include "engine/ui/BkgDesignButton.h"
#include "engine/ui/BkgGroup.h"

namespace {

const CEffectDlgRegistrar<CEmrgDlg> gDlgRegistrar;

constexpr int kPcentEditChars = 8;

}  // namespace

CEmrgDlg::CEmrgDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls(JoinRows({
        {
            SettingRow(IDC_PCENT_EDIT, IDC_PCENT_SLIDER, &CEmerge::m_Pcent).Format("%6.2f").Limit(kPcentEditChars),
            ctl::Group("Background"),
        },
        BkgDesignRow(this, &m_Work.m_Bkg, IDC_BKG_BUTTON, IDC_BKG_SAMPLE),
        {ctl::End()},
    }));
    AttachBkgDesignSample(this, &m_Work.m_Bkg, IDC_BKG_SAMPLE);
}

// The dialog offers only the design, so a picture background from a preset
// becomes the design again.
void CEmrgDlg::OnInitDialog() { m_Work.m_Bkg.m_eImageType = CBkg::kDesign; }
