// The Old Film settings dialog: dirtiness, vertical scratches, darkening or
// brightening, sprockets, processing errors and the tint.
#pragma once

#include "effects/OldFilm.h"
#include "engine/ui/EffectDlg.h"

class COldFilmDlg : public CEffectDlgOf<COldFilm> {
    Q_OBJECT
public:
    static constexpr int IDC_TINT_SWATCH = 1013;
    static constexpr int IDC_TINT = 1117;
    static constexpr int IDC_DIRT_SLIDER = 1219;
    static constexpr int IDC_SCRATCHES_SLIDER = 1220;
    static constexpr int IDC_DIRT_EDIT = 1221;
    static constexpr int IDC_SPROCKETS = 1222;
    static constexpr int IDC_PROC_ERRS = 1223;
    static constexpr int IDC_SCRATCHES_EDIT = 1224;
    static constexpr int IDC_DARK_BRIGHT_EDIT = 1225;
    static constexpr int IDC_DARK_BRIGHT_SLIDER = 1226;

    explicit COldFilmDlg(CFilSpec* spec, QWidget* parent = nullptr);
};
