/*
 * Builds the Clouds dialog from one list of rows: five colour buttons, each writing one colour
 * field of the working copy and paired with a swatch id, then three edit-and-slider rows bound by
 * member pointer to the effect's fields.
 */
#include "effects/ui/CloudsDlg.h"

namespace {

const CEffectDlgRegistrar<CCloudDlg> gDlgRegistrar;

// Used only by the horizon row, whose edit shows a real in "%6.2f", so 1.5 reads "  1.50".
constexpr int kHorizEditChars = 8;
// Shared by the coverage and detail rows.
constexpr int kEditChars = 10;

}  // namespace

CCloudDlg::CCloudDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls({
        ctl::ColorButton(IDC_SKY_TOP, IDC_SKY_TOP_SWATCH, "High Sky", &m_Work.m_colSkyTop),
        ctl::ColorButton(IDC_SKY_BOT, IDC_SKY_BOT_SWATCH, "Low Sky", &m_Work.m_colSkyBot),
        ctl::ColorButton(IDC_CLOUD_LIT, IDC_CLOUD_LIT_SWATCH, "Cloud Light", &m_Work.m_colCldLit),
        ctl::ColorButton(IDC_CLOUD_DARK, IDC_CLOUD_DARK_SWATCH, "Cloud Dark", &m_Work.m_colCldDrk),
        ctl::ColorButton(IDC_BACKLIGHT, IDC_BACKLIGHT_SWATCH, "Backlight", &m_Work.m_colBack),
        SettingRow(IDC_HORIZ_EDIT, IDC_HORIZ_SLIDER, &CClouds::m_Horiz).Format("%6.2f").Limit(kHorizEditChars),
        SettingRow(IDC_AREA_EDIT, IDC_AREA_SLIDER, &CClouds::m_iAreaPcent).Limit(kEditChars),
        SettingRow(IDC_DETAIL_EDIT, IDC_DETAIL_SLIDER, &CClouds::m_iNumSines).Limit(kEditChars),
    });
}
