/*
 * Builds the Snow settings dialog with JoinRows. The first block holds the flake rows, the
 * distribution combo, the area row, the colour swatch and a preview seed button, and the
 * background rows follow. The distribution combo writes straight to m_Work.m_eDisti through a
 * captured pointer. After building, AttachBkgGroup wires the background controls, and OnInitDialog
 * shows their image type.
 */
#include "effects/ui/SnowDlg.h"

#include <QComboBox>

#include "engine/helpers/ValueTables.h"
#include "engine/ui/ValueTableCombos.h"

namespace {

const CEffectDlgRegistrar<CSnowDlg> gDlgRegistrar;

constexpr int kEditChars = 10;

}  // namespace

CSnowDlg::CSnowDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    // Both combo lambdas capture this pointer by value. It points into m_Work, a member, so it
    // stays valid while the dialog exists.
    int* disti = &m_Work.m_eDisti;
    BuildControls(JoinRows({
        {
            SettingRow(IDC_COUNT_EDIT, IDC_COUNT_SLIDER, &CSnow::m_iNumSnowdrops).Limit(kEditChars),
            SettingRow(IDC_DIAM_EDIT, IDC_DIAM_SLIDER, &CSnow::m_DiamPcent).Limit(kEditChars),
            SettingRow(IDC_VAR_EDIT, IDC_VAR_SLIDER, &CSnow::m_Variability).Limit(kEditChars),
            SettingRow(IDC_LINE_EDIT, IDC_LINE_SLIDER, &CSnow::m_LineWidth).Format("%6.4f"),
            ctl::Combo(
                IDC_DISTI, "Snowflake Distribution", [disti](QComboBox* combo) { FillDistiCombo(combo, *disti); },
                [disti](QComboBox* combo) {
                    // With no selection the index is -1, and the stored distribution is left as it
                    // was.
                    if (combo->currentIndex() >= 0)
                        *disti = GetDistiFromDesc(combo->currentText().toUtf8().constData());
                }),
            SettingRow(IDC_AREA_EDIT, IDC_AREA_SLIDER, &CSnow::m_iAreaPcent).Limit(kEditChars),
            ctl::Group("Snow Color"),
                ctl::ColorSwatch(IDC_SNOW_COLOR, "", &m_Work.m_colSnow),
            ctl::End(),
            PreviewSeedButton(IDC_RANDOM, "Randomise", &m_Seeds, &Preview(), kPreviewSeeds),
        },
        BkgGroupRows(this, &m_Work.m_Bkg, kBkgIds),
    }));
    AttachBkgGroup(this, &m_Work.m_Bkg, kBkgIds);
    // The area edit is enabled for every distribution except DISTI_RANDOM.
    EnableWhen({IDC_AREA_EDIT}, [this] { return m_Work.m_eDisti != CSnow::DISTI_RANDOM; });
}

void CSnowDlg::OnInitDialog() { ShowBkgImageType(this, m_Work.m_Bkg, kBkgIds); }
