// The Warhol settings dialog: tiles across and down, splodge, inks and the
// printer's hand; "Color Randomise" steps through ten palette sets, and a
// click on a tile of the preview opens the palette picker on its inks.
#pragma once

#include <array>
#include <memory>

#include "effects/Warhol.h"
#include "engine/ui/EffectDlg.h"

class CMaryDlg : public CEffectDlgOf<CWarhol> {
    Q_OBJECT
public:
    static constexpr int IDC_X_TILES_EDIT = 1085;
    static constexpr int IDC_Y_TILES_EDIT = 1086;
    static constexpr int IDC_SPLODGE_EDIT = 1087;
    static constexpr int IDC_INKS_EDIT = 1088;
    static constexpr int IDC_HAND_EDIT = 1089;
    static constexpr int IDC_X_TILES_SLIDER = 1090;
    static constexpr int IDC_Y_TILES_SLIDER = 1091;
    static constexpr int IDC_INKS_SLIDER = 1092;
    static constexpr int IDC_SPLODGE_SLIDER = 1093;
    static constexpr int IDC_HAND_SLIDER = 1095;
    static constexpr int IDC_COLOR_RANDOMISE = 1704;
    // The labels of the hand slider's ends.
    static constexpr int IDC_HAND_WEAK = 1096;
    static constexpr int IDC_HAND_STRONG = 1097;
    static constexpr int kPaletteSets = 10;

    explicit CMaryDlg(CFilSpec* spec, QWidget* parent = nullptr);

    // The next palette set's inks into the working copy (numbers unchanged).
    void OnColorRandomise();
    // The tile of a preview click (x, y in -1..1, y upwards), row 0 at the
    // top, always a tile in use.
    static POINT PickTile(double x, double y, int across, int down);

    std::array<std::unique_ptr<CWarhol>, kPaletteSets> m_pPaletteSets;
    int m_iCurrPaletteSet = 0;

private:
    // Puts the end labels under the hand slider's ends.
    void PlaceHandLabels();

protected:
    // The palette picker on the clicked tile's inks; on OK they become the
    // tile's.
    void OnPreviewClick(double x, double y) override;
};
