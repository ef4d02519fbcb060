/*
 * Builds the Pop Art dialog as four identical groups, one per tonal band of the original. Each
 * group binds its pattern combo, two colour buttons and a size pair to that band's CPopPanel in
 * m_Work. The outline and shade settings follow the groups. Control ids and size-edit widths come
 * per panel from kPanelIds.
 */
#include "effects/ui/PopArtDlg.h"

namespace {

const CEffectDlgRegistrar<CPopDlg> gDlgRegistrar;

constexpr int kEditChars = 10;
// Indexed by panel with the darkest band first, running in step with kPanelIds and m_Work.m_Panel.
const char* const kGroupTitles[CPopArt::kNumPanels] = {"Dark colors in original", "Darkish colors in original",
                                                        "Lightish colors in original", "Light colors in original"};

}  // namespace

CPopDlg::CPopDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    std::vector<CtlRow> rows;
    for (int i = 0; i < CPopArt::kNumPanels; ++i) {
        const PanelIds& ids = kPanelIds[i];
        CPopPanel& panel = m_Work.m_Panel[i];
        rows.push_back(ctl::Group(kGroupTitles[i]));
        // The entries stand in the order of the pattern values.
        rows.push_back(ctl::Combo(ids.geom, nullptr, &panel.m_eGeom, {"Dots", "Left Stripes", "Right Stripes", "Solid"}));
        rows.push_back(ctl::ColorButton(ids.fore, ids.foreSwatch, "Fore", &panel.m_colFore));
        rows.push_back(ctl::ColorButton(ids.back, ids.backSwatch, "Back", &panel.m_colBack));
        // The edit width comes from each panel's editChars (12, 12, 11, 10) rather than
        // kEditChars, so the four size edits can differ.
        rows.push_back(ctl::RealPair(ids.sizeEdit, ids.sizeSlider, "Size", &panel.m_FeatureSize,
                                     CPopPanel::kMinFeatureSize, CPopPanel::kMaxFeatureSize)
                           .Limit(ids.editChars));
        rows.push_back(ctl::End());
    }
    rows.push_back(ctl::Group("Outline size"));
    rows.push_back(SettingRow(IDC_OUTLINE_EDIT, IDC_OUTLINE_SLIDER, &CPopArt::m_OutlinePcent).Limit(kEditChars));
    rows.push_back(ctl::End());
    rows.push_back(ctl::Group("Shade"));
    rows.push_back(SettingRow(IDC_SHADE_EDIT, IDC_SHADE_SLIDER, &CPopArt::m_CenterLevel).Limit(kEditChars));
    rows.push_back(ctl::End());
    BuildControls(rows);
}
