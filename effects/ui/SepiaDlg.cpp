/*
 * Builds the Sepia dialog from a Colors group and a Frame group over m_Work. The Colors group
 * holds a reset button and five colour buttons over m_Work.m_Colors. The Frame group holds a frame
 * type combo, a frame colour button and the width and smoothing rows.
 */
#include "effects/ui/SepiaDlg.h"

#include "engine/ui/ValueTableCombos.h"

namespace {

const CEffectDlgRegistrar<CSepDlg> gDlgRegistrar;

constexpr int kSmoothingEditChars = 12;

}  // namespace

CSepDlg::CSepDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    COLORREF* colors = m_Work.m_Colors;
    BuildControls({
        ctl::Group("Colors"),
            ctl::Button(IDC_SET_DEFAULT_COLORS, "Set Default Colors", [this] {
                m_Work.SetDefaultColors();
                // Reloading is needed so the swatches show the colours that SetDefaultColors has
                // just written.
                LoadControls();
            }),
            ctl::ColorButton(IDC_COLOR_BUTTONS[0], IDC_COLOR_SWATCHES[0], "Color &1", &colors[0]),
            ctl::ColorButton(IDC_COLOR_BUTTONS[1], IDC_COLOR_SWATCHES[1], "Color &2", &colors[1]),
            ctl::ColorButton(IDC_COLOR_BUTTONS[2], IDC_COLOR_SWATCHES[2], "Color &3", &colors[2]),
            ctl::ColorButton(IDC_COLOR_BUTTONS[3], IDC_COLOR_SWATCHES[3], "Color &4", &colors[3]),
            ctl::ColorButton(IDC_COLOR_BUTTONS[4], IDC_COLOR_SWATCHES[4], "Color &5", &colors[4]),
        ctl::End(),
        ctl::Group("Frame"),
            ctl::ValueCombo(IDC_FRAME_TYPE, nullptr, &m_Work.m_eFrameType, FillFrameTypeCombo,
                            OnChangeFrameTypeCombo),
            ctl::ColorButton(IDC_FRAME_COLOR, IDC_FRAME_SWATCH, "Frame Color", &m_Work.m_colFrame),
            SettingRow(IDC_FRAME_WIDTH_EDIT, IDC_FRAME_WIDTH_SLIDER, &CSepia::m_FrameWidthPcent).Format("%5.3f"),
            SettingRow(IDC_SMOOTHING_EDIT, IDC_SMOOTHING_SLIDER, &CSepia::m_SmoothingPcent).Limit(kSmoothingEditChars),
        ctl::End(),
    });
    // The frame colour button, width edit and smoothing edit follow HasFrame(); the frame type
    // combo is not tied to it.
    EnableWhen({IDC_FRAME_COLOR, IDC_FRAME_WIDTH_EDIT, IDC_SMOOTHING_EDIT}, [this] { return HasFrame(); });
}
