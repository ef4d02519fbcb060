/*
 * Lays out the Liquid Drops dialog as six slider-and-edit rows bound to CLiquidDrops settings,
 * then three swatches that write m_Work's liquid, highlight and shadow colours. It overrides
 * nothing, so loading, events and OK use the CEffectDlgOf behaviour.
 */
#include "effects/ui/LiquidDropsDlg.h"

namespace {

const CEffectDlgRegistrar<CLiquidDropsDlg> gDlgRegistrar;

constexpr int kEditChars = 10;

}  // namespace

CLiquidDropsDlg::CLiquidDropsDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    // Only the hardness and shadow-size rows pass kEditChars to Limit; the four rows above them
    // set no limit.
    BuildControls({
        SettingRow(IDC_RADIUS_EDIT, IDC_RADIUS_SLIDER, &CLiquidDrops::m_RadiusPcent),
        SettingRow(IDC_DROPS_EDIT, IDC_DROPS_SLIDER, &CLiquidDrops::m_iNumDrops),
        SettingRow(IDC_VARIABILITY_EDIT, IDC_VARIABILITY_SLIDER, &CLiquidDrops::m_Variability),
        SettingRow(IDC_TRANSPARENCY_EDIT, IDC_TRANSPARENCY_SLIDER, &CLiquidDrops::m_Transparency),
        SettingRow(IDC_HARDNESS_EDIT, IDC_HARDNESS_SLIDER, &CLiquidDrops::m_ShadowHardness).Limit(kEditChars),
        SettingRow(IDC_SHADOW_SIZE_EDIT, IDC_SHADOW_SIZE_SLIDER, &CLiquidDrops::m_ShadowOffset).Limit(kEditChars),
        ctl::ColorSwatch(IDC_LIQUID_COLOR, "Liquid Color:", &m_Work.m_colLiquid),
        ctl::ColorSwatch(IDC_HIGHLIGHT_COLOR, "Highlight Color:", &m_Work.m_colHighlight),
        ctl::ColorSwatch(IDC_SHADOW_COLOR, "Shadow Color:", &m_Work.m_colShadow),
    });
}
