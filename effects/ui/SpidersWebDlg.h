// The Spider's Web settings dialog: threads on or off, the web's counts,
// dew, gravity and wobble, the background, and how threads and dew drops
// are coloured.
#pragma once

#include "effects/SpidersWeb.h"
#include "engine/ui/EffectDlg.h"

// Settings dialog for CSpidersWeb. Its control IDs are public constants that the builder calls
// refer to.
class CWebDlg : public CEffectDlgOf<CSpidersWeb> {
    Q_OBJECT
public:
    static constexpr int IDC_THREADS = 1143;
    static constexpr int IDC_RINGS_EDIT = 1412;
    static constexpr int IDC_RINGS_SLIDER = 1413;
    static constexpr int IDC_RADIALS_EDIT = 1415;
    static constexpr int IDC_RADIALS_SLIDER = 1414;
    static constexpr int IDC_AREA_EDIT = 1261;
    static constexpr int IDC_AREA_SLIDER = 1258;
    static constexpr int IDC_DEW_EDIT = 1252;
    static constexpr int IDC_DEW_SLIDER = 1251;
    static constexpr int IDC_GRAVITY_EDIT = 1417;
    static constexpr int IDC_GRAVITY_SLIDER = 1416;
    static constexpr int IDC_WOBBLE_EDIT = 1419;
    static constexpr int IDC_WOBBLE_SLIDER = 1418;
    // IDC_COLORS, IDC_IMAGE, IDC_BKG_BUTTON and IDC_BKG_SAMPLE take the same four values, in the
    // same order, as kBkgIds in the dialogs that use BkgGroupRows.
    static constexpr int IDC_COLORS = 1400;
    static constexpr int IDC_IMAGE = 1401;
    static constexpr int IDC_BKG_BUTTON = 1130;
    static constexpr int IDC_BKG_SAMPLE = 1017;
    // The colouring combos use 1437 and 1436, which the Sliced dialog gives to its size controls.
    // IDs therefore only need to be unique within one dialog.
    static constexpr int IDC_THREAD_COLORING = 1437;
    static constexpr int IDC_THREAD_COLOR = 1420;
    static constexpr int IDC_THREAD_SWATCH = 1018;
    static constexpr int IDC_DEW_COLORING = 1436;
    static constexpr int IDC_DEW_COLOR = 1421;
    static constexpr int IDC_DEW_SWATCH = 1019;

    explicit CWebDlg(CFilSpec* spec, QWidget* parent = nullptr);
};
