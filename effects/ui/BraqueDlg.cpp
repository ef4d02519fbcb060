/*
 * Builds the Braque settings dialog from six edit-and-slider rows, a shading colour swatch on
 * m_Work.m_BaseColor, and a background group written out here with its own captions.
 * AttachBkgGroup then ties those controls, found through kBkgIds, to m_Work.m_Bkg. OnInitDialog
 * shows the background's image type.
 */
#include "effects/ui/BraqueDlg.h"

#include "engine/ui/BkgDesDlg.h"

namespace {

const CEffectDlgRegistrar<CBraqueDlg> gDlgRegistrar;

constexpr int kEditChars = 10;
// The background sample preview is 96 by 48.
constexpr int kSampleWidth = 96;
constexpr int kSampleHeight = 48;

}  // namespace

CBraqueDlg::CBraqueDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    // The Select button's lambda keeps this pointer, so a click edits m_Work.m_Bkg in place.
    CBkg* design = &m_Work.m_Bkg;
    BuildControls({
        SettingRow(IDC_QUAD_SIZE_EDIT, IDC_QUAD_SIZE_SLIDER, &CBraque::m_QuadSizePcent).Format("%6.2f"),
        SettingRow(IDC_WOBBLE_EDIT, IDC_WOBBLE_SLIDER, &CBraque::m_QuadWobblePcent).Limit(kEditChars),
        ctl::ColorSwatch(IDC_BASE_SWATCH, "Color of shading:", &m_Work.m_BaseColor),
        SettingRow(IDC_COLOR_WOBBLE_EDIT, IDC_COLOR_WOBBLE_SLIDER, &CBraque::m_ColorWobblePcent),
        SettingRow(IDC_SHADE_EDIT, IDC_SHADE_SLIDER, &CBraque::m_ShadePcent).Limit(kEditChars),
        SettingRow(IDC_STRENGTH_EDIT, IDC_STRENGTH_SLIDER, &CBraque::m_ShadeStrength),
        SettingRow(IDC_LINE_EDIT, IDC_LINE_SLIDER, &CBraque::m_LineWidthPcent),
        // The background group with this dialog's own captions.
        ctl::Group("Background"),
            ctl::Radio(kBkgIds.colors, "Colored", &design->m_eImageType, CBkg::kDesign),
            ctl::Radio(kBkgIds.image, "Image", &design->m_eImageType, CBkg::kImage),
            ctl::Button(kBkgIds.select, "Select....", [this, design] { CBkgDesDlg::EditDesign(design, this); }),
            ctl::Preview(kBkgIds.sample, kSampleWidth, kSampleHeight),
        ctl::End(),
    });
    AttachBkgGroup(this, design, kBkgIds);
}

void CBraqueDlg::OnInitDialog() { ShowBkgImageType(this, m_Work.m_Bkg, kBkgIds); }
