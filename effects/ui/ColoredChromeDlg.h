// The Colored Chrome settings dialog: ripple density, the saturation and
// brightness boosts, the chrome mix and its colour.
#pragma once

#include "effects/ColoredChrome.h"
#include "engine/ui/EffectDlg.h"

class CModulateDlg : public CEffectDlgOf<CColoredChrome> {
    Q_OBJECT
public:
    static constexpr int IDC_RIPPLE_EDIT = 1717;
    static constexpr int IDC_RIPPLE_SLIDER = 1718;
    static constexpr int IDC_SAT_BOOST_EDIT = 1053;
    static constexpr int IDC_SAT_BOOST_SLIDER = 1069;
    static constexpr int IDC_VAL_BOOST_EDIT = 1054;
    static constexpr int IDC_VAL_BOOST_SLIDER = 1076;
    static constexpr int IDC_CHROME_EDIT = 1720;
    static constexpr int IDC_CHROME_SLIDER = 1719;
    static constexpr int IDC_CHROME_COLOR = 1721;
    static constexpr int IDC_CHROME_SWATCH = 1722;

    explicit CModulateDlg(CFilSpec* spec, QWidget* parent = nullptr);
};
