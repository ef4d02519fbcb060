// The Primitive Art settings dialog: density, area, feature width, the
// node shape and the two colours.
#pragma once

#include "effects/Primitive.h"
#include "engine/ui/EffectDlg.h"

class CPrimDlg : public CEffectDlgOf<CPrimitive> {
    Q_OBJECT
public:
    static constexpr int IDC_NODES_SLIDER = 1256;
    static constexpr int IDC_NODES_EDIT = 1257;
    static constexpr int IDC_AREA_SLIDER = 1258;
    static constexpr int IDC_AREA_EDIT = 1261;
    static constexpr int IDC_WIDTH_SLIDER = 1259;
    static constexpr int IDC_WIDTH_EDIT = 1263;
    static constexpr int IDC_SHAPE = 1264;
    static constexpr int IDC_BKG = 1130;
    static constexpr int IDC_BKG_SWATCH = 1017;
    static constexpr int IDC_LINE = 1132;
    static constexpr int IDC_LINE_SWATCH = 1262;

    explicit CPrimDlg(CFilSpec* spec, QWidget* parent = nullptr);
};
