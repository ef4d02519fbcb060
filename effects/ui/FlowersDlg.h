// The Flowers settings dialog: number of flowers and petals, centre size,
// variability, the area covered, petal and leaf sizes and the colours.
#pragma once

#include "effects/Flowers.h"
#include "engine/ui/EffectDlg.h"

// Settings dialog for CFlowers, built on CEffectDlgOf<CFlowers>, so SettingRow member pointers
// name CFlowers fields and the colour and check controls write into m_Work.
class CFloDlg : public CEffectDlgOf<CFlowers> {
    Q_OBJECT
public:
    // Control IDs. Each edit/slider pair is passed together to SettingRow, and each colour button
    // with its swatch to ColorButton. The numbers are not in order, and an edit may sit above or
    // below its slider (centre edit 1250, slider 1251; variability edit 1464), so pair them by
    // name, not by value.
    static constexpr int IDC_FLOWERS_SLIDER = 1243;
    static constexpr int IDC_FLOWERS_EDIT = 1244;
    static constexpr int IDC_PETALS_SLIDER = 1245;
    static constexpr int IDC_PETALS_EDIT = 1246;
    static constexpr int IDC_CENTRE_SLIDER = 1251;
    static constexpr int IDC_CENTRE_EDIT = 1250;
    static constexpr int IDC_VARIABILITY_SLIDER = 1249;
    static constexpr int IDC_VARIABILITY_EDIT = 1464;
    static constexpr int IDC_AREA_SLIDER = 1258;
    static constexpr int IDC_AREA_EDIT = 1261;
    static constexpr int IDC_PETAL_LENGTH_SLIDER = 1238;
    static constexpr int IDC_PETAL_LENGTH_EDIT = 1237;
    static constexpr int IDC_PETAL_WIDTH_SLIDER = 1240;
    static constexpr int IDC_PETAL_WIDTH_EDIT = 1239;
    static constexpr int IDC_LEAF_LENGTH_SLIDER = 1232;
    static constexpr int IDC_LEAF_LENGTH_EDIT = 1231;
    static constexpr int IDC_LEAF_WIDTH_SLIDER = 1234;
    static constexpr int IDC_LEAF_WIDTH_EDIT = 1233;
    // This button is the control that EnableWhen switches off while IDC_FROM_IMAGE is checked.
    static constexpr int IDC_FLOWER_COLOR = 1247;
    static constexpr int IDC_FLOWER_SWATCH = 1248;
    static constexpr int IDC_FROM_IMAGE = 1275;
    static constexpr int IDC_PETAL_COLOR = 1241;
    static constexpr int IDC_PETAL_SWATCH = 1242;
    static constexpr int IDC_LEAF_COLOR = 1235;
    static constexpr int IDC_LEAF_SWATCH = 1236;

    // spec and parent go straight to CEffectDlgOf; all controls are built inside the constructor.
    explicit CFloDlg(CFilSpec* spec, QWidget* parent = nullptr);
};
