/*
 * Builds the Flowers settings dialog and registers it through a file-scope registrar object. The
 * constructor lays out edit-and-slider rows bound to CFlowers members, with two titled groups for
 * petal and leaf sizes. It adds three colour buttons and a check box that write straight into
 * m_Work. Last, it makes the flower colour button depend on that check box.
 */
#include "effects/ui/FlowersDlg.h"

namespace {

// File-scope instance, so it is constructed during static initialization, before main runs;
// nothing in this file refers to it again.
const CEffectDlgRegistrar<CFloDlg> gDlgRegistrar;

// Character limits passed to Limit() for the edit boxes: integer settings take 10, real settings
// 6, and the variability edit 10.
constexpr int kIntChars = 10;
constexpr int kRealChars = 6;
constexpr int kVariabilityChars = 10;

}  // namespace

CFloDlg::CFloDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls({
        SettingRow(IDC_FLOWERS_EDIT, IDC_FLOWERS_SLIDER, &CFlowers::m_iNumFlowers).Limit(kIntChars),
        SettingRow(IDC_PETALS_EDIT, IDC_PETALS_SLIDER, &CFlowers::m_iNumPetals).Limit(kIntChars),
        SettingRow(IDC_CENTRE_EDIT, IDC_CENTRE_SLIDER, &CFlowers::m_CenDiam).Limit(kRealChars),
        SettingRow(IDC_VARIABILITY_EDIT, IDC_VARIABILITY_SLIDER, &CFlowers::m_Variability).Limit(kVariabilityChars),
        ctl::Text(0, "Schematic ----------- Wild"),
        SettingRow(IDC_AREA_EDIT, IDC_AREA_SLIDER, &CFlowers::m_iAreaPcent).Limit(kIntChars),
        ctl::Group("Petals"),
            SettingRow(IDC_PETAL_LENGTH_EDIT, IDC_PETAL_LENGTH_SLIDER, &CFlowers::m_PetalLength).Limit(kRealChars),
            SettingRow(IDC_PETAL_WIDTH_EDIT, IDC_PETAL_WIDTH_SLIDER, &CFlowers::m_PetalWidth).Limit(kRealChars),
        ctl::End(),
        ctl::Group("Leaves"),
            SettingRow(IDC_LEAF_LENGTH_EDIT, IDC_LEAF_LENGTH_SLIDER, &CFlowers::m_LeafLength).Limit(kRealChars),
            SettingRow(IDC_LEAF_WIDTH_EDIT, IDC_LEAF_WIDTH_SLIDER, &CFlowers::m_LeafWidth).Limit(kRealChars),
        ctl::End(),
        ctl::ColorButton(IDC_FLOWER_COLOR, IDC_FLOWER_SWATCH, "Flower Color", &m_Work.m_colCenter),
        ctl::Check(IDC_FROM_IMAGE, "Derived from original image", &m_Work.m_bFlowerColFromImage),
        ctl::ColorButton(IDC_PETAL_COLOR, IDC_PETAL_SWATCH, "Petal Color", &m_Work.m_colPetals),
        ctl::ColorButton(IDC_LEAF_COLOR, IDC_LEAF_SWATCH, "Leaf Color", &m_Work.m_colLeaves),
    });
    // The flower colour button is enabled only while the colour is not taken from the original
    // image. The lambda reads m_Work.m_bFlowerColFromImage each time it is called rather than
    // capturing its value now.
    EnableWhen({IDC_FLOWER_COLOR}, [this] { return !m_Work.m_bFlowerColFromImage; });
}
