/*
 * Builds the Op Art dialog: a radio group for the shape rule, an outline check, a cells-across row
 * and foreground and background colour buttons. The background colour is written into
 * m_Bkg.m_Col1, not into a field of its own.
 */
#include "effects/ui/OpArtDlg.h"

namespace {

const CEffectDlgRegistrar<COpFilDlg> gDlgRegistrar;

constexpr int kEditChars = 10;

}  // namespace

COpFilDlg::COpFilDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    // All four radios share this pointer. Each radio's ID is IDC_GEOM_FIRST plus its rule value,
    // and choosing it writes that rule value into m_eGeom, so the ID and the stored value always
    // differ by IDC_GEOM_FIRST.
    int* geom = &m_Work.m_eGeom;
    BuildControls({
        ctl::Group("Geometry"),
            ctl::Radio(IDC_GEOM_FIRST + OPART_ROTATION, "&Rotation", geom, OPART_ROTATION),
            ctl::Radio(IDC_GEOM_FIRST + OPART_SIZE, "&Size", geom, OPART_SIZE),
            ctl::Radio(IDC_GEOM_FIRST + OPART_ROTATION_AND_SIZE, "Rotation &And Size", geom, OPART_ROTATION_AND_SIZE),
            ctl::Radio(IDC_GEOM_FIRST + OPART_STRETCH, "S&tretch, Squeeze", geom, OPART_STRETCH),
        ctl::End(),
        ctl::Check(IDC_OUTLINE, "&Outline Only", &m_Work.m_bOutline),
        SettingRow(IDC_SQUARES_EDIT, IDC_SQUARES_SLIDER, &COpArt::m_iNxsqrs).Limit(kEditChars),
        ctl::Group("Colors"),
            ctl::ColorButton(IDC_FORE_COLOR, IDC_FORE_SWATCH, "&Foreground", &m_Work.m_colFore),
            ctl::ColorButton(IDC_BACK_COLOR, IDC_BACK_SWATCH, "&Background", &m_Work.m_Bkg.m_Col1),
        ctl::End(),
        ctl::Text(IDC_HELP_HINT, "F1 for help on this dialog"),
    });
}
