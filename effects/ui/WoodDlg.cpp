/*
 * Builds the Wood dialog: a grain-width row with Min and Max labels under it, and a combo bound to
 * the colour-scheme index that lists every scheme name CWood gives.
 */
#include "effects/ui/WoodDlg.h"

#include <string>
#include <vector>

namespace {

const CEffectDlgRegistrar<CWoodDlg> gDlgRegistrar;

constexpr int kEditChars = 10;

std::vector<std::string> SchemeNames()
{
    std::vector<std::string> names;
    // Asks for names by index until GetSchemeName returns null, so the list is as long as the
    // effect reports.
    for (int i = 0; const char* name = CWood::GetSchemeName(i); ++i)
        names.emplace_back(name);
    return names;
}

}  // namespace

CWoodDlg::CWoodDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls({
        SettingRow(IDC_GRAIN_EDIT, IDC_GRAIN_SLIDER, &CWood::m_iModNum).Limit(kEditChars),
        ctl::Row(),
            ctl::Text(0, "Min"),
            ctl::Text(0, "Max"),
        ctl::End(),
        ctl::Combo(IDC_WOOD_TYPE, "Wood Type", &m_Work.m_iColScheme, SchemeNames()),
        ctl::Text(0, "F1 for help with Wood"),
    });
}
