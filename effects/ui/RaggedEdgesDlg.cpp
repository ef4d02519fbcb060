/*
 * Builds the Ragged Edges dialog from three setting rows, two check boxes and a background design
 * button with its sample. Each edit's enabled state is tied to its check box, and the design
 * button is tied to the background type. Accept insists that at least one kind of edge is chosen.
 */
#include "effects/ui/RaggedEdgesDlg.h"

#include "engine/ui/BkgDesignButton.h"
#include "engine/ui/BkgGroup.h"
#include "imaging/Logger.h"

namespace {

const CEffectDlgRegistrar<CRaggedDlg> gDlgRegistrar;

constexpr int kEditChars = 10;

}  // namespace

CRaggedDlg::CRaggedDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls(JoinRows({
        {
            SettingRow(IDC_WIDTH_EDIT, IDC_WIDTH_SLIDER, &CRaggedEdges::m_EdgeWidthPcent).Limit(kEditChars),
            SettingRow(IDC_JAGGED_EDIT, IDC_JAGGED_SLIDER, &CRaggedEdges::m_iJaggedness).Limit(kEditChars),
            SettingRow(IDC_HAIRY_EDIT, IDC_HAIRY_SLIDER, &CRaggedEdges::m_iHairyness).Limit(kEditChars),
            ctl::Check(IDC_JAGGED_CHECK, "Ragged Edges", &m_Work.m_bJaggedEdges),
            ctl::Check(IDC_HAIRY_CHECK, "Hairy Edges", &m_Work.m_bHairyEdges),
            ctl::Group("Background"),
        },
        BkgDesignRow(this, &m_Work.m_Bkg, IDC_BKG_BUTTON, IDC_BKG_SAMPLE),
        {ctl::End()},
    }));
    AttachBkgDesignSample(this, &m_Work.m_Bkg, IDC_BKG_SAMPLE);
    EnableWhen({IDC_JAGGED_EDIT}, [this] { return m_Work.m_bJaggedEdges; });
    EnableWhen({IDC_HAIRY_EDIT}, [this] { return m_Work.m_bHairyEdges; });
    // The design button can be used only while the background is not an image.
    EnableWhen({IDC_BKG_BUTTON}, [this] { return m_Work.m_Bkg.m_eImageType != CBkg::kImage; });
}

void CRaggedDlg::accept()
{
    // With neither box checked, the message is shown and the method returns before the base
    // accept, so the dialog stays open.
    if (!m_Work.m_bJaggedEdges && !m_Work.m_bHairyEdges) {
        MsgBox("Select Jagged Edges or Rough Edges or both");
        return;
    }
    CEffectDlgOf::accept();
}
