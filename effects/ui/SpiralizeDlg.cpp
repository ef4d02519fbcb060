/*
 * Builds the Spiralize settings dialog from a shape combo, two border radios, the border colour
 * button, four grouped edit-slider rows, the shared background rows and a help hint. The border
 * radios are bound to no field. OnInitDialog checks the radio that matches m_Work.m_bOutlines, and
 * OnControl writes the flag back before the base class handles the event. accept turns any
 * background type other than kImage into kDesign before the base accept runs.
 */
#include "effects/ui/SpiralizeDlg.h"

#include <QComboBox>
#include <QRadioButton>

#include "imaging/Logger.h"

namespace {

const CEffectDlgRegistrar<CSpiraDlg> gDlgRegistrar;

constexpr int kIntEditChars = 10;
constexpr int kSpeedEditChars = 22;
constexpr int kSizeEditChars = 11;

}  // namespace

CSpiraDlg::CSpiraDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls(JoinRows({
        {
            ctl::Combo(
                IDC_SHAPE, "Shape Type:",
                [this](QComboBox* combo) {
                    combo->clear();
                    // Items are added in enum order from SPIRAL_SQUARE to SPIRAL_MIXED, so an
                    // item's index is its value minus SPIRAL_SQUARE. The current shape is selected
                    // below by that index.
                    for (int value = SPIRAL_SQUARE; value <= SPIRAL_MIXED; ++value)
                        combo->addItem(GetShapeDesc(value));
                    combo->setCurrentIndex(m_Work.m_eShape - SPIRAL_SQUARE);
                },
                [this](QComboBox* combo) {
                    // Index -1 means nothing is selected: the user is told, and the shape is kept.
                    if (combo->currentIndex() < 0) {
                        MsgBox("Could not get string selection for shape");
                        return;
                    }
                    // The shape is found from the item's text, not from its index.
                    m_Work.m_eShape = GetShapeFromDesc(combo->currentText().toUtf8().constData());
                }),
            ctl::Row(),
                ctl::Radio(IDC_BORDER, "Border", nullptr, 1),
                ctl::Radio(IDC_NO_BORDER, "No border", nullptr, 0),
            ctl::End(),
            ctl::ColorButton(IDC_BORDER_COLOR, IDC_BORDER_SWATCH, "Border color", &m_Work.m_ColOutline),
            ctl::Group("Number of arms"),
                SettingRow(IDC_ARMS_EDIT, IDC_ARMS_SLIDER, &CSpiralize::m_iNumArms).Limit(kIntEditChars),
            ctl::End(),
            ctl::Group("Number of shapes"),
                SettingRow(IDC_SHAPES_EDIT, IDC_SHAPES_SLIDER, &CSpiralize::m_iNumShapesPerArm).Limit(kIntEditChars),
            ctl::End(),
            ctl::Group("Radial Speed"),
                SettingRow(IDC_SPEED_EDIT, IDC_SPEED_SLIDER, &CSpiralize::m_RadialSpeed).Limit(kSpeedEditChars),
            ctl::End(),
            ctl::Group("Shape size"),
                SettingRow(IDC_SIZE_EDIT, IDC_SIZE_SLIDER, &CSpiralize::m_ShapeDiam).Limit(kSizeEditChars),
            ctl::End(),
        },
        BkgGroupRows(this, &m_Work.m_Bkg, kBkgIds),
        {ctl::Text(IDC_HELP_HINT, "Hit F1 for help on spiralizing")},
    }));
    AttachBkgGroup(this, &m_Work.m_Bkg, kBkgIds);
    EnableWhen({IDC_BORDER_COLOR}, [this] { return m_Work.m_bOutlines; });
}

void CSpiraDlg::OnInitDialog()
{
    // qobject_cast yields null when the item is not a QRadioButton, and then no radio is checked.
    if (auto* radio = qobject_cast<QRadioButton*>(Item(m_Work.m_bOutlines ? IDC_BORDER : IDC_NO_BORDER)))
        radio->setChecked(true);
    ShowBkgImageType(this, m_Work.m_Bkg, kBkgIds);
}

void CSpiraDlg::OnControl(int id, CtlEvent event)
{
    if (id == IDC_BORDER || id == IDC_NO_BORDER)
        m_Work.m_bOutlines = id == IDC_BORDER;
    CEffectDlgOf::OnControl(id, event);
}

void CSpiraDlg::accept()
{
    if (m_Work.m_Bkg.m_eImageType != CBkg::kImage)
        m_Work.m_Bkg.m_eImageType = CBkg::kDesign;
    CEffectDlgOf::accept();
}
