/*
 * Builds the Spirals settings dialog from edit-slider rows for count, line width, diameter, start
 * angle and length. The diameter, angle and length rows are each followed by an image-reaction
 * combo, and a fourth reaction combo sits beside the colour button. The background rows and a help
 * hint come last. OnInitDialog shows the background image type, and accept turns every non-image
 * background into the design before the base accept runs.
 */
#include "effects/ui/SpiralsDlg.h"

#include "engine/ui/ValueTableCombos.h"

namespace {

const CEffectDlgRegistrar<CSprlDlg> gDlgRegistrar;

constexpr int kAngleEditChars = 10;

}  // namespace

CSprlDlg::CSprlDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    // Every reaction combo is filled and read by FillImgReactCombo and OnChangeImgReactCombo. Each
    // one is bound to the field it is given.
    auto react = [](int id, int* value) {
        return ctl::ValueCombo(id, nullptr, value, FillImgReactCombo, OnChangeImgReactCombo);
    };
    BuildControls(JoinRows({
        {
            SettingRow(IDC_SPIRALS_EDIT, IDC_SPIRALS_SLIDER, &CSpirals::m_iNumSpirals),
            SettingRow(IDC_WIDTH_EDIT, IDC_WIDTH_SLIDER, &CSpirals::m_LineWidthPcen),
            SettingRow(IDC_DIAM_EDIT, IDC_DIAM_SLIDER, &CSpirals::m_MaxDiamPcent),
            react(IDC_DIAM_REACT, &m_Work.m_eDiamReact),
            SettingRow(IDC_ANGLE_EDIT, IDC_ANGLE_SLIDER, &CSpirals::m_DegsStartAngle).Limit(kAngleEditChars),
            react(IDC_ANGLE_REACT, &m_Work.m_eAngleReact),
            SettingRow(IDC_LENGTH_EDIT, IDC_LENGTH_SLIDER, &CSpirals::m_Len),
            react(IDC_LENGTH_REACT, &m_Work.m_eLenReact),
            ctl::Group("Spiral Color"),
                react(IDC_COLOR_REACT, &m_Work.m_eColorsReact),
                ctl::ColorButton(IDC_COLOR, IDC_COLOR_SWATCH, "Color...", &m_Work.m_Color),
            ctl::End(),
        },
        BkgGroupRows(this, &m_Work.m_Bkg, kBkgIds),
        {ctl::Text(IDC_HELP_HINT, "Hit F1 for help with spirals")},
    }));
    AttachBkgGroup(this, &m_Work.m_Bkg, kBkgIds);
    // The colour button is enabled only while the colour reaction is CSpirals::kFixed.
    EnableWhen({IDC_COLOR}, [this] { return m_Work.m_eColorsReact == CSpirals::kFixed; });
}

void CSprlDlg::OnInitDialog() { ShowBkgImageType(this, m_Work.m_Bkg, kBkgIds); }

void CSprlDlg::accept()
{
    if (m_Work.m_Bkg.m_eImageType != CBkg::kImage)
        m_Work.m_Bkg.m_eImageType = CBkg::kDesign;
    CEffectDlgOf::accept();
}
