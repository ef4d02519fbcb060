/*
 * Builds the Tekno Fragmentation dialog, whose colour radios write ints rather than the effect's
 * bool flags. The int mirrors are filled from m_bSharpIsCol and m_bBluntIsCol at construction and
 * after TakeEffect. On every OnControl they are copied back, before the base dialog runs, so the
 * enable rules and m_Work see the current radio choice.
 */
#include "effects/ui/TekDlg.h"

namespace {

const CEffectDlgRegistrar<CTekDlg> gDlgRegistrar;

constexpr int kEditChars = 10;

}  // namespace

CTekDlg::CTekDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    // The mirrors are set before the radios are bound to them.
    m_iSharpIsCol = m_Work.m_bSharpIsCol ? 1 : 0;
    m_iBluntIsCol = m_Work.m_bBluntIsCol ? 1 : 0;
    BuildControls(JoinRows({
        {
            SettingRow(IDC_TRIGS_EDIT, IDC_TRIGS_SLIDER, &CTeknoFrag::m_iNumTrigs).Limit(kEditChars),
            SettingRow(IDC_SIZE_EDIT, IDC_SIZE_SLIDER, &CTeknoFrag::m_TrigSizePcent).Limit(kEditChars),
            ctl::Group("Color 1"),
            ctl::Radio(IDC_SHARP_SOLID, "Solid color", &m_iSharpIsCol, 1),
            ctl::Radio(IDC_SHARP_IMAGE, "Image", &m_iSharpIsCol, 0),
            ctl::ColorButton(IDC_SHARP_SELECT, IDC_SHARP_SWATCH, "Select", &m_Work.m_colSharp),
            ctl::End(),
            ctl::Group("Color 2"),
            ctl::Radio(IDC_BLUNT_SOLID, "Solid color", &m_iBluntIsCol, 1),
            ctl::Radio(IDC_BLUNT_IMAGE, "Image", &m_iBluntIsCol, 0),
            ctl::ColorButton(IDC_BLUNT_SELECT, IDC_BLUNT_SWATCH, "Select", &m_Work.m_colBlunt),
            ctl::End(),
        },
        BkgGroupRows(this, &m_Work.m_Bkg, kBkgIds),
    }));
    AttachBkgGroup(this, &m_Work.m_Bkg, kBkgIds);
    // Each Select button is enabled only while its solid-colour radio is chosen; the rule reads
    // the bool flag that OnControl refreshes.
    EnableWhen({IDC_SHARP_SELECT}, [this] { return m_Work.m_bSharpIsCol; });
    EnableWhen({IDC_BLUNT_SELECT}, [this] { return m_Work.m_bBluntIsCol; });
}

bool CTekDlg::TakeEffect(const CFilter& effect)
{
    // If the base refuses the effect, the mirrors keep their old values.
    if (!CEffectDlgOf::TakeEffect(effect))
        return false;
    // A new effect has replaced m_Work's flags, so the mirrors are refreshed; otherwise the next
    // OnControl would write the old radio choice back over them.
    m_iSharpIsCol = m_Work.m_bSharpIsCol ? 1 : 0;
    m_iBluntIsCol = m_Work.m_bBluntIsCol ? 1 : 0;
    return true;
}

void CTekDlg::OnInitDialog() { ShowBkgImageType(this, m_Work.m_Bkg, kBkgIds); }

void CTekDlg::OnControl(int id, CtlEvent event)
{
    // This copy runs for every control, not only the radios, and any nonzero choice means the
    // fixed colour.
    m_Work.m_bSharpIsCol = m_iSharpIsCol != 0;
    m_Work.m_bBluntIsCol = m_iBluntIsCol != 0;
    CEffectDlgOf::OnControl(id, event);
}
