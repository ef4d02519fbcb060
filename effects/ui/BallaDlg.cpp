/*
 * Builds the Balla settings dialog from five edit-and-slider rows bound to CBalla settings, joined
 * with the shared background rows. The background group is then attached to m_Work.m_Bkg, and
 * OnInitDialog shows its image type when the dialog opens.
 */
#include "effects/ui/BallaDlg.h"

namespace {

const CEffectDlgRegistrar<CBallaDlg> gDlgRegistrar;

// Character limit given to each of the five edit boxes.
constexpr int kEditChars = 10;

}  // namespace

CBallaDlg::CBallaDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls(JoinRows({
        {
            SettingRow(IDC_NUM_ARCS_EDIT, IDC_NUM_ARCS_SLIDER, &CBalla::m_iNumArcs).Limit(kEditChars),
            SettingRow(IDC_THICKNESS_EDIT, IDC_THICKNESS_SLIDER, &CBalla::m_ArcThickness)
                .Format("%6.2f")
                .Limit(kEditChars),
            SettingRow(IDC_RADIUS_EDIT, IDC_RADIUS_SLIDER, &CBalla::m_Radius).Limit(kEditChars),
            SettingRow(IDC_ANGLE_EDIT, IDC_ANGLE_SLIDER, &CBalla::m_DegsAngle).Limit(kEditChars),
            SettingRow(IDC_COLOR_VAR_EDIT, IDC_COLOR_VAR_SLIDER, &CBalla::m_ColorVar)
                .Format("%5.3f")
                .Limit(kEditChars),
        },
        BkgGroupRows(this, &m_Work.m_Bkg, kBkgIds),
    }));
    AttachBkgGroup(this, &m_Work.m_Bkg, kBkgIds);
}

void CBallaDlg::OnInitDialog() { ShowBkgImageType(this, m_Work.m_Bkg, kBkgIds); }
