/*
 * Builds the Mosaic dialog over m_Work: geometry radios, a background button with a painted
 * sample, tile size and spacing rows, and a square of nine radios for the highlight direction with
 * its colour. Radio ids are a base plus the value, so the square maps IDC_LIGHT_FIRST + 0..8 onto
 * m_eDir. A QButtonGroup makes those nine radios exclusive. The sample paints m_Work.m_Bkg and is
 * repainted when the designer accepts a change. The highlight colour is enabled only while a
 * direction other than 0 is set.
 */
#include "effects/ui/MosaicDlg.h"

#include <QButtonGroup>
#include <QRadioButton>

#include "engine/ui/BkgDesDlg.h"

namespace {

const CEffectDlgRegistrar<CMosDlg> gDlgRegistrar;

constexpr int kEditChars = 12;
constexpr int kSampleWidth = 120;
constexpr int kSampleHeight = 60;

}  // namespace

CMosDlg::CMosDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    int* geom = &m_Work.m_eGeom;
    int* dir = &m_Work.m_eDir;
    // Each light radio gets id IDC_LIGHT_FIRST + value and writes value into m_eDir; for example,
    // light(4) is id 1104 for direction 4.
    auto light = [dir](int value, const char* label) { return ctl::Radio(IDC_LIGHT_FIRST + value, label, dir, value); };
    BuildControls({
        ctl::Group("Geometry"),
            ctl::Radio(IDC_GEOM_FIRST + MOSAIC_RECTANGULAR, "&Rectangular", geom, MOSAIC_RECTANGULAR),
            ctl::Radio(IDC_GEOM_FIRST + MOSAIC_CIRCULAR, "&Circular", geom, MOSAIC_CIRCULAR),
            ctl::Radio(IDC_GEOM_FIRST + MOSAIC_RECT_AND_CIRCLE, "Rect. &and Circle", geom, MOSAIC_RECT_AND_CIRCLE),
        ctl::End(),
        ctl::Row(),
            ctl::Button(IDC_BKG_BUTTON, "Background color(s)...", [this] { OnBackground(); }),
            ctl::Preview(IDC_BKG_SAMPLE, kSampleWidth, kSampleHeight),
        ctl::End(),
        ctl::Group("Sizes"),
            SettingRow(IDC_TILE_SIZE_EDIT, IDC_TILE_SIZE_SLIDER, &CMosaic::m_TileSide)
                .Format("%6.2f")
                .Limit(kEditChars),
            SettingRow(IDC_SPACING_EDIT, IDC_SPACING_SLIDER, &CMosaic::m_BordWide)
                .Format("%6.2f")
                .Limit(kEditChars),
        ctl::End(),
        // The light radios stand in a square, as the directions lie.
        ctl::Group("High Lighting"),
            ctl::Row(), light(1, ""), light(2, "Top"), light(3, ""), ctl::End(),
            ctl::Row(), light(8, ""), light(0, "Off"), light(4, ""), ctl::End(),
            ctl::Row(), light(7, ""), light(6, "Bot."), light(5, ""), ctl::End(),
            ctl::ColorButton(IDC_HILITE_COLOR, IDC_HILITE_SWATCH, "High Light Color", &m_Work.m_colHilite),
        ctl::End(),
    });
    // The square's rows are containers of their own: one group makes the
    // nine radios exclusive.
    auto* lights = new QButtonGroup(this);
    // Any id whose item is missing or is not a QRadioButton is skipped by the cast.
    for (int value = 0; value <= CMosaic::kMaxDir; ++value)
        if (auto* radio = qobject_cast<QRadioButton*>(Item(IDC_LIGHT_FIRST + value)))
            lights->addButton(radio);
    // The painter reads m_Work.m_Bkg at paint time, so it always shows the current working design.
    static_cast<CPaintArea*>(Item(IDC_BKG_SAMPLE))->SetPainter([this](QPainter& painter, const QRect& rect) {
        PaintBkgSample(painter, rect, m_Work.m_Bkg);
    });
    EnableWhen({IDC_HILITE_COLOR}, [this] { return m_Work.m_eDir != 0; });
}

void CMosDlg::OnBackground()
{
    // The sample is invalidated only when EditDesign returns true.
    if (CBkgDesDlg::EditDesign(&m_Work.m_Bkg, this))
        InvalidateDlgItem(this, IDC_BKG_SAMPLE);
}
