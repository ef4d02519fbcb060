/*
 * Lays out four setting rows and a hand-built background group. Its radios write the image type,
 * its button runs the design editor, and AttachBkgGroup wires up its preview.
 */
#include "effects/ui/FauvDlg.h"

#include "engine/ui/BkgDesDlg.h"

namespace {

const CEffectDlgRegistrar<CFauvDlg> gDlgRegistrar;

constexpr int kEditChars = 10;
constexpr int kSampleWidth = 96;
constexpr int kSampleHeight = 48;

}  // namespace

CFauvDlg::CFauvDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    // The radios and the button's lambda hold this pointer into m_Work, so they act on the working
    // copy.
    CBkg* design = &m_Work.m_Bkg;
    BuildControls({
        SettingRow(IDC_STROKES_EDIT, IDC_STROKES_SLIDER, &CFauves::m_iStrokes).Limit(kEditChars),
        SettingRow(IDC_SIZE_EDIT, IDC_SIZE_SLIDER, &CFauves::m_SizePcent).Format("%6.2f").Limit(kEditChars),
        SettingRow(IDC_WOBBLE_EDIT, IDC_WOBBLE_SLIDER, &CFauves::m_ColorWobble).Format("%6.4f").Limit(kEditChars),
        SettingRow(IDC_BOOST_EDIT, IDC_BOOST_SLIDER, &CFauves::m_SatBoost).Format("%6.4f").Limit(kEditChars),
        // The background group, its picture radio with a key of its own.
        ctl::Group("Background"),
            ctl::Radio(kBkgIds.colors, "&Colors", &design->m_eImageType, CBkg::kDesign),
            ctl::Radio(kBkgIds.image, "&Image", &design->m_eImageType, CBkg::kImage),
            ctl::Button(kBkgIds.select, "&Select Colors...", [this, design] { CBkgDesDlg::EditDesign(design, this); }),
            ctl::Preview(kBkgIds.sample, kSampleWidth, kSampleHeight),
        ctl::End(),
    });
    AttachBkgGroup(this, design, kBkgIds);
}

// Shows the image type the working copy starts with.
void CFauvDlg::OnInitDialog() { ShowBkgImageType(this, m_Work.m_Bkg, kBkgIds); }
