// The Pearls settings dialog: the number of pearls, the area they cover and
// their size.
#pragma once

#include "effects/Pearls.h"
#include "engine/ui/EffectDlg.h"

class CJewlsDlg : public CEffectDlgOf<CPearls> {
    Q_OBJECT
public:
    static constexpr int IDC_NUMBER_SLIDER = 1192;
    static constexpr int IDC_NUMBER_EDIT = 1193;
    static constexpr int IDC_AREA_SLIDER = 1258;
    static constexpr int IDC_AREA_EDIT = 1261;
    static constexpr int IDC_SIZE_SLIDER = 1180;
    static constexpr int IDC_SIZE_EDIT = 1181;

    explicit CJewlsDlg(CFilSpec* spec, QWidget* parent = nullptr);
};
