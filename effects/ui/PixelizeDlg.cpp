/*
 * Builds the Pixelize dialog from a single tiles-across setting row and a help line.
 */
#include "effects/ui/PixelizeDlg.h"

namespace {

const CEffectDlgRegistrar<CPixDlg> gDlgRegistrar;

constexpr int kEditChars = 10;

}  // namespace

CPixDlg::CPixDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls({
        SettingRow(IDC_TILES_EDIT, IDC_TILES_SLIDER, &CPixelize::m_iNumXTiles).Limit(kEditChars),
        ctl::Text(IDC_HELP_HINT, "Hit F1 for help with pixelising"),
    });
}
