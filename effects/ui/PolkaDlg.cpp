/*
 * Builds the Polka Dot dialog: dot size, stripe width and dots-across rows, four colour buttons, a
 * stripe direction combo, the background rows and a help line. accept refuses settings where
 * neither dots nor stripes would show, then adjusts the background image type.
 */
#include "effects/ui/PolkaDlg.h"

#include "engine/ui/ValueTableCombos.h"
#include "imaging/Logger.h"

namespace {

const CEffectDlgRegistrar<CPolkaDlg> gDlgRegistrar;

constexpr int kEditChars = 10;

}  // namespace

CPolkaDlg::CPolkaDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    // Each colour button's swatch uses the ID right after its button, IDC_..._COLOR + 1.
    BuildControls(JoinRows({
        {
            SettingRow(IDC_DOT_EDIT, IDC_DOT_SLIDER, &CPolka::m_DotDiamPcent).Limit(kEditChars),
            SettingRow(IDC_STRIPE_EDIT, IDC_STRIPE_SLIDER, &CPolka::m_StripeWidthPcent).Limit(kEditChars),
            SettingRow(IDC_DOTS_EDIT, IDC_DOTS_SLIDER, &CPolka::m_iNumXDots).Limit(kEditChars),
            ctl::ColorButton(IDC_DOT1_COLOR, IDC_DOT1_COLOR + 1, "Dot color 1...", &m_Work.m_colDot1),
            ctl::ColorButton(IDC_DOT2_COLOR, IDC_DOT2_COLOR + 1, "Dot color 2...", &m_Work.m_colDot2),
            ctl::ColorButton(IDC_STRIPE1_COLOR, IDC_STRIPE1_COLOR + 1, "Stripe color 1...", &m_Work.m_colStripe1),
            ctl::ColorButton(IDC_STRIPE2_COLOR, IDC_STRIPE2_COLOR + 1, "Stripe color 2...", &m_Work.m_colStripe2),
            ctl::ValueCombo(IDC_STRIPE_DIR, "Stripe direction", &m_Work.m_eStripeDir, FillStripeDirCombo,
                            OnChangeStripeDirCombo),
        },
        BkgGroupRows(this, &m_Work.m_Bkg, kBkgIds),
        {ctl::Text(IDC_HELP_HINT, "F1 for Polka Dot help")},
    }));
    AttachBkgGroup(this, &m_Work.m_Bkg, kBkgIds);
}

void CPolkaDlg::OnInitDialog() { ShowBkgImageType(this, m_Work.m_Bkg, kBkgIds); }

void CPolkaDlg::accept()
{
    // The dialog stays open only when both sizes are zero or below. For example, dots 0 with
    // stripes 5 passes, but dots 0 with stripes 0 shows the message.
    if (m_Work.m_DotDiamPcent <= 0 && m_Work.m_StripeWidthPcent <= 0) {
        MsgBox("Either the dots or the stripes or both\nmust be bigger than zero.");
        return;
    }
    // This runs after the size check and before the base accept. Any type other than kImage or
    // kDesign becomes kDesign.
    if (m_Work.m_Bkg.m_eImageType != CBkg::kImage)
        m_Work.m_Bkg.m_eImageType = CBkg::kDesign;
    CEffectDlgOf::accept();
}
