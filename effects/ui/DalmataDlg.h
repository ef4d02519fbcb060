// The Dalmation settings dialog: blot size and count of both features and
// the two colours.
#pragma once

#include "effects/Dalmata.h"
#include "engine/ui/EffectDlg.h"

class CDalmaDlg : public CEffectDlgOf<CDalmata> {
    Q_OBJECT
public:
    // Feature A's ids come first: size edit, size slider, count edit, count slider, each one above
    // the last; feature B repeats the pattern from 1285.
    static constexpr int IDC_ASIZE_EDIT = 1281;
    static constexpr int IDC_ASIZE_SLIDER = 1282;
    static constexpr int IDC_ANUM_EDIT = 1283;
    static constexpr int IDC_ANUM_SLIDER = 1284;
    static constexpr int IDC_BSIZE_EDIT = 1285;
    static constexpr int IDC_BSIZE_SLIDER = 1286;
    static constexpr int IDC_BNUM_EDIT = 1287;
    static constexpr int IDC_BNUM_SLIDER = 1288;
    // Each colour's swatch id is one above its button id.
    static constexpr int IDC_FOREGROUND = 1289;
    static constexpr int IDC_FOREGROUND_SWATCH = 1290;
    static constexpr int IDC_BACKGROUND = 1291;
    static constexpr int IDC_BACKGROUND_SWATCH = 1292;

    explicit CDalmaDlg(CFilSpec* spec, QWidget* parent = nullptr);
};
