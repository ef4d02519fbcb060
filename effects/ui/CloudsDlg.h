// The Clouds settings dialog: the five colours, the horizon effect, the
// cloud coverage and the cloud detail.
#pragma once

#include "effects/Clouds.h"
#include "engine/ui/EffectDlg.h"

class CCloudDlg : public CEffectDlgOf<CClouds> {
    Q_OBJECT
public:
    // Each colour takes a button id and, one above it, the id of its swatch, from 1501 to 1510;
    // the constructor hands them to ColorButton in these pairs.
    static constexpr int IDC_SKY_TOP = 1501;
    static constexpr int IDC_SKY_TOP_SWATCH = 1502;
    static constexpr int IDC_SKY_BOT = 1503;
    static constexpr int IDC_SKY_BOT_SWATCH = 1504;
    static constexpr int IDC_CLOUD_LIT = 1505;
    static constexpr int IDC_CLOUD_LIT_SWATCH = 1506;
    static constexpr int IDC_CLOUD_DARK = 1507;
    static constexpr int IDC_CLOUD_DARK_SWATCH = 1508;
    static constexpr int IDC_BACKLIGHT = 1509;
    static constexpr int IDC_BACKLIGHT_SWATCH = 1510;
    // Each edit id is odd and its slider id is the next one up, the order SettingRow takes them
    // in.
    static constexpr int IDC_HORIZ_EDIT = 1511;
    static constexpr int IDC_HORIZ_SLIDER = 1512;
    static constexpr int IDC_AREA_EDIT = 1513;
    static constexpr int IDC_AREA_SLIDER = 1514;
    static constexpr int IDC_DETAIL_EDIT = 1515;
    static constexpr int IDC_DETAIL_SLIDER = 1516;

    // Builds every control in the constructor; the parent defaults to none.
    explicit CCloudDlg(CFilSpec* spec, QWidget* parent = nullptr);
};
