/*
 * Builds the Sliced settings dialog with JoinRows: the wave combo and three edit-slider rows, the
 * shared background rows, then a help line. AttachBkgGroup wires the background controls after
 * they exist, and OnInitDialog shows their image type. The frequency edit is enabled only while
 * the wave is SLICE_CURVED.
 */
#include "effects/ui/SlicedDlg.h"

#include "engine/ui/ValueTableCombos.h"

namespace {

const CEffectDlgRegistrar<CSliDlg> gDlgRegistrar;

}  // namespace

CSliDlg::CSliDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls(JoinRows({
        {
            ctl::ValueCombo(IDC_WAVE_COMBO, nullptr, &m_Work.m_eWaveType, FillWaveTypeCombo, OnChangeWaveTypeCombo),
            SettingRow(IDC_SLICES_EDIT, IDC_SLICES_SLIDER, &CSliced::m_iNumSlices),
            SettingRow(IDC_SIZE_EDIT, IDC_SIZE_SLIDER, &CSliced::m_Amplitude),
            SettingRow(IDC_FREQ_EDIT, IDC_FREQ_SLIDER, &CSliced::m_Freq),
        },
        BkgGroupRows(this, &m_Work.m_Bkg, kBkgIds),
        {ctl::Text(0, "Hit F1 for help with slicing images")},
    }));
    AttachBkgGroup(this, &m_Work.m_Bkg, kBkgIds);
    EnableWhen({IDC_FREQ_EDIT}, [this] { return m_Work.m_eWaveType == SLICE_CURVED; });
}

void CSliDlg::OnInitDialog() { ShowBkgImageType(this, m_Work.m_Bkg, kBkgIds); }
