/*
 * Builds the Relief Map dialog from a contour combo, four upright height sliders each above a
 * percentage text, and five colour buttons. The sliders bind to m_iPositions rather than to
 * m_Work, and each position holds kMaxHeight minus its height. OnControl turns a moved position
 * back into a height, clamps it between its neighbours and calls ShowHeights. ShowHeights then
 * rewrites positions and texts from m_Work and reloads every control.
 */
#include "effects/ui/ReliefDlg.h"

#include <algorithm>

namespace {

const CEffectDlgRegistrar<CAerDlg> gDlgRegistrar;

// kSliders and kTexts are indexed sea, hill, rock, snow, in the same order as m_iPositions and the
// heights arrays.
constexpr int kSliders[4] = {CAerDlg::IDC_SEA_SLIDER, CAerDlg::IDC_HILL_SLIDER, CAerDlg::IDC_ROCK_SLIDER,
                             CAerDlg::IDC_SNOW_SLIDER};
constexpr int kTexts[4] = {CAerDlg::IDC_SEA_TEXT, CAerDlg::IDC_HILL_TEXT, CAerDlg::IDC_ROCK_TEXT,
                           CAerDlg::IDC_SNOW_TEXT};

}  // namespace

CAerDlg::CAerDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    const int top = CRelief::kMaxHeight;
    auto heightColumn = [&](const char* label, int k) {
        return std::vector<CtlRow>{
            ctl::Column(),
                ctl::Text(0, label),
                ctl::Text(kTexts[k], "100%"),  // room for the widest text
                ctl::Slider(kSliders[k], 0, top, &m_iPositions[k]).Upright(),
            ctl::End(),
        };
    };
    std::vector<CtlRow> rows = {
        ctl::Combo(IDC_CONTOURS, nullptr, &m_iContourChoice, {"No contours", "Contours", "Numbered Contours"}),
        ctl::Row(),
    };
    const char* const labels[4] = {"Sea Level", "Hill", "Rock", "Snow Line"};
    for (int k = 0; k < 4; ++k) {
        const std::vector<CtlRow> column = heightColumn(labels[k], k);
        rows.insert(rows.end(), column.begin(), column.end());
    }
    const std::vector<CtlRow> colours = {
        ctl::End(),
        ctl::ColorButton(IDC_SEA_COLOR, IDC_SEA_SWATCH, "Sea color...", &m_Work.m_colWater),
        ctl::ColorButton(IDC_PLAIN_COLOR, IDC_PLAIN_SWATCH, "Plain color...", &m_Work.m_colPlain),
        ctl::ColorButton(IDC_HILL_COLOR, IDC_HILL_SWATCH, "Hill color...", &m_Work.m_colHill),
        ctl::ColorButton(IDC_ROCK_COLOR, IDC_ROCK_SWATCH, "Rock color...", &m_Work.m_colBarren),
        ctl::ColorButton(IDC_SNOW_COLOR, IDC_SNOW_SWATCH, "Snow color...", &m_Work.m_colSnow),
    };
    rows.insert(rows.end(), colours.begin(), colours.end());
    BuildControls(rows);
}

void CAerDlg::OnInitDialog()
{
    // With contours off the choice is 0 whatever m_bNumbered holds; with contours on it is 2 when
    // numbered, else 1.
    m_iContourChoice = m_Work.m_bContours ? (m_Work.m_bNumbered ? 2 : 1) : 0;
    ShowHeights();
}

void CAerDlg::ShowHeights()
{
    int* heights[4] = {&m_Work.m_iSeaLevel, &m_Work.m_iHillStart, &m_Work.m_iBarrenStart, &m_Work.m_iSnowLine};
    for (int k = 0; k < 4; ++k) {
        m_iPositions[k] = CRelief::kMaxHeight - *heights[k];
        // Integer percent, truncated: a height of 99 with a kMaxHeight of 200 gives 99 * 100 / 200
        // = 49.
        SetControlTxt(this, kTexts[k], "%d%%", *heights[k] * 100 / CRelief::kMaxHeight);
    }
    // Reloading moves any slider whose height was clamped back to the stored value.
    LoadControls();
}

void CAerDlg::OnControl(int id, CtlEvent event)
{
    int* heights[4] = {&m_Work.m_iSeaLevel, &m_Work.m_iHillStart, &m_Work.m_iBarrenStart, &m_Work.m_iSnowLine};
    const int* slider = std::find(std::begin(kSliders), std::end(kSliders), id);
    if (slider != std::end(kSliders)) {
        // The moved height is held between its neighbours; a value so
        // limited moves its slider back.
        const int k = static_cast<int>(slider - std::begin(kSliders));
        // Example: with hill at 100 and snow at 180, dragging the rock slider to height 90 gives
        // max(90, 100) = 100, so rock stops at the hill. Sea has no lower bound and snow has no
        // upper one.
        int value = CRelief::kMaxHeight - m_iPositions[k];
        if (k > 0)
            value = std::max(value, *heights[k - 1]);
        if (k < 3)
            value = std::min(value, *heights[k + 1]);
        *heights[k] = value;
        ShowHeights();
    } else if (id == IDC_CONTOURS) {
        m_Work.m_bContours = m_iContourChoice != 0;
        m_Work.m_bNumbered = m_iContourChoice == 2;
        // Choosing the contour setting by hand also clears m_bAutoParams.
        m_Work.m_bAutoParams = false;
    }
    CEffectDlgOf::OnControl(id, event);
}
