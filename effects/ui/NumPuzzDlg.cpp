/*
 * Builds the Number Puzzle dialog from three groups: tiles across, scramble power, and border and
 * number options with their colours. Every control writes straight into m_Work, and two colour
 * buttons follow their checks.
 */
#include "effects/ui/NumPuzzDlg.h"

namespace {

const CEffectDlgRegistrar<CNumPuzzDlg> gDlgRegistrar;

constexpr int kScrambleChars = 11;

}  // namespace

CNumPuzzDlg::CNumPuzzDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    // The tile count is bounded by CNumPuzz::kMinTiles and kMaxTiles, and the scramble power runs
    // from 0.0 to 100.0 with two decimals.
    BuildControls({
        ctl::Group("Tiles (horizontally)"),
            ctl::IntPair(IDC_TILES_EDIT, IDC_TILES_SLIDER, "", &m_Work.m_iNumXTiles, CNumPuzz::kMinTiles,
                         CNumPuzz::kMaxTiles),
        ctl::End(),
        ctl::Group("Scramble Power"),
            ctl::RealPair(IDC_SCRAMBLE_EDIT, IDC_SCRAMBLE_SLIDER, "", &m_Work.m_ScramblePower, 0.0, 100.0)
                .Format("%6.2f")
                .Limit(kScrambleChars),
        ctl::End(),
        ctl::Group("Colors"),
            ctl::Check(IDC_BEVELLED, "Tiles have borders", &m_Work.m_bBevelled),
            ctl::ColorButton(IDC_TILES_COLOR, IDC_TILES_SWATCH, "Tiles...", &m_Work.m_colTiles),
            ctl::Check(IDC_NUMBERED, "Tiles have numbers", &m_Work.m_bNumbered),
            ctl::ColorButton(IDC_NUMBERS_COLOR, IDC_NUMBERS_SWATCH, "Numbers...", &m_Work.m_colNumbers),
        ctl::End(),
    });
    // The lambda reads m_Work each time it runs, so the Tiles colour button follows the "Tiles
    // have borders" check. It is disabled while m_bBevelled is false.
    EnableWhen({IDC_TILES_COLOR}, [this] { return m_Work.m_bBevelled; });
    EnableWhen({IDC_NUMBERS_COLOR}, [this] { return m_Work.m_bNumbered; });
}
