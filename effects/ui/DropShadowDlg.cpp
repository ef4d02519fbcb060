/*
 * Lays out width and level rows, then a Shading group with a button-and-sample row for each of the
 * two designs, and gives each sample its painter.
 */
#include "effects/ui/DropShadowDlg.h"

#include "engine/ui/BkgDesignButton.h"
#include "engine/ui/BkgGroup.h"

namespace {

const CEffectDlgRegistrar<CDropShadowDlg> gDlgRegistrar;

constexpr int kEditChars = 10;

}  // namespace

CDropShadowDlg::CDropShadowDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    // The Shading group opens in the first list and closes in the last, so both design rows land
    // inside it only while JoinRows keeps the lists in this order.
    BuildControls(JoinRows({
        {
            SettingRow(IDC_WIDTH_EDIT, IDC_WIDTH_SLIDER, &CDropShadow::m_WidthPcent).Format("%6.2f").Limit(kEditChars),
            SettingRow(IDC_LEVEL_EDIT, IDC_LEVEL_SLIDER, &CDropShadow::m_CenterPcent).Format("%6.2f").Limit(kEditChars),
            ctl::Group("Shading"),
        },
        BkgDesignRow(this, &m_Work.m_Bkg1, IDC_BKG1_BUTTON, IDC_BKG1_SAMPLE),
        BkgDesignRow(this, &m_Work.m_Bkg2, IDC_BKG2_BUTTON, IDC_BKG2_SAMPLE),
        {ctl::End()},
    }));
    AttachBkgDesignSample(this, &m_Work.m_Bkg1, IDC_BKG1_SAMPLE);
    AttachBkgDesignSample(this, &m_Work.m_Bkg2, IDC_BKG2_SAMPLE);
}
