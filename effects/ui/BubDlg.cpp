/*
 * Builds the Bubbles settings dialog. The highlight group spans three joined blocks: it opens in
 * the first, the direction radios from CompassRadioRows fill it, and the third adds the highlight
 * colour and closes it. After building, the radios are grouped and the background attached. The
 * highlight colour is enabled only while a direction other than none is chosen.
 */
#include "effects/ui/BubDlg.h"

#include "engine/ui/BkgDesDlg.h"
#include "engine/ui/CompassRadios.h"

namespace {

const CEffectDlgRegistrar<CBubDlg> gDlgRegistrar;

constexpr int kNumEditChars = 10;
constexpr int kSizeEditChars = 12;
constexpr int kSampleWidth = 96;
constexpr int kSampleHeight = 48;

}  // namespace

CBubDlg::CBubDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    CBkg* design = &m_Work.m_Bkg;
    BuildControls(JoinRows({
        {
            SettingRow(IDC_NUM_EDIT, IDC_NUM_SLIDER, &CBubbles::m_iNumBubbles).Limit(kNumEditChars),
            SettingRow(IDC_SIZE_EDIT, IDC_SIZE_SLIDER, &CBubbles::m_BubbleDiam).Format("%6.2f").Limit(kSizeEditChars),
            ctl::ColorButton(IDC_BUBBLE_COLOR, IDC_BUBBLE_SWATCH, "Bubble color:", &m_Work.m_colFore),
            ctl::Group("High Lighting"),
        },
        CompassRadioRows(IDC_DIR_FIRST, &m_Work.m_eDir),
        {
                ctl::ColorButton(IDC_HILITE_COLOR, IDC_HILITE_SWATCH, "High Light Color", &m_Work.m_colHilite),
            ctl::End(),
            ctl::Group("Background"),
                ctl::Radio(IDC_BKG_COLORED, "Colored", &design->m_eImageType, CBkg::kDesign),
                ctl::Radio(IDC_BKG_IMAGE, "Image", &design->m_eImageType, CBkg::kImage),
                ctl::Button(IDC_BKG_SELECT, "Select", [this, design] { CBkgDesDlg::EditDesign(design, this); }),
                ctl::Preview(IDC_BKG_SAMPLE, kSampleWidth, kSampleHeight),
            ctl::End(),
        },
    }));
    // Groups the radios that CompassRadioRows created from IDC_DIR_FIRST onward, one per
    // direction.
    GroupCompassRadios(this, IDC_DIR_FIRST);
    AttachBkgGroup(this, design, kBkgIds);
    EnableWhen({IDC_HILITE_COLOR}, [this] { return m_Work.m_eDir != CBubbles::kDirNone; });
}

void CBubDlg::OnInitDialog() { ShowBkgImageType(this, m_Work.m_Bkg, kBkgIds); }
