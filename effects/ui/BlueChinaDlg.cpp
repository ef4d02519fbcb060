/*
 * Builds the Blue China settings dialog from colour buttons, frame and hatch radio groups,
 * frame-width and density rows, and a row of Low and High labels. After building,
 * PutEndLabelsUnderSlider moves the label row into the grid cell below the density slider. The
 * frame-width edit is enabled only while the frame shape is not none.
 */
#include "effects/ui/BlueChinaDlg.h"

#include <QGridLayout>
#include <QHBoxLayout>

namespace {

const CEffectDlgRegistrar<CSpodeDlg> gDlgRegistrar;

constexpr int kFrameWidthEditChars = 12;
constexpr int kDensityEditChars = 22;

}  // namespace

CSpodeDlg::CSpodeDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    int* frame = &m_Work.m_eFrameGeom;
    int* hatch = &m_Work.m_eHatchGeom;
    BuildControls({
        ctl::Group("Colors"),
            ctl::ColorButton(IDC_WHITE, IDC_WHITE_SWATCH, "&White", &m_Work.m_colWhite),
            ctl::ColorButton(IDC_BLUE, IDC_BLUE_SWATCH, "&Blue", &m_Work.m_colBlue),
        ctl::End(),
        ctl::Group("Frame"),
            ctl::Radio(IDC_FRAME_FIRST + FRAME_RECTANGLE, "Rectangular", frame, FRAME_RECTANGLE),
            ctl::Radio(IDC_FRAME_FIRST + FRAME_OCTAGON, "Octagonal", frame, FRAME_OCTAGON),
            ctl::Radio(IDC_FRAME_FIRST + FRAME_OVAL, "Elliptical", frame, FRAME_OVAL),
            ctl::Radio(IDC_FRAME_FIRST + FRAME_NONE, "None", frame, FRAME_NONE),
            SettingRow(IDC_FRAME_WIDTH_EDIT, IDC_FRAME_WIDTH_SLIDER, &CBlueChina::m_FrameWidthPcent).Limit(kFrameWidthEditChars),
        ctl::End(),
        ctl::Group("Hatch"),
            ctl::Radio(IDC_HATCH_FIRST + HATCH_DIAGONAL, "Diagonal", hatch, HATCH_DIAGONAL),
            ctl::Radio(IDC_HATCH_FIRST + HATCH_SQUARE, "Square", hatch, HATCH_SQUARE),
        ctl::End(),
        SettingRow(IDC_DENSITY_EDIT, IDC_DENSITY_SLIDER, &CBlueChina::m_CenterLevel).Limit(kDensityEditChars),
        ctl::Row(),
            ctl::Text(IDC_LOW, "Low"),
            ctl::Text(IDC_HIGH, "High"),
        ctl::End(),
    });
    // Must follow BuildControls, because it looks up the slider and the labels by id.
    PutEndLabelsUnderSlider();
    EnableWhen({IDC_FRAME_WIDTH_EDIT}, [this] { return m_Work.m_eFrameGeom != FRAME_NONE; });
}

void CSpodeDlg::PutEndLabelsUnderSlider()
{
    QWidget* slider = Item(IDC_DENSITY_SLIDER);
    QWidget* labels = Item(IDC_LOW)->parentWidget();
    auto* grid = qobject_cast<QGridLayout*>(slider->parentWidget()->layout());
    auto* row = qobject_cast<QHBoxLayout*>(labels->layout());
    // If either layout is missing, the labels stay where BuildControls put them.
    if (!grid || !row)
        return;
    // "Low" at the left end, "High" at the right end: the stretch between
    // them instead of after them.
    row->insertStretch(row->indexOf(Item(IDC_HIGH)), 1);
    row->setStretch(row->count() - 1, 0);
    int r = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(grid->indexOf(slider), &r, &column, &rows, &columns);
    grid->removeWidget(labels);
    // The labels go one row below the slider, in the slider's column, and take a single cell.
    grid->addWidget(labels, r + 1, column);
}
