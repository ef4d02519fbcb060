/*
 * Builds the Ivy dialog and keeps its three background radios in step with two fields of m_Work:
 * m_bBkgIsWall and m_Bkg.m_eImageType. The radios write the local m_iBackground. OnInitDialog
 * derives it from the settings before loading the controls, and OnControl writes it back when a
 * radio fires. Buttons open the design and wall editors, the sample preview paints the current
 * design, and EnableWhen ties each button to the chosen background.
 */
#include "effects/ui/IvyDlg.h"

#include "engine/ui/BkgDesDlg.h"
#include "engine/ui/BrickDlg.h"

namespace {

const CEffectDlgRegistrar<CIvyDlg> gDlgRegistrar;

constexpr int kRealEditChars = 12;
constexpr int kIntEditChars = 10;
// Size of the background sample preview.
constexpr int kSampleWidth = 96;
constexpr int kSampleHeight = 48;

}  // namespace

CIvyDlg::CIvyDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls({
        SettingRow(IDC_NODES_EDIT, IDC_NODES_SLIDER, &CIvy::m_iNumNodes).Limit(kIntEditChars),
        SettingRow(IDC_AREA_EDIT, IDC_AREA_SLIDER, &CIvy::m_iAreaPcent).Limit(kIntEditChars),
        SettingRow(IDC_LEAF_EDIT, IDC_LEAF_SLIDER, &CIvy::m_LeafSizePcent).Limit(kRealEditChars),
        ctl::ColorButton(IDC_FILL, IDC_FILL_SWATCH, "&Fill color:", &m_Work.m_colLeafFill),
        ctl::ColorButton(IDC_LINE, IDC_LINE_SWATCH, "&Line color:", &m_Work.m_colLeafLine),
        ctl::Group("Background"),
            ctl::Radio(IDC_COLORS, "Colors", &m_iBackground, kColors),
            ctl::Radio(IDC_IMAGE, "Image", &m_iBackground, kImage),
            ctl::Radio(IDC_WALL, "Wall", &m_iBackground, kWall),
            ctl::Button(IDC_SELECT_COLORS, "Select &Colors...",
                        [this] { CBkgDesDlg::EditDesign(&m_Work.m_Bkg, this); }),
            ctl::Button(IDC_WALL_BUTTON, "&Wall...", [this] { CBrickDlg::EditWall(&m_Work.m_Wall, this); }),
            ctl::Preview(IDC_SAMPLE, kSampleWidth, kSampleHeight),
        ctl::End(),
        ctl::Text(0, "F1 for help on this dialog"),
    });
    // Skipped if IDC_SAMPLE is not a CPaintArea. The painter reads m_Work.m_Bkg when it paints, so
    // it can show edits made after this point.
    if (auto* sample = dynamic_cast<CPaintArea*>(Item(IDC_SAMPLE)))
        sample->SetPainter([this](QPainter& painter, const QRect& rect) { PaintBkgSample(painter, rect, m_Work.m_Bkg); });
    // The wall editor button is usable only while the background is the wall.
    EnableWhen({IDC_WALL_BUTTON}, [this] { return m_Work.m_bBkgIsWall != 0; });
    // Needs both conditions: not the wall, and an image type other than kImage. After OnControl,
    // that holds only for the Colors radio: Colors gives kDesign, Image gives kImage, and Wall
    // sets the wall flag.
    EnableWhen({IDC_SELECT_COLORS},
               [this] { return !m_Work.m_bBkgIsWall && m_Work.m_Bkg.m_eImageType != CBkg::kImage; });
}

void CIvyDlg::OnInitDialog()
{
    // The wall flag wins over the image type, since choosing the wall also sets kImage: wall flag
    // 1 gives kWall, else kImage gives kImage, and any other type gives kColors. This must run
    // before LoadControls so the matching radio is the one checked.
    m_iBackground = m_Work.m_bBkgIsWall ? kWall : (m_Work.m_Bkg.m_eImageType == CBkg::kImage ? kImage : kColors);
    LoadControls();
}

void CIvyDlg::OnControl(int id, CtlEvent event)
{
    // Relies on the radio having already stored its value in m_iBackground by the time this
    // handler runs.
    if (id == IDC_COLORS || id == IDC_IMAGE || id == IDC_WALL) {
        // The wall also takes the picture as its image type, so going back
        // from the wall to the picture keeps it.
        m_Work.m_bBkgIsWall = m_iBackground == kWall ? 1 : 0;
        // Colors stores kDesign; Image and Wall both store kImage.
        m_Work.m_Bkg.m_eImageType = m_iBackground == kColors ? CBkg::kDesign : CBkg::kImage;
    } else if (id == IDC_SELECT_COLORS || id == IDC_WALL_BUTTON) {
        // After either editor button, the sample is marked for repaint so it can show the edited
        // design.
        InvalidateDlgItem(this, IDC_SAMPLE);
    }
    // The base handler runs last, after m_Work has been updated from the radios.
    CEffectDlgOf::OnControl(id, event);
}
