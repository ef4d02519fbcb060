// The Eighties Photo settings dialog: blue shift, fading, blur, border and
// dirt, each in a group of its own.
#pragma once

#include "effects/Eighties.h"
#include "engine/ui/EffectDlg.h"

class CEightiesDlg : public CEffectDlgOf<CEighties> {
    Q_OBJECT
public:
    static constexpr int IDC_BLUE_EDIT = 2451;
    static constexpr int IDC_BLUE_SLIDER = 2452;
    static constexpr int IDC_FADE_EDIT = 2453;
    static constexpr int IDC_FADE_SLIDER = 2454;
    static constexpr int IDC_BLUR_EDIT = 2455;
    static constexpr int IDC_BLUR_SLIDER = 2456;
    static constexpr int IDC_BORDER_EDIT = 2457;
    static constexpr int IDC_BORDER_SLIDER = 2458;
    static constexpr int IDC_DIRT_EDIT = 2459;
    static constexpr int IDC_DIRT_SLIDER = 2460;

    explicit CEightiesDlg(CFilSpec* spec, QWidget* parent = nullptr);
};
