/*
 * Builds the Sonar settings dialog as one flat list: area and noise edit-slider rows, each in its
 * own group, two colour buttons with swatches bound to m_Work's colours, and a help hint. It has
 * no background group and no OnInitDialog.
 */
#include "effects/ui/SonarDlg.h"

namespace {

const CEffectDlgRegistrar<CSonarDlg> gDlgRegistrar;

constexpr int kAreaEditChars = 10;
constexpr int kNoiseEditChars = 11;

}  // namespace

CSonarDlg::CSonarDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls({
        ctl::Group("Area %"),
            SettingRow(IDC_AREA_EDIT, IDC_AREA_SLIDER, &CSonar::m_iAreaPcent).Limit(kAreaEditChars),
        ctl::End(),
        ctl::Group("Noise"),
            SettingRow(IDC_NOISE_EDIT, IDC_NOISE_SLIDER, &CSonar::m_Noise).Limit(kNoiseEditChars),
        ctl::End(),
        ctl::ColorButton(IDC_COLOR1, IDC_SWATCH1, "Color 1", &m_Work.m_Col1),
        ctl::ColorButton(IDC_COLOR2, IDC_SWATCH2, "Color 2", &m_Work.m_Col2),
        ctl::Text(IDC_HELP_HINT, "F1 for help with Sonar"),
    });
}
