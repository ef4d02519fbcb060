// The Image Chaos settings dialog: the cells' shape and the cells across and
// down.
#pragma once

#include "effects/ImageChaos.h"
#include "engine/ui/EffectDlg.h"

class CImgChaosDlg : public CEffectDlgOf<CImageChaos> {
    Q_OBJECT
public:
    static constexpr int IDC_TYPE_COMBO = 1397;
    static constexpr int IDC_XTILES_SLIDER = 1393;
    static constexpr int IDC_XTILES_EDIT = 1394;
    static constexpr int IDC_YTILES_SLIDER = 1395;
    static constexpr int IDC_YTILES_EDIT = 1396;

    explicit CImgChaosDlg(CFilSpec* spec, QWidget* parent = nullptr);
};
