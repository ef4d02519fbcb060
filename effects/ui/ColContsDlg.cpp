/*
 * Builds the Colored Contours dialog: width and count rows, one colour button per possible
 * contour, then the shared background group. Each button stays enabled only while its index is
 * below the working copy's contour count, so with a count of 3, buttons 0 to 2 are usable and the
 * rest are not.
 */
#include "effects/ui/ColContsDlg.h"

#include <string>

namespace {

const CEffectDlgRegistrar<CColContsDlg> gDlgRegistrar;

// One label per contour slot, indexed like the id arrays in the header.
const char* const kColorLabels[CColConts::kMaxContours] = {"Col 1", "Col 2", "Col 3", "Col 4",
                                                           "Col 5", "Col 6", "Col 7", "Col 8"};

}  // namespace

CColContsDlg::CColContsDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    std::vector<CtlRow> rows = {
        SettingRow(IDC_WIDTH_EDIT, IDC_WIDTH_SLIDER, &CColConts::m_EdgeWidthPcen).Format("%7.4f"),
        SettingRow(IDC_COUNT_EDIT, IDC_COUNT_SLIDER, &CColConts::m_iNumContours),
    };
    for (int k = 0; k < CColConts::kMaxContours; ++k)
        rows.push_back(ctl::ColorButton(IDC_COLOR_BUTTONS[k], IDC_COLOR_SWATCHES[k], kColorLabels[k], &m_Work.m_Colors[k]));
    // The background rows follow the effect rows in one joined list.
    BuildControls(JoinRows({rows, BkgGroupRows(this, &m_Work.m_Bkg, kBkgIds)}));
    AttachBkgGroup(this, &m_Work.m_Bkg, kBkgIds);
    // Only the colours of the contours drawn can be chosen.
    for (int k = 0; k < CColConts::kMaxContours; ++k)
        EnableWhen({IDC_COLOR_BUTTONS[k]}, [this, k] { return k < m_Work.m_iNumContours; });
}

// Passes the working copy's background and the same ids to ShowBkgImageType when the dialog opens.
void CColContsDlg::OnInitDialog() { ShowBkgImageType(this, m_Work.m_Bkg, kBkgIds); }
